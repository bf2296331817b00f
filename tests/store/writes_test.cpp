// Write transactions: write-through, one object per record, rollback and nesting.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "store/projected_reads.h"
#include "store/slots.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "test_records.h"

namespace ostrel {
namespace {

using WritesTest = testing::StoreTest;

TEST_F(WritesTest, ChangesAreSeenByLaterQueriesOfTheSameWrite) {
    store().write([&](WriteTx& tx) {
        tx.add(testRecord("a", 1));
        EXPECT_EQ(tx.query<TestRecord>(field(&TestRecord::count) == 1).size(), 1u);
        TestRecord* a = tx.first<TestRecord>(field(&TestRecord::name) == "a");
        tx.update(*a, [](TestRecord& r) { r.count = 9; });
        EXPECT_EQ(tx.query<TestRecord>(field(&TestRecord::count) == 1).size(), 0u);
        EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::count) == 9), 1);
        tx.remove(*a);
        EXPECT_EQ(store().count<TestRecord>(), 0);
    });
}

TEST_F(WritesTest, OneObjectPerRecordInAWrite) {
    TestRecord copy = testRecord("one", 1);
    store().write([&](WriteTx& tx) { tx.add(copy); });
    store().write([&](WriteTx& tx) {
        TestRecord* first = tx.find<TestRecord>(copy.iden);
        TestRecord* again = tx.query<TestRecord>(field(&TestRecord::name) == "one").front();
        EXPECT_EQ(first, again);
        // Updating through a copy changes the write's object and refreshes the copy.
        tx.update(copy, [](TestRecord& r) { r.count += 1; });
        EXPECT_EQ(first->count, 2);
        EXPECT_EQ(copy.count, 2);
    });
    EXPECT_EQ(store().find<TestRecord>(copy.iden)->count, 2);
}

TEST_F(WritesTest, AThrowingWriteChangesNothing) {
    store().write([&](WriteTx& tx) { tx.add(testRecord("kept", 1)); });
    EXPECT_THROW(store().write([&](WriteTx& tx) {
        tx.add(testRecord("lost", 2));
        TestRecord* kept = tx.first<TestRecord>();
        tx.update(*kept, [](TestRecord& r) { r.count = 100; });
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    auto all = store().fetch<TestRecord>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].count, 1);
    store().write([&](WriteTx& tx) { tx.add(testRecord("after", 3)); });
    EXPECT_EQ(store().count<TestRecord>(), 2);
}

TEST_F(WritesTest, DeleteAllEmptiesEveryClass) {
    store().write([&](WriteTx& tx) {
        TestChild& c = tx.add(TestChild{});
        TestRecord r = testRecord("r", 1);
        r.children.append(c);
        tx.add(r);
    });
    store().deleteAll();
    EXPECT_EQ(store().count<TestRecord>(), 0);
    EXPECT_EQ(store().count<TestChild>(), 0);
}

TEST_F(WritesTest, EachThreadHasItsOwnConnection) {
    store().write([&](WriteTx& tx) { tx.add(testRecord("main", 1)); });
    Int seen = -1;
    std::thread reader([&] {
        seen = store().count<TestRecord>();
        store().write([&](WriteTx& tx) { tx.add(testRecord("worker", 2)); });
    });
    reader.join();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(store().count<TestRecord>(), 2);
}

// Reads outside a write keep one read transaction while nothing changes; it must never hide a
// commit of another thread nor hold back the log's copy into the store file.
TEST_F(WritesTest, AThreadsKeptReadsSeeOtherThreadsCommitsAndDoNotBlockCheckpoints) {
    store().write([&](WriteTx& tx) { tx.add(testRecord("main", 1)); });
    EXPECT_EQ(store().count<TestRecord>(), 1);  // this thread now keeps a read transaction

    std::promise<void> added, readDuringWrite;
    std::thread writer([&] {
        store().write([&](WriteTx& tx) {
            tx.add(testRecord("worker", 2));
            added.set_value();
            readDuringWrite.get_future().wait();
        });
        // The main thread is idle with a snapshot of its read during this write: the write
        // ended it, so the whole log can be copied back and emptied.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(selectedStoreFile().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(stmt, 0), 0) << "a reader held the log back";
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    });
    added.get_future().wait();
    EXPECT_EQ(store().count<TestRecord>(), 1);  // not committed yet
    readDuringWrite.set_value();
    writer.join();
    EXPECT_EQ(store().count<TestRecord>(), 2);
}

TEST_F(WritesTest, TheLogIsCopiedBackIntoTheStoreFileAfterALargeWrite) {
    const std::filesystem::path file = selectedStoreFile();
    store().write([&](WriteTx& tx) {
        for (int i = 0; i < 3000; ++i) {
            TestRecord r = testRecord("bulk", i);
            r.texts = {std::string(2000, 'x')};
            tx.add(r);
        }
    });
    // The copy runs on a thread of its own; the commit did not wait for it.
    store().db().awaitLogCopied();
    EXPECT_GE(std::filesystem::file_size(file), 4'000'000u);
    EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::name) == "bulk"), 3000);
}

// Writes that follow each other closely, as a season's games do: the log must start over once
// it has been copied back, not grow with every write.
TEST_F(WritesTest, TheLogStartsOverOnceCopiedBack) {
    const std::filesystem::path log = selectedStoreFile() + "-wal";
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round)
        store().write([&](WriteTx& tx) {
            for (int i = 0; i < 300; ++i) {
                TestRecord r = testRecord("bulk", i);
                r.texts = {std::string(2000, 'x')};
                tx.add(r);
            }
        });
    // About 9,000 pages were written; a log that never started over would hold them all.
    EXPECT_LT(std::filesystem::file_size(log), 24'000'000u);
    EXPECT_EQ(store().count<TestRecord>(), kRounds * 300);
}

// An update writes only the columns it changed; every combination of changed fields (more
// than the statements kept for them) must land, the indexed ones findable by their new value,
// and as well when the whole row is written.
TEST_F(WritesTest, UpdatesOfAnyFieldsLand) {
    TestRecord r = testRecord("r", 0);
    store().write([&](WriteTx& tx) { tx.add(r); });
    for (int mask = 1; mask < 1024; ++mask) {
        store().write([&](WriteTx& tx) {
            const auto change = [&](TestRecord& x) {
                if (mask & 1) x.name = "n" + std::to_string(mask);
                if (mask & 2) x.count = mask;
                if (mask & 4) x.other = -mask;
                if (mask & 8) x.ratio = mask / 4.0;
                if (mask & 16) x.flag = !x.flag;
                if (mask & 32) x.when.secondsSince1970 = mask;
                if (mask & 64) x.ints = {mask};
                if (mask & 128) x.doubles = {mask / 2.0};
                if (mask & 256) x.texts = {std::to_string(mask)};
                if (mask & 512) x.favourite.iden = "f" + std::to_string(mask);
            };
            // A whole-row write lands the same.
            if (mask % 3 == 0)
                tx.updateWhole(r, change);
            else
                tx.update(r, change);
        });
        const auto stored = store().find<TestRecord>(r.iden);
        ASSERT_TRUE(stored);
        ASSERT_EQ(std::tie(stored->name, stored->count, stored->other, stored->ratio, stored->flag,
                           stored->when.secondsSince1970, stored->ints, stored->doubles, stored->texts,
                           stored->favourite),
                  std::tie(r.name, r.count, r.other, r.ratio, r.flag, r.when.secondsSince1970, r.ints,
                           r.doubles, r.texts, r.favourite))
            << "mask " << mask;
        ASSERT_EQ(store().count<TestRecord>(field(&TestRecord::name) == r.name), 1) << "mask " << mask;
        ASSERT_EQ(store().count<TestRecord>(field(&TestRecord::favourite) == r.favourite.iden), 1)
            << "mask " << mask;
    }
}

// A job run for a waiting caller works through the caller's store.
TEST_F(WritesTest, ABorrowingThreadUsesTheLendersStore) {
    Store& lender = store();
    Store* seen = nullptr;
    std::thread worker([&] {
        Store::Borrow borrow(lender);
        seen = &store();
        store().write([&](WriteTx& tx) { tx.add(testRecord("borrowed", 1)); });
    });
    worker.join();
    EXPECT_EQ(seen, &lender);
    EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::name) == "borrowed"), 1);
}

// A job tied to one file keeps writing there while another file is selected.
TEST_F(WritesTest, APinnedThreadStaysWithItsFile) {
    const std::string first = selectedStoreFile();
    std::promise<void> pinned, moved;
    std::thread worker([&] {
        Store::Pin pin(first);
        pinned.set_value();
        moved.get_future().wait();
        store().write([&](WriteTx& tx) { tx.add(testRecord("pinned", 1)); });
    });
    pinned.get_future().wait();
    ASSERT_TRUE(openSaveSlot(2));
    moved.set_value();
    worker.join();
    EXPECT_EQ(store().count<TestRecord>(), 0);
    ASSERT_TRUE(openSaveSlot(1));
    EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::name) == "pinned"), 1);
}

// A job tied to a file that can no longer be opened meets a failure, not a stop.
TEST_F(WritesTest, PinningAFileThatCannotBeOpenedThrows) {
    const auto gone =
        std::filesystem::path(selectedStoreFile()).parent_path() / "gone" / "1.sqlite";
    EXPECT_THROW(Store::Pin pin(gone.string()), StoreError);
    EXPECT_EQ(store().count<TestRecord>(), 0);  // this thread's own store is as it was
}

// Removing every record of a class also empties the lists and links that point at them.
TEST_F(WritesTest, RemovingEveryRecordOfAClass) {
    store().write([&](WriteTx& tx) {
        TestChild& c = tx.add(TestChild{});
        TestRecord r = testRecord("r", 1);
        r.children.append(c);
        r.favourite.set(c);
        tx.add(r);
        tx.add(TestChild{});
    });
    store().write([](WriteTx& tx) { tx.removeEvery<TestChild>(); });
    EXPECT_EQ(store().count<TestChild>(), 0);
    const TestRecord r = *store().first<TestRecord>();
    EXPECT_TRUE(r.children.empty());
    EXPECT_FALSE(r.favourite.present());
}

// A patch reads and writes only the fields it names; the rest of the record stays as stored.
TEST_F(WritesTest, APatchChangesOnlyTheFieldsItNames) {
    TestRecord r = testRecord("r", 5, 7);
    r.ratio = 2.5;
    r.texts = {"kept"};
    store().write([&](WriteTx& tx) { tx.add(r); });
    const auto fields = projectedFields<TestRecord>({"count", "other"});
    store().write([&](WriteTx& tx) {
        EXPECT_TRUE(tx.patch<TestRecord>(r.iden, fields, [](TestRecord& x) {
            EXPECT_TRUE(x.name.empty());  // not read
            x.count += x.other;
        }));
        EXPECT_FALSE(tx.patch<TestRecord>("no such record", fields, [](TestRecord&) {}));
        // Fetched later in the same write, the record shows the patch.
        EXPECT_EQ(tx.find<TestRecord>(r.iden)->count, 12);
        // Once the write holds the record, a patch changes that object.
        tx.patch<TestRecord>(r.iden, fields, [](TestRecord& x) { x.other = x.name == "r" ? 1 : -1; });
        EXPECT_EQ(tx.find<TestRecord>(r.iden)->other, 1);
    });
    const auto stored = store().find<TestRecord>(r.iden);
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::tie(stored->name, stored->count, stored->other, stored->ratio, stored->texts),
              std::make_tuple(r.name, Int{12}, Int{1}, r.ratio, r.texts));
}

// A patch of a row read earlier in the write goes by its rowid: the other records and the
// unnamed fields stay as stored, and a record the write holds changes with it.
TEST_F(WritesTest, APatchOfARowJustReadWritesByItsRowid) {
    TestRecord r = testRecord("r", 5, 7), s = testRecord("s", 1, 1);
    r.texts = {"kept"};
    store().write([&](WriteTx& tx) {
        tx.add(r);
        tx.add(s);
    });
    const auto fields = projectedFields<TestRecord>({"iden", "count", "other"});
    store().write([&](WriteTx& tx) {
        TestRecord read;
        Int rowid = -1;
        selectProjected(
            field(&TestRecord::name) == "r", fields, RowOrder::any,
            [&](Statement& stmt) {
                readProjectedRow(stmt, fields, &read);
                rowid = stmt.columnInt(static_cast<int>(fields.size()));
            },
            true);
        tx.patchRead(rowid, read, fields, [](TestRecord& x) { x.count += x.other; });
        EXPECT_EQ(read.count, 12);
        EXPECT_EQ(tx.find<TestRecord>(r.iden)->count, 12);
        // Now the write holds the record: the patch changes that object.
        tx.patchRead(rowid, read, fields, [](TestRecord& x) { x.other = 2; });
        EXPECT_EQ(tx.find<TestRecord>(r.iden)->other, 2);
        EXPECT_EQ(read.other, 2);
    });
    const auto stored = store().find<TestRecord>(r.iden);
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::tie(stored->name, stored->count, stored->other, stored->texts),
              std::make_tuple(r.name, Int{12}, Int{2}, r.texts));
    EXPECT_EQ(store().find<TestRecord>(s.iden)->count, 1);
}

// Adding to a record's numbers in the store: only while the record matches the condition,
// and a record the write holds shows the result.
TEST_F(WritesTest, AdditionsLandWithoutReadingTheRecord) {
    TestRecord r = testRecord("r", 5, 3);
    r.ratio = 1.5;
    r.texts = {"kept"};
    store().write([&](WriteTx& tx) { tx.add(r); });
    TestRecord by = testRecord("ignored", 2, 7);
    by.ratio = 0.25;
    const auto summed = projectedFields<TestRecord>({"count", "ratio"});
    const auto atLeast = projectedFields<TestRecord>({"other"});
    store().write([&](WriteTx& tx) {
        EXPECT_TRUE(tx.addTo<TestRecord>(r.iden, field(&TestRecord::name) == "r", by, summed, atLeast));
        EXPECT_FALSE(tx.addTo<TestRecord>(r.iden, field(&TestRecord::name) == "s", by, summed, atLeast));
        EXPECT_FALSE(tx.addTo<TestRecord>("no such record", {}, by, summed, atLeast));
        const TestRecord* held = tx.find<TestRecord>(r.iden);
        by.other = 1;  // below the stored 7: stays
        EXPECT_TRUE(tx.addTo<TestRecord>(r.iden, {}, by, summed, atLeast));
        EXPECT_EQ(std::tie(held->count, held->other, held->ratio), std::make_tuple(Int{9}, Int{7}, 2.0));
        // Nothing to add still finds the record.
        EXPECT_TRUE(tx.addTo<TestRecord>(r.iden, {}, by, {}, {}));
    });
    const auto stored = store().find<TestRecord>(r.iden);
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::tie(stored->name, stored->count, stored->other, stored->ratio, stored->texts),
              std::make_tuple(r.name, Int{9}, Int{7}, 2.0, r.texts));
}

// Several records take one addition together: held sums stay within their bounds from either
// side, only the records still matching change, and the caller learns which ones did.
TEST_F(WritesTest, AdditionsToSeveralRecordsAtOnceHoldTheirBounds) {
    std::vector<TestRecord> rows{testRecord("a", 95, 1), testRecord("a", 3, 9), testRecord("b", 50, 1)};
    store().write([&](WriteTx& tx) {
        for (const TestRecord& r : rows) tx.add(r);
    });
    const auto& table = tableOf<TestRecord>();
    ColumnAdditions up{projectedFields<TestRecord>({"ratio"}), {{&table.fieldOf(&TestRecord::count), Int{1}, Int{99}}},
                       projectedFields<TestRecord>({"other"})};
    TestRecord by = testRecord("ignored", 10, 4);
    by.ratio = 0.5;
    store().write([&](WriteTx& tx) {
        const TestRecord* held = tx.find<TestRecord>(rows[0].iden);
        std::vector<std::string> changed = tx.addToEach<TestRecord>(
            {rows[0].iden, rows[1].iden, rows[2].iden}, field(&TestRecord::name) == "a", by, up);
        std::sort(changed.begin(), changed.end());
        std::vector<std::string> expected{rows[0].iden, rows[1].iden};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changed, expected);
        EXPECT_EQ(std::tie(held->count, held->other, held->ratio), std::make_tuple(Int{99}, Int{4}, 0.5));
        // Down by 20: the low one stops at 1.
        by.count = -20;
        EXPECT_EQ(tx.addToEach<TestRecord>({rows[1].iden}, {}, by, up), std::vector<std::string>{rows[1].iden});
        EXPECT_TRUE(tx.addToEach<TestRecord>({"no such record"}, {}, by, up).empty());
        // A record named twice changes once.
        by.count = 0;
        EXPECT_EQ(tx.addToEach<TestRecord>({rows[1].iden, rows[1].iden}, {}, by, up),
                  std::vector<std::string>{rows[1].iden});
        // A condition on a column the addition changes is told by what matched before it.
        by.count = 60;
        EXPECT_EQ(tx.addToEach<TestRecord>({rows[1].iden, rows[2].iden}, field(&TestRecord::count) < 40, by, up),
                  std::vector<std::string>{rows[1].iden});
        by.count = -60;
        EXPECT_EQ(tx.addToEach<TestRecord>({rows[1].iden}, {}, by, up), std::vector<std::string>{rows[1].iden});
        // One field held from below alone.
        EXPECT_EQ(tx.addToEvery(field(&TestRecord::name) == "b", &TestRecord::count, Int{-60}, Int{1}, Int{99}), 1);
    });
    std::vector<Int> counts, others;
    for (const TestRecord& r : store().fetch<TestRecord>()) {
        counts.push_back(r.count);
        others.push_back(r.other);
    }
    EXPECT_EQ(counts, (std::vector<Int>{99, 1, 1}));
    EXPECT_EQ(others, (std::vector<Int>{4, 9, 1}));
}

// Adding to one field of many records at once: only the records matching, each held at the
// cap, and the records the write holds show the result.
TEST_F(WritesTest, AdditionsToEveryMatchingRecordStopAtTheCap) {
    std::vector<TestRecord> rows{testRecord("a", 10, 1), testRecord("a", 97, 2), testRecord("a", 99, 3),
                                 testRecord("a", 120, 4), testRecord("b", 10, 5)};
    store().write([&](WriteTx& tx) {
        for (const TestRecord& r : rows) tx.add(r);
    });
    // With no objects held; the third "a" is already at the cap, so it does not count.
    store().write([&](WriteTx& tx) {
        EXPECT_EQ(tx.addToEvery(field(&TestRecord::name) == "a" && field(&TestRecord::other) < 3, &TestRecord::count,
                                Int{3}, Int{99}),
                  2);
    });
    store().write([&](WriteTx& tx) {
        const TestRecord* held = tx.find<TestRecord>(rows[3].iden);
        const TestRecord* other = tx.find<TestRecord>(rows[4].iden);
        // A record beyond the cap comes down to it.
        EXPECT_EQ(tx.addToEvery(field(&TestRecord::name) == "a", &TestRecord::count, Int{0}, Int{99}), 1);
        EXPECT_EQ(held->count, 99);
        EXPECT_EQ(tx.addToEvery<TestRecord>({}, &TestRecord::ratio, 0.5, 1.0), 5);
        EXPECT_EQ(other->ratio, 0.5);
        EXPECT_EQ(tx.addToEvery(field(&TestRecord::name) == "none", &TestRecord::count, Int{1}, Int{99}), 0);
    });
    std::vector<Int> counts;
    for (const TestRecord& r : store().fetch<TestRecord>()) counts.push_back(r.count);
    EXPECT_EQ(counts, (std::vector<Int>{13, 99, 99, 99, 10}));
    EXPECT_EQ(store().find<TestRecord>(rows[4].iden)->ratio, 0.5);
}

// Rows added in bulk land whole, however many go in one statement.
TEST_F(WritesTest, ManyRowsAddedAtOnce) {
    for (const int count : {0, 5, 16, 40}) {
        std::vector<TestChild> rows(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            rows[static_cast<std::size_t>(i)].owner = "batch" + std::to_string(count);
            rows[static_cast<std::size_t>(i)].value = i;
        }
        store().write([&](WriteTx& tx) {
            tx.addAll(rows);
            // Seen by the rest of the write.
            if (count > 0) {
                EXPECT_EQ(tx.find<TestChild>(rows.back().iden)->value, count - 1);
            }
        });
        const auto stored = store().fetch<TestChild>(field(&TestChild::owner) == "batch" + std::to_string(count));
        ASSERT_EQ(stored.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(std::tie(stored[i].iden, stored[i].value), std::tie(rows[i].iden, rows[i].value));
    }
}

TEST_F(WritesTest, MisuseStopsTheProgram) {
    EXPECT_DEATH(store().write([&](WriteTx&) { store().write([](WriteTx&) {}); }), "a write inside a write");
    TestRecord stranger;
    EXPECT_DEATH(store().write([&](WriteTx& tx) { tx.update(stranger, [](TestRecord&) {}); }),
                 "not in the store");
    EXPECT_DEATH(store().write([&](WriteTx& tx) {
                     tx.add(stranger);
                     tx.add(stranger);
                 }),
                 "UNIQUE");
    store().write([&](WriteTx& tx) { tx.add(testRecord("patched", 1)); });
    const std::string iden = store().first<TestRecord>(field(&TestRecord::name) == "patched")->iden;
    EXPECT_DEATH(store().write([&](WriteTx& tx) {
                     tx.patch<TestRecord>(iden, projectedFields<TestRecord>({"count"}),
                                          [](TestRecord& x) { x.ratio = 1; });
                 }),
                 "did not read");
    EXPECT_DEATH(store().write([&](WriteTx& tx) {
                     tx.patch<TestRecord>(iden, projectedFields<TestRecord>({"count"}),
                                          [](TestRecord& x) { x.children.appendIden("child"); });
                 }),
                 "cannot change a list");
    EXPECT_DEATH(store().write([&](WriteTx& tx) {
                     tx.addTo<TestRecord>(iden, {}, TestRecord{}, projectedFields<TestRecord>({"name"}), {});
                 }),
                 "only numbers add up");
    EXPECT_DEATH(store().write([&](WriteTx& tx) { tx.addAll(std::vector<TestRecord>(2)); }),
                 "added one at a time");
    EXPECT_DEATH(store().write([&](WriteTx& tx) {
                     tx.first<TestRecord>();
                     tx.removeEvery<TestChild>();
                 }),
                 "removeEvery after");
}

}  // namespace
}  // namespace ostrel
