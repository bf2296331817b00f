// Queries, ordering and kept results.
#include <gtest/gtest.h>

#include "store/store.h"
#include "support/temp_store.h"
#include "test_records.h"

namespace ostrel {
namespace {

// Checks what queries, sorts and kept results return, against five records written afresh before
// each test. The fixture's set-up fills the store in one write, and its helper joins the names of
// the fetched records into one string. An expected string such as "dacbe" therefore checks both
// which records matched and their order. The last test also changes the store, to see whether a
// result taken earlier follows the change.
class QueriesTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store().write([&](WriteTx& tx) {
            // Inserted in this order on purpose: names are not sorted, counts repeat.
            for (auto [name, count, other] : std::vector<std::tuple<const char*, Int, Int>>{
                     {"d", 2, 2}, {"a", 1, 0}, {"c", 2, 1}, {"b", 3, 3}, {"e", 1, 5}}) {
                TestRecord r = testRecord(name, count, other);
                // True for d and c, so a query on the flag must give the same "dc" as count == 2.
                r.flag = count == 2;
                r.texts = {std::string(name) + "x"};
                r.ints = {count * 10};
                tx.add(r);
            }
        });
    }

    // Without sort keys the string shows insertion order: d, a, c, b, e.
    std::string names(const Query<TestRecord>& q, std::vector<SortKey> sort = {}) {
        std::string out;
        for (const auto& r : store().fetch<TestRecord>(q, sort)) out += r.name;
        return out;
    }
};

TEST_F(QueriesTest, Operators) {
    auto count = field(&TestRecord::count);
    auto name = field(&TestRecord::name);
    EXPECT_EQ(names({}), "dacbe");
    EXPECT_EQ(names(count == 2), "dc");
    EXPECT_EQ(names(count != 2), "abe");
    EXPECT_EQ(names(count < 2), "ae");
    EXPECT_EQ(names(count <= 2), "dace");
    EXPECT_EQ(names(count > 2), "b");
    EXPECT_EQ(names(count >= 2), "dcb");
    EXPECT_EQ(names(count == 1 && name == "e"), "e");
    EXPECT_EQ(names(count == 3 || name == "a"), "ab");
    EXPECT_EQ(names(!(count == 2)), "abe");
    EXPECT_EQ(names(name.in({"a", "b", "zz"})), "ab");
    EXPECT_EQ(names(!name.in(std::vector<std::string>{"a", "b"})), "dce");
    // An empty list matches no record; it is neither an error nor the same as no condition.
    EXPECT_EQ(names(name.in(std::vector<std::string>{})), "");
    EXPECT_EQ(names(count.in({1, 3})), "abe");
    // Lists longer than SQLite takes parameters, and texts JSON must escape.
    std::vector<std::string> many(40000, "nobody");
    // The one name that exists comes last, after 40000 that match nothing, so a list cut short
    // would find no record.
    many.push_back("c");
    EXPECT_EQ(names(name.in(many)), "c");
    EXPECT_EQ(names(name.in({"\"quoted\"", "back\\slash", "d"})), "d");
    EXPECT_EQ(names(field(&TestRecord::flag) == true), "dc");
    EXPECT_EQ(names(field(&TestRecord::texts).contains("bx")), "b");
    EXPECT_EQ(names(field(&TestRecord::ints).contains(10)), "ae");
    // Compares two columns of the same row: d has 2 and 2, b has 3 and 3.
    EXPECT_EQ(names(count == field(&TestRecord::other)), "db");
    EXPECT_EQ(names(count > field(&TestRecord::other)), "ac");
    EXPECT_EQ(names(fieldNamed<TestRecord>("count") == 3), "b");
    // Outside text is bound, never spliced into SQL.
    EXPECT_EQ(names(name == "x' OR '1'='1"), "");
}

TEST_F(QueriesTest, SortsAreStableWithInsertionOrderLast) {
    EXPECT_EQ(names({}, {by(&TestRecord::count)}), "aedcb");
    // Descending order turns the counts round but not the ties: d still comes before c, as
    // inserted.
    EXPECT_EQ(names({}, {by(&TestRecord::count, false)}), "bdcae");
    EXPECT_EQ(names({}, {by(&TestRecord::count, false), by(&TestRecord::name)}), "bcdae");
    EXPECT_EQ(names({}, {SortKey{"other", false}}), "ebdca");
    EXPECT_EQ(store().first<TestRecord>(field(&TestRecord::count) == 1, {by(&TestRecord::name, false)})->name, "e");
}

TEST_F(QueriesTest, KeptResultsSeeLaterWrites) {
    // Holds c and d now; the checks below use this same object after another write.
    Results<TestRecord> twos = store().objects<TestRecord>(field(&TestRecord::count) == 2).sorted(by(&TestRecord::name));
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[0].name, "c");
    store().write([&](WriteTx& tx) {
        // One match comes and one goes, so the size stays at two and only the names show that the
        // result was read again.
        tx.add(testRecord("aa", 2));
        for (TestRecord* r : tx.query<TestRecord>(field(&TestRecord::name) == "d")) tx.remove(*r);
    });
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[0].name, "aa");
    EXPECT_EQ(twos[1].name, "c");
    EXPECT_EQ(twos.filter(field(&TestRecord::name) == "c").size(), 1u);
}

}  // namespace
}  // namespace ostrel
