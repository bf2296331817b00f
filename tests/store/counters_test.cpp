// Counters kept in a narrow table of their own: every read and write of the record sees them as
// its own fields, and an older file's counters move there.
#include <gtest/gtest.h>

#include "store/projected_reads.h"
#include "store/store.h"
#include "support/temp_store.h"

namespace ostrel {

struct TestCounted {
    std::string iden = newUuid();
    std::string name;
    Int level = 0;
    double points = 0;
    Int mood = 0;
};
OSTREL_RECORD(TestCounted, OSTREL_FIELD(iden), OSTREL_INDEXED(name), OSTREL_FIELD(level), OSTREL_COUNTER(points),
              OSTREL_COUNTER(mood))
inline OSTREL_RECORD_TABLE(TestCounted)

namespace {

using CountersTest = testing::StoreTest;

TestCounted counted(std::string name, Int level, double points, Int mood) {
    TestCounted c;
    c.name = std::move(name);
    c.level = level;
    c.points = points;
    c.mood = mood;
    return c;
}

Int rawCount(const std::string& sql) {
    Statement stmt(store().db().handle(), sql);
    return stmt.step() ? stmt.columnInt(0) : -1;
}

const TestCounted& named(const std::vector<TestCounted>& all, const std::string& name) {
    for (const TestCounted& c : all)
        if (c.name == name) return c;
    ADD_FAILURE() << "no record " << name;
    return all.front();
}

TEST_F(CountersTest, EveryReadAndWriteSeesTheCountersAsTheRecordsOwn) {
    store().write([](WriteTx& tx) {
        tx.add(counted("a", 1, 1.5, 10));
        std::vector<TestCounted> many;
        for (int i = 0; i < 20; ++i) many.push_back(counted("m" + std::to_string(i), i, i * 0.5, i));
        tx.addAll(many);
    });
    EXPECT_EQ(rawCount("SELECT count(*) FROM \"TestCounted+counters\""), 21);
    const TestCounted a = *store().first<TestCounted>(field(&TestCounted::name) == "a");
    EXPECT_DOUBLE_EQ(a.points, 1.5);
    EXPECT_EQ(a.mood, 10);
    // Conditions and orders on counters, whole and projected reads, counts.
    EXPECT_EQ(store().count<TestCounted>(field(&TestCounted::mood) >= 15), 5);
    EXPECT_EQ(store().fetch<TestCounted>(field(&TestCounted::mood) < 3, {by(&TestCounted::mood, false)}).front().name,
              "m2");
    const auto projected = fetchProjected<TestCounted>(field(&TestCounted::level) == 7, {"name", "mood"});
    ASSERT_EQ(projected.size(), 1u);
    EXPECT_EQ(projected.front().mood, 7);
    EXPECT_EQ(fetchProjected<TestCounted>(field(&TestCounted::mood) == 10, {"name"}).size(), 2u);

    store().write([&](WriteTx& tx) {
        // Through the write's object: a counter alone, then a counter with a column.
        TestCounted* held = tx.find<TestCounted>(a.iden);
        tx.update(*held, [](TestCounted& c) { c.mood = 11; });
        tx.update(*held, [](TestCounted& c) {
            c.mood = 12;
            c.level = 2;
        });
        tx.updateWhole(*held, [](TestCounted& c) { c.points = 2.5; });
        // A patch reads only what it names, not the iden.
        tx.patch<TestCounted>(a.iden, projectedFields<TestCounted>({"mood"}), [](TestCounted& c) { c.mood += 1; });
        EXPECT_EQ(held->mood, 13);
        auto rows = fetchProjectedRows<TestCounted>(field(&TestCounted::name) == "m1", projectedFields<TestCounted>({"points"}));
        tx.patchRead(rows.front().rowid, rows.front().record, projectedFields<TestCounted>({"points"}),
                     [](TestCounted& c) { c.points = 9; });
    });
    auto all = store().fetch<TestCounted>();
    EXPECT_EQ(named(all, "a").mood, 13);
    EXPECT_EQ(named(all, "a").level, 2);
    EXPECT_DOUBLE_EQ(named(all, "a").points, 2.5);
    EXPECT_DOUBLE_EQ(named(all, "m1").points, 9);
    EXPECT_DOUBLE_EQ(named(all, "m2").points, 1);

    store().write([&](WriteTx& tx) {
        TestCounted by;
        by.points = 1;
        by.mood = 5;
        const FieldInfo* points = &tableOf<TestCounted>().fieldOf(&TestCounted::points);
        const FieldInfo* mood = &tableOf<TestCounted>().fieldOf(&TestCounted::mood);
        const ColumnAdditions add{{points}, {HeldSum{mood, Int{0}, Int{14}}}, {}};
        // The condition reads the record's columns and its counters before the change.
        EXPECT_TRUE(tx.addTo<TestCounted>(a.iden, field(&TestCounted::level) == 2 && field(&TestCounted::mood) == 13,
                                          by, add));
        EXPECT_FALSE(tx.addTo<TestCounted>(a.iden, field(&TestCounted::mood) == 13, by, add));
        const std::string m3 = named(store().fetch<TestCounted>(), "m3").iden;
        const std::string m4 = named(store().fetch<TestCounted>(), "m4").iden;
        EXPECT_EQ(tx.addToEach<TestCounted>({m3, m4}, field(&TestCounted::level) == 3, by, add).size(), 1u);
        // Every record whose mood is under 10 gains 2, at most 10; a column changed by a
        // condition on a counter.
        EXPECT_EQ(tx.addToEvery(field(&TestCounted::mood) < 10, &TestCounted::mood, Int{2}, Int{10}), 10);
        EXPECT_EQ(tx.addToEvery(field(&TestCounted::mood) >= 18, &TestCounted::level, Int{100}, Int{1000}), 2);
    });
    all = store().fetch<TestCounted>();
    EXPECT_EQ(named(all, "a").mood, 14);
    EXPECT_DOUBLE_EQ(named(all, "a").points, 3.5);
    EXPECT_EQ(named(all, "m3").mood, 10);  // 3 + 5, then 2 more
    EXPECT_EQ(named(all, "m4").mood, 6);
    EXPECT_EQ(named(all, "m9").mood, 10);
    EXPECT_EQ(named(all, "m19").level, 119);

    // Removed records take their counters with them, also when chosen by a counter.
    store().write([&](WriteTx& tx) {
        EXPECT_EQ(tx.removeAll(field(&TestCounted::mood) == 10), 4);  // m3, m8, m9, m10
        tx.remove(*tx.find<TestCounted>(a.iden));
    });
    EXPECT_EQ(store().count<TestCounted>(), 16);
    EXPECT_EQ(rawCount("SELECT count(*) FROM \"TestCounted+counters\""), 16);
    store().write([](WriteTx& tx) { tx.removeEvery<TestCounted>(); });
    EXPECT_EQ(rawCount("SELECT count(*) FROM \"TestCounted+counters\""), 0);
}

// Columns of the player's own named as those the joined reads take from the other table (the
// record's iden, name and level in the counters' table, the counters' key in the record's)
// leave every read and write as it was: each statement names its columns with their tables.
TEST_F(CountersTest, ColumnsOfThePlayersOwnNamedAsTheOtherTablesLeaveEveryReadAndWriteAsItWas) {
    store().write([](WriteTx& tx) {
        tx.add(counted("a", 1, 1.5, 10));
        tx.add(counted("b", 2, 0, 20));
        tx.add(counted("c", 3, 0, 30));
    });
    store().db().exec(
        "ALTER TABLE \"TestCounted+counters\" ADD COLUMN iden TEXT; ALTER TABLE \"TestCounted+counters\" ADD "
        "COLUMN name TEXT DEFAULT 'mine'; ALTER TABLE \"TestCounted+counters\" ADD COLUMN level INTEGER; ALTER "
        "TABLE TestCounted ADD COLUMN _iden TEXT; UPDATE \"TestCounted+counters\" SET iden = 'x', level = 99");
    const std::string a = store().first<TestCounted>(field(&TestCounted::name) == "a")->iden;
    EXPECT_EQ(store().find<TestCounted>(a)->mood, 10);
    const auto sorted = store().fetch<TestCounted>(field(&TestCounted::level) < 3, {by(&TestCounted::mood, false)});
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted.front().name, "b");
    EXPECT_EQ(store().count<TestCounted>(field(&TestCounted::mood) >= 20 && field(&TestCounted::name) != "c"), 1);
    EXPECT_EQ(fetchProjected<TestCounted>(field(&TestCounted::level) == 3, {"name", "mood"}).at(0).mood, 30);
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<TestCounted>(a), [](TestCounted& c) {
            c.mood = 11;
            c.level = 4;
        });
        tx.patch<TestCounted>(a, projectedFields<TestCounted>({"mood"}), [](TestCounted& c) { c.mood += 1; });
        TestCounted by;
        by.mood = 5;
        const FieldInfo* mood = &tableOf<TestCounted>().fieldOf(&TestCounted::mood);
        EXPECT_TRUE(tx.addTo<TestCounted>(a, field(&TestCounted::name) == "a", by, {mood}, {}));
        EXPECT_EQ(tx.addToEvery(field(&TestCounted::name) == "b", &TestCounted::mood, Int{1}, Int{99}), 1);
        EXPECT_EQ(tx.removeAll(field(&TestCounted::level) == 3 && field(&TestCounted::mood) == 30), 1);
    });
    const auto all = store().fetch<TestCounted>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(named(all, "a").mood, 17);
    EXPECT_EQ(named(all, "a").level, 4);
    EXPECT_EQ(named(all, "b").mood, 21);
    EXPECT_EQ(rawCount("SELECT count(*) FROM \"TestCounted+counters\" WHERE iden = 'x' AND level = 99"), 2);
    // A record added since takes the player's default in his column.
    store().write([](WriteTx& tx) { tx.add(counted("d", 5, 0, 50)); });
    EXPECT_EQ(rawCount("SELECT count(*) FROM \"TestCounted+counters\" WHERE name = 'mine'"), 3);
    EXPECT_EQ(store().first<TestCounted>(field(&TestCounted::mood) == 50)->name, "d");
}

// A change of a record's counters alone finds their row through the record's: a column of the
// player's named rowid in the record's table leaves it no row to reach, which is damage.
TEST_F(CountersTest, ACountersChangeThatReachesNoRowIsAStoreError) {
    store().write([](WriteTx& tx) { tx.add(counted("a", 1, 1.5, 10)); });
    store().db().exec("ALTER TABLE TestCounted ADD COLUMN rowid INTEGER");
    try {
        store().write([](WriteTx& tx) {
            tx.update(*tx.first<TestCounted>(field(&TestCounted::name) == "a"), [](TestCounted& c) { c.mood = 11; });
        });
        ADD_FAILURE() << "the write should have been refused";
    } catch (const StoreError& failure) {
        EXPECT_TRUE(failure.damaged());
        EXPECT_EQ(failure.reason(),
                  "TestCounted.rowid: a column named rowid, which hides the number the game finds each row by");
    }
    EXPECT_EQ(store().first<TestCounted>()->mood, 10);
}

TEST_F(CountersTest, AnOlderFilesCountersMoveToTheirOwnTable) {
    store().db().exec(
        "CREATE TABLE \"TestCounted\" (\"iden\" TEXT NOT NULL DEFAULT '', \"name\" TEXT NOT NULL DEFAULT '', "
        "\"level\" INTEGER NOT NULL DEFAULT 0, \"points\" REAL NOT NULL DEFAULT 0, \"mood\" INTEGER NOT NULL DEFAULT 0);"
        "INSERT INTO \"TestCounted\" VALUES ('x', 'old', 4, 7.5, 33), ('y', 'older', 5, 0, 1);");
    const TestCounted old = *store().find<TestCounted>("x");
    EXPECT_EQ(old.level, 4);
    EXPECT_DOUBLE_EQ(old.points, 7.5);
    EXPECT_EQ(old.mood, 33);
    EXPECT_EQ(rawCount("SELECT count(*) FROM pragma_table_info('TestCounted') WHERE name IN ('points', 'mood')"), 0);
    EXPECT_EQ(rawCount("SELECT count(*) FROM \"TestCounted+counters\""), 2);
    store().write([](WriteTx& tx) { tx.addToEvery(Query<TestCounted>{}, &TestCounted::mood, Int{1}, Int{99}); });
    EXPECT_EQ(store().find<TestCounted>("y")->mood, 2);
}

}  // namespace
}  // namespace ostrel
