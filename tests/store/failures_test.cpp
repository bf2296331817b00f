// Failures of the store file: a write the disk refuses (full, or at its commit) is rolled back
// and reaches the caller as a StoreError in plain words; damage found by a read does too; the
// store goes on afterwards. Programming errors still stop the program.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "store/projected_reads.h"
#include "store/schema.h"
#include "store/slots.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "test_records.h"

namespace ostrel {
namespace {

using StoreFailures = testing::StoreTest;

void addRecords(int how, const std::string& prefix) {
    store().write([&](WriteTx& tx) {
        for (int i = 0; i < how; ++i) {
            TestRecord r = testRecord(prefix + std::to_string(i), i);
            r.texts.assign(20, std::string(200, 'x'));  // some pages' worth
            tx.add(r);
        }
    });
}

// Changes a store file on a connection of its own, as another program beside the game would.
void changeBeside(const std::string& file, const std::string& sql) {
    std::string error;
    auto db = Database::open(file, &error);
    ASSERT_TRUE(db) << error;
    db->exec(sql);
}

TEST_F(StoreFailures, AFullDiskRollsTheWriteBackAndTheStoreGoesOn) {
    addRecords(1, "kept");
    // The file may not grow past its pages: as a disk with no room left.
    const std::int64_t pages = store().db().pragmaInt("page_count");
    store().db().exec("PRAGMA max_page_count = " + std::to_string(pages));
    try {
        addRecords(200, "lost");
        FAIL() << "the write should have been refused";
    } catch (const StoreError& failure) {
        EXPECT_EQ(failure.code(), SQLITE_FULL);
        EXPECT_STREQ(failure.what(), "The disk is full.");
        EXPECT_FALSE(failure.damaged());
    }
    EXPECT_EQ(store().count<TestRecord>(), 1);
    EXPECT_FALSE(store().inWrite());
    store().db().exec("PRAGMA max_page_count = 1073741823");
    addRecords(3, "after");
    EXPECT_EQ(store().count<TestRecord>(), 4);
}

// Writes past a size fail (EFBIG) as on a full disk: the log cannot take the commit's pages,
// whether they fit in one of the log's gathered writes or take many.
TEST_F(StoreFailures, ACommitTheDiskRefusesIsRolledBack) {
    addRecords(1, "kept");
    Int kept = 1;
    for (const int records : {2, 100}) {
        SCOPED_TRACE(std::to_string(records) + " records");
        const auto log = std::filesystem::path(selectedStoreFile() + "-wal");
        bool refused = false;
        try {
            const testing::FileSizeLimit full(std::filesystem::file_size(log) + 8192);
            addRecords(records, "lost");
        } catch (const StoreError& failure) {
            refused = true;
            EXPECT_TRUE(failure.code() == SQLITE_IOERR || failure.code() == SQLITE_FULL)
                << failure.detail();
        }
        EXPECT_TRUE(refused);
        EXPECT_FALSE(store().inWrite());
        EXPECT_EQ(store().count<TestRecord>(), kept);
        addRecords(2, "after" + std::to_string(records));
        kept += 2;
    }
    // What is on disk, read by a fresh connection.
    ASSERT_TRUE(openStoreFile(selectedStoreFile()));
    EXPECT_EQ(store().count<TestRecord>(), kept);
}

TEST_F(StoreFailures, DamageFoundByAReadIsAStoreError) {
    addRecords(40, "r");
    const std::string file = selectedStoreFile();
    testing::damageTable(file, "TestRecord");
    // The look before opening reads every page; the store meets the damage all the same when
    // the file is selected without it.
    EXPECT_EQ(openStoreFile(file).state, StoreFileState::Damaged);
    selectStoreFile(file);
    try {
        store().fetch<TestRecord>();
        FAIL() << "the damaged table should not have been read";
    } catch (const StoreError& failure) {
        EXPECT_TRUE(failure.damaged());
        EXPECT_STREQ(failure.what(), "The save file is damaged.");
    }
    // A write meeting the damage is rolled back the same way.
    EXPECT_THROW(store().write([](WriteTx& tx) { tx.removeAll<TestRecord>({}); }), StoreError);
    EXPECT_FALSE(store().inWrite());
}

// A list of numbers changed behind the store's back after the file was looked at: each read
// meeting it fails as damage would, and the store goes on.
TEST_F(StoreFailures, AListOfNumbersThatDoesNotReadIsAStoreError) {
    addRecords(1, "kept");
    store().write([](WriteTx&) { store().db().exec("UPDATE TestRecord SET ints = '[1,x]'"); });
    const auto readsDamage = [](const char* what, const std::function<void()>& read) {
        SCOPED_TRACE(what);
        try {
            read();
            ADD_FAILURE() << "the list should not have been read";
        } catch (const StoreError& failure) {
            EXPECT_TRUE(failure.damaged());
            EXPECT_STREQ(failure.what(), "The save file is damaged.");
        }
    };
    readsDamage("fetch", [] { store().fetch<TestRecord>(); });
    const std::string iden = fetchProjected<TestRecord>({}, {"iden"}).at(0).iden;
    readsDamage("find", [&] { store().find<TestRecord>(iden); });
    readsDamage("projected", [] { fetchProjected<TestRecord>({}, {"name", "ints"}); });
    // Read into the write's own object, which goes with the rolled-back write.
    readsDamage("write", [] {
        store().write(
            [](WriteTx& tx) { tx.first<TestRecord>(field(&TestRecord::name) == "kept0"); });
    });
    EXPECT_FALSE(store().inWrite());
    EXPECT_EQ(fetchProjected<TestRecord>({}, {"name"}).at(0).name, "kept0");
    addRecords(1, "after");
    EXPECT_EQ(store().count<TestRecord>(), 2);
}

// What the file holds decides whether the statements that make a class's tables and indexes
// at its first use succeed: one the file refuses (a table of its own named as one of the store's
// indexes) is damage, the read or write rolled back, not a stop.
TEST_F(StoreFailures, AStatementTheFilesOwnObjectsRefuseIsAStoreError) {
    addRecords(1, "kept");
    const std::string file = selectedStoreFile();
    releaseStoreFile(file);
    {
        std::string error;
        auto db = Database::open(file, &error);
        ASSERT_TRUE(db) << error;
        db->exec("DROP INDEX \"TestRecord.by.name\"; CREATE TABLE \"TestRecord.by.name\" (x)");
    }
    selectStoreFile(file);
    for (int tries = 0; tries < 2; ++tries) {
        try {
            addRecords(1, "lost");
            ADD_FAILURE() << "the write should have been refused";
        } catch (const StoreError& failure) {
            EXPECT_TRUE(failure.damaged());
            EXPECT_NE(failure.reason().find("already a table named"), std::string::npos)
                << failure.reason();
        }
        EXPECT_FALSE(store().inWrite());
    }
    std::string error;
    auto db = Database::open(file, &error);
    Statement count(db->handle(), "SELECT count(*) FROM TestRecord");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.columnInt(0), 1);
}

// SQL that makes TestRecord again as the store makes it, but for `from` changed to `to` in its
// statement and the table's `options`, its rows and indexes kept.
std::string remadeTestRecord(const std::string& from, const std::string& to,
                             const std::string& options = "") {
    const RecordTableBase& table = tableOf<TestRecord>();
    std::string create = createTable(recordTableShape(table));
    const std::size_t at = create.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) create.replace(at, from.size(), to);
    std::string sql =
        "CREATE TEMP TABLE kept AS SELECT * FROM TestRecord; DROP TABLE TestRecord; " + create +
        options + "; INSERT INTO TestRecord SELECT * FROM kept; DROP TABLE kept";
    for (const SchemaObject& index : storeIndexes(table)) sql += "; " + ifNotExists(index.sql);
    return sql;
}

// A file reshaped by hand while the game has it open, past the look at its slot: a write it
// refuses is damage named by what differs, rolled back whole, and the store goes on.
TEST_F(StoreFailures, AWriteAFileReshapedByHandRefusesIsAStoreError) {
    const struct {
        const char* what;
        std::string reshape;
        std::string differs;
    } cases[] = {
        {"an overflow in a CHECK",
         "ALTER TABLE TestRecord ADD COLUMN zz INTEGER CHECK(CASE WHEN ratio > 0 THEN "
         "abs(-9223372036854775807 - 1) ELSE 1 END)",
         "TestRecord.zz: a CHECK constraint, which the game does not write"},
        {"a STRICT table's type",
         remadeTestRecord("\"ratio\" REAL", "\"ratio\" INTEGER", " STRICT"),
         "TestRecord: made STRICT, which the game does not make"},
        {"a PRIMARY KEY of the file's",
         remadeTestRecord("\"count\" INTEGER NOT NULL DEFAULT 0", "\"count\" INTEGER PRIMARY KEY"),
         "TestRecord.count: a PRIMARY KEY, which the game does not write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openStoreFile(slotFile(2)));
        store().write([](WriteTx& tx) { tx.removeAll<TestRecord>({}); });
        addRecords(2, "kept");
        const std::string file = selectedStoreFile();
        changeBeside(file, c.reshape);
        const auto refusedWrite = [](WriteTx& tx) {
            tx.add(testRecord("lost", 3));
            TestRecord* first = tx.first<TestRecord>(field(&TestRecord::name) == "kept0");
            tx.update(*first, [](TestRecord& r) {
                r.count = 1;  // the other record's
                r.ratio = 0.5;
            });
        };
        try {
            store().write(refusedWrite);
            ADD_FAILURE() << "the write should have been refused";
        } catch (const StoreError& failure) {
            EXPECT_TRUE(failure.damaged());
            EXPECT_EQ(failure.reason(), c.differs);
            // The log has SQLite's words and what differs.
            EXPECT_NE(failure.detail().find(c.differs), std::string::npos) << failure.detail();
        }
        EXPECT_FALSE(store().inWrite());
        EXPECT_EQ(store().count<TestRecord>(), 2);
        EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::count) == 0), 1);
        EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::name) == "lost"), 0);
        store().write([](WriteTx& tx) { tx.add(testRecord("after", 9)); });
        EXPECT_EQ(store().count<TestRecord>(), 3);
        releaseStoreFile(file);
        removeStoreFile(file);
    }
}

// A write that names one record reaches its row alone, whatever the file holds. Changed while the
// game has it open, past the look: a column of the player's named rowid hides the number the
// store finds each row by, empty or the same in every row, and a trigger may drop a write. Each
// makes such a write reach no row or several: damage, named by what differs, with the whole
// write rolled back, never a write gone elsewhere in silence.
TEST_F(StoreFailures, AWriteOfOneRecordThatReachesNoRowOrSeveralIsAStoreError) {
    const std::string hidden =
        "TestRecord.rowid: a column named rowid, which hides the number the game finds each row by";
    const auto changeKept0 = [](WriteTx& tx) {
        tx.add(testRecord("lost", 3));
        TestRecord* first = tx.first<TestRecord>(field(&TestRecord::name) == "kept0");
        tx.update(*first, [](TestRecord& r) { r.count = 7; });
    };
    const struct {
        const char* what;
        std::string change;
        std::function<void(WriteTx&)> write;
        std::string reason;
    } cases[] = {
        {"a change, the rowid column empty", "ALTER TABLE TestRecord ADD COLUMN rowid INTEGER",
         changeKept0, hidden},
        {"a change, the same rowid in every row",
         "ALTER TABLE TestRecord ADD COLUMN rowid INTEGER; UPDATE TestRecord SET rowid = 1",
         changeKept0, hidden},
        {"a patch, the same rowid in every row",
         "ALTER TABLE TestRecord ADD COLUMN rowid INTEGER; UPDATE TestRecord SET rowid = 1",
         [](WriteTx& tx) {
             const std::string iden =
                 tx.first<TestRecord>(field(&TestRecord::name) == "kept1")->iden;
             tx.patch<TestRecord>(iden, {&tableOf<TestRecord>().named("count")},
                                  [](TestRecord& r) { r.count = 7; });
         },
         hidden},
        {"a removal, the same rowid in every row",
         "ALTER TABLE TestRecord ADD COLUMN rowid INTEGER; UPDATE TestRecord SET rowid = 1",
         [](WriteTx& tx) { tx.remove(*tx.first<TestRecord>(field(&TestRecord::name) == "kept0")); },
         hidden},
        {"a change a trigger drops",
         "CREATE TRIGGER dropped BEFORE UPDATE ON TestRecord BEGIN SELECT RAISE(IGNORE); END",
         changeKept0, "TestRecord holds the trigger \"dropped\", which the game did not make"},
        {"an addition a trigger drops",
         "CREATE TRIGGER dropped BEFORE INSERT ON TestRecord BEGIN SELECT RAISE(IGNORE); END",
         [](WriteTx& tx) { tx.add(testRecord("lost", 3)); },
         "TestRecord holds the trigger \"dropped\", which the game did not make"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openStoreFile(slotFile(2)));
        addRecords(2, "kept");
        const std::string file = selectedStoreFile();
        changeBeside(file, c.change);
        try {
            store().write(c.write);
            ADD_FAILURE() << "the write should have been refused";
        } catch (const StoreError& failure) {
            EXPECT_TRUE(failure.damaged());
            EXPECT_EQ(failure.reason(), c.reason);
        }
        EXPECT_FALSE(store().inWrite());
        // Nothing of the write is kept, on any row.
        EXPECT_EQ(store().count<TestRecord>(), 2);
        EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::count) == 7), 0);
        releaseStoreFile(file);
        removeStoreFile(file);
    }
}

// A column of the game's taken away while the game has the file open: the statements that name
// it no longer prepare, which is the file's doing.
TEST_F(StoreFailures, AColumnTakenAwayByHandIsAStoreError) {
    ASSERT_TRUE(openStoreFile(slotFile(2)));
    addRecords(1, "kept");
    const std::string file = selectedStoreFile();
    changeBeside(file, "ALTER TABLE TestRecord DROP COLUMN ratio");
    try {
        store().write([](WriteTx& tx) { tx.add(testRecord("lost", 3)); });
        ADD_FAILURE() << "the write should have been refused";
    } catch (const StoreError& failure) {
        EXPECT_TRUE(failure.damaged());
        EXPECT_EQ(failure.reason(), "TestRecord.ratio: the column is missing");
    }
    EXPECT_FALSE(store().inWrite());
    releaseStoreFile(file);
    removeStoreFile(file);
}

TEST_F(StoreFailures, ProgrammingErrorsStillStopTheProgram) {
    EXPECT_DEATH(store().db().exec("SELECT x FROM nowhere"), "no such table");
    EXPECT_DEATH(store().write([](WriteTx&) { store().write([](WriteTx&) {}); }),
                 "a write inside a write");
    // A record stored twice, in a file shaped as the game makes it: the store's own fault.
    EXPECT_DEATH(store().write([](WriteTx& tx) {
        TestRecord twice = testRecord("twice", 1);
        tx.add(twice);
        tx.add(twice);
    }),
                 "UNIQUE constraint failed");
}

}  // namespace
}  // namespace ostrel
