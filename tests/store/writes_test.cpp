// Write transactions: write-through, one object per record, rollback and nesting.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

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
}

}  // namespace
}  // namespace ostrel
