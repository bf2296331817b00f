// Record classes, their fields and lists, and access by name.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "store/store.h"
#include "support/temp_store.h"
#include "test_records.h"

namespace ostrel {
namespace {

using RecordsTest = testing::StoreTest;

// The values are ones that careless quoting, escaping or number formatting would change, so
// equality after the round trip covers the encoding of each kind.
TEST_F(RecordsTest, EveryFieldKindRoundTrips) {
    TestRecord r = testRecord("Q\"uote'; DROP TABLE TestRecord; --", -7, 3);
    r.ratio = 0.1 + 0.2;
    r.flag = true;
    r.when = Date{1.7e9 + 0.25};
    // INT64_MAX has more digits than a double can hold, so a list that passed through doubles
    // would come back changed.
    r.ints = {1, -2, INT64_MAX};
    r.doubles = {0.5, -1e-9, 123456.789};
    r.texts = {"a", "with \"quotes\" and \\ slash", "line\nbreak", "", "naïve ✓", "\ttab\x01", "ends\\"};
    store().write([&](WriteTx& tx) { tx.add(r); });

    auto back = store().find<TestRecord>(r.iden);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->count, -7);
    // An exact comparison on purpose: 0.1 + 0.2 is not the double 0.3, and text with too few
    // digits would lose the difference.
    EXPECT_EQ(back->ratio, r.ratio);
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(back->when, r.when);
    EXPECT_EQ(back->ints, r.ints);
    EXPECT_EQ(back->doubles, r.doubles);
    EXPECT_EQ(back->texts, r.texts);
    EXPECT_EQ(store().count<TestRecord>(), 1);
    // A list column is JSON that the sqlite3 shell reads as such.
    Statement json(store().db().handle(), "SELECT json_valid(texts), json_extract(texts, '$[5]') FROM TestRecord");
    ASSERT_TRUE(json.step());
    EXPECT_EQ(json.columnInt(0), 1);
    // JSON paths count from zero, so $[5] is the sixth text, the one with a tab and a control
    // character.
    EXPECT_EQ(json.columnText(1), "\ttab\x01");
}

// A list column reads only as a flat list of numbers: what the store writes, with spaces, a
// bare number (a list of one) or nothing (no entries).
TEST(ListColumnsTest, OnlyFlatListsOfNumbersRead) {
    // The two flags are the answers expected for a list of whole numbers and for a list of
    // numbers. "[0.5,2e3]" is false for the first and true for the second.
    struct Case {
        std::string_view text;
        bool wholeNumbers, numbers;
    };
    const Case cases[] = {
        {"", true, true},         {"[]", true, true},
        {"[1,-2,3]", true, true}, {" [ 1 , 2 ] ", true, true},
        {"7", true, true},        {"[0.5,2e3]", false, true},
        {"[1,2.5]", false, true}, {"[[1],[2]]", false, false},
        {"[1,2]x", false, false}, {"[1][2]", false, false},
        {"[1,,2]", false, false}, {"[1,]", false, false},
        {"[1 2]", false, false},  {"[1", false, false},
        {"1]", false, false},     {"[x]", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isNumberList(c.text, FieldKind::IntList), c.wholeNumbers) << c.text;
        EXPECT_EQ(isNumberList(c.text, FieldKind::DoubleList), c.numbers) << c.text;
    }
    std::vector<Int> read;
    // The decoder has to accept the same spacing as the check above, or a list found readable
    // would not read.
    decodeList(" [ 3 , 1 ] ", read);
    EXPECT_EQ(read, (std::vector<Int>{3, 1}));
}

// The list columns of one statement are encoded into buffers the statement keeps from row to
// row: each row keeps its own lists, short or long, through adds and updates.
TEST_F(RecordsTest, ListColumnsOfSuccessiveRowsKeepTheirOwnValues) {
    // Long enough that a shorter list encoded after it into the same buffer would show leftover
    // text.
    const std::string longText(5000, 'x');
    std::vector<TestRecord> rows(4);
    rows[0].ints = {1};
    rows[0].texts = {longText, "b"};
    rows[1].doubles = {2.5};
    rows[2].ints = {3, 4, 5};
    rows[2].texts = {"c"};
    rows[3].texts = {longText + "y"};
    store().write([&](WriteTx& tx) {
        // The rows leave different lists empty. Row 1 has no texts, so texts left over from row 0
        // would appear in it.
        for (const TestRecord& row : rows) tx.add(row);
        // The long texts of row 0 become one short text within the same write, which covers the
        // update statement as well as the insert.
        tx.update(*tx.find<TestRecord>(rows[0].iden), [](TestRecord& r) {
            r.ints = {9};
            r.texts = {"short"};
        });
    });
    // The same edit on the test's own copy, which serves as the expected value below.
    rows[0].ints = {9};
    rows[0].texts = {"short"};
    for (const TestRecord& row : rows) {
        const auto back = store().find<TestRecord>(row.iden);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ints, row.ints);
        EXPECT_EQ(back->doubles, row.doubles);
        EXPECT_EQ(back->texts, row.texts);
    }
}

TEST_F(RecordsTest, NewRecordsGetDistinctUuidsAndTablesReadInTheShell) {
    TestRecord a, b;
    EXPECT_EQ(a.iden.size(), 36u);
    // Character 14 starts the third group (8 digits, a hyphen, 4 digits, a hyphen) and holds the
    // UUID's version.
    EXPECT_EQ(a.iden[14], '7');
    EXPECT_NE(a.iden, b.iden);
    store().write([&](WriteTx& tx) { tx.add(testRecord("shell", 5)); });
    // Table = class name, column = field name.
    sqlite3* db = nullptr;
    // A second connection through plain SQLite, so that the names and values are checked without
    // the store's own reading code.
    ASSERT_EQ(sqlite3_open(selectedStoreFile().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count, texts FROM TestRecord WHERE name = 'shell'", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 5);
    // An empty list is stored as "[]", not as NULL or an empty text.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "[]");
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(RecordsTest, ListsOfRecordsKeepOrderAndLoseDeletedMembers) {
    TestRecord owner = testRecord("owner", 1);
    std::vector<TestChild> kids(3);
    for (int i = 0; i < 3; ++i) kids[i].value = i;
    store().write([&](WriteTx& tx) {
        for (auto& k : kids) tx.add(k);
        // Members go in as 2, 0, 1, unlike the order in which the children were stored, so the
        // check below tells list order from table order.
        owner.children.append(kids[2]);
        owner.children.append(kids[0]);
        owner.favourite.set(kids[1]);
        TestRecord& stored = tx.add(owner);
        // The third member is appended to the object that add returned, so the list is both
        // inserted and extended within one write.
        tx.update(stored, [&](TestRecord& o) { o.children.append(kids[1]); });
    });
    auto back = store().find<TestRecord>(owner.iden);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->children.idens(), (std::vector<std::string>{kids[2].iden, kids[0].iden, kids[1].iden}));
    EXPECT_EQ(back->favourite.iden, kids[1].iden);
    // A list of records is searched by the member's iden, not by its contents.
    EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::children).contains(kids[0].iden)), 1);
    EXPECT_EQ(store().count<TestRecord>(field(&TestRecord::children).contains("nobody")), 0);

    store().write([&](WriteTx& tx) {
        TestRecord* managed = tx.find<TestRecord>(owner.iden);
        ASSERT_EQ(managed->children.size(), 3u);  // loaded before the delete
        // The test's own copies are passed here, not objects read in this write, yet the owner
        // held by the write must lose both members.
        tx.remove(kids[0]);
        tx.remove(kids[1]);
        // The write's own object forgets the deleted members at once.
        EXPECT_EQ(managed->children.idens(), std::vector<std::string>{kids[2].iden});
        EXPECT_FALSE(managed->favourite.present());
    });
    back = store().find<TestRecord>(owner.iden);
    EXPECT_EQ(back->children.idens(), std::vector<std::string>{kids[2].iden});
    EXPECT_FALSE(back->favourite.present());

    // Removing the owner removes its list rows too.
    store().write([&](WriteTx& tx) { tx.remove(*back); });
    EXPECT_EQ(store().count<TestRecord>(), 0);
    // Only kids[2] is left: removing an owner takes its list entries but not the records they
    // refer to.
    EXPECT_EQ(store().count<TestChild>(), 1);
}

// Appends write only the new entries; any other change writes the list again whole. Each case
// starts from a stored list [0, 1, 2] whose first member was deleted while the list was not
// read, so the stored positions have a gap.
TEST_F(RecordsTest, ListEditsAfterAGapKeepTheirOrderAndLeaveNoStaleEntries) {
    // The edit is a plain function pointer, so the lambdas capture nothing and receive all they
    // use as arguments. The copy is the owner as it stood after the gap was made, and the expected
    // numbers are indexes into kids.
    struct Case {
        const char* name;
        void (*edit)(WriteTx&, TestRecord&, const std::vector<TestChild>&, const TestRecord& copy);
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"two appends in two updates",
         [](WriteTx& tx, TestRecord& o, const std::vector<TestChild>& k, const TestRecord&) {
             // After the deletion the list has two members, but its last stored position is higher
             // than its length suggests. A new position taken from the length could meet one still
             // in use.
             tx.update(o, [&](TestRecord& r) { r.children.append(k[3]); });
             tx.update(o, [&](TestRecord& r) { r.children.append(k[4]); });
         },
         {1, 2, 3, 4}},
        {"cleared, then appended",
         [](WriteTx& tx, TestRecord& o, const std::vector<TestChild>& k, const TestRecord&) {
             // Clearing and appending in one update leaves a list that does not begin with the
             // stored entries, so those must go. The next update is a plain append to the new
             // list.
             tx.update(o, [&](TestRecord& r) {
                 r.children.clear();
                 r.children.append(k[4]);
             });
             tx.update(o, [&](TestRecord& r) { r.children.append(k[3]); });
         },
         {4, 3}},
        {"one removed, then appended",
         [](WriteTx& tx, TestRecord& o, const std::vector<TestChild>& k, const TestRecord&) {
             // Removing one and adding one keeps the length at two, so the length alone cannot
             // tell this edit from no edit.
             tx.update(o, [&](TestRecord& r) {
                 r.children.removeAt(0);
                 r.children.append(k[3]);
             });
         },
         {2, 3}},
        {"replaced by an older copy with an append",
         [](WriteTx& tx, TestRecord& o, const std::vector<TestChild>& k, const TestRecord& copy) {
             // The stored list becomes 1, 2, 4 and the next update makes it 1, 2, 3. The lengths
             // are equal, and the entry for 4 must not survive.
             tx.update(o, [&](TestRecord& r) { r.children.append(k[4]); });
             tx.update(o, [&](TestRecord& r) {
                 r = copy;
                 r.children.append(k[3]);
             });
         },
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TestChild> kids(5);
        // Each case has an owner of its own, so the rows counted by _owner below belong to that
        // case alone.
        TestRecord owner = testRecord(c.name, 1);
        store().write([&](WriteTx& tx) {
            for (TestChild& k : kids) tx.add(k);
            // Members 3 and 4 stay out of the list, for the edits to append.
            for (int i = 0; i < 3; ++i) owner.children.append(kids[i]);
            tx.add(owner);
        });
        // The deletion runs in a write that never loads the owner, so only the stored list entries
        // change.
        store().write([&](WriteTx& tx) { tx.removeAll<TestChild>(field(&TestChild::iden) == kids[0].iden); });
        TestRecord copy = *store().find<TestRecord>(owner.iden);
        ASSERT_EQ(copy.children.size(), 2u);
        store().write([&](WriteTx& tx) { c.edit(tx, *tx.find<TestRecord>(owner.iden), kids, copy); });
        std::vector<std::string> expected;
        for (int i : c.expected) expected.push_back(kids[static_cast<std::size_t>(i)].iden);
        EXPECT_EQ(store().find<TestRecord>(owner.iden)->children.idens(), expected);
        // Reads the list's own table. The row count shows that no old entry is left, and the count
        // of distinct positions that no two entries share a place.
        Statement rows(store().db().handle(),
                       "SELECT count(*), count(DISTINCT _pos) FROM \"TestRecord.children\" WHERE _owner = ?");
        rows.bind(1, std::string_view(owner.iden));
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.columnInt(0), static_cast<Int>(expected.size()));
        EXPECT_EQ(rows.columnInt(1), static_cast<Int>(expected.size()));
    }
}

TEST_F(RecordsTest, RemovingByQueryTakesTheMatchesOutOfEveryListAndLink) {
    std::vector<TestChild> kids(4);
    for (int i = 0; i < 4; ++i) {
        // Children 0 and 2 are "even", 1 and 3 "odd"; the query below removes the first pair.
        kids[i].owner = i % 2 == 0 ? "even" : "odd";
        kids[i].value = i;
    }
    TestRecord owner = testRecord("owner", 1), other = testRecord("other", 2);
    store().write([&](WriteTx& tx) {
        for (auto& k : kids) tx.add(k);
        for (auto& k : kids) owner.children.append(k);
        // This link points at a child that will be removed, and the other record's at one that
        // stays, so clearing too many links would show as well as too few.
        owner.favourite.set(kids[2]);
        other.favourite.set(kids[1]);
        tx.add(owner);
        tx.add(other);
    });

    store().write([&](WriteTx& tx) {
        TestRecord* held = tx.find<TestRecord>(owner.iden);
        // Reading the size here loads the list before the removal, so the check after it concerns
        // an object already in memory.
        ASSERT_EQ(held->children.size(), 4u);
        // Reads the child into this write first; the later lookup must then return null and not
        // the object found here.
        ASSERT_TRUE(tx.find<TestChild>(kids[0].iden));
        EXPECT_EQ(tx.removeAll<TestChild>(field(&TestChild::owner) == "even"), 2);
        // The write sees the removal at once, in the store and in its own objects.
        EXPECT_EQ(tx.find<TestChild>(kids[0].iden), nullptr);
        EXPECT_EQ(held->children.idens(), (std::vector<std::string>{kids[1].iden, kids[3].iden}));
        EXPECT_FALSE(held->favourite.present());
        EXPECT_EQ(tx.removeAll<TestChild>(field(&TestChild::owner) == "nobody"), 0);
    });
    EXPECT_EQ(store().count<TestChild>(), 2);
    EXPECT_EQ(store().find<TestRecord>(owner.iden)->children.idens(),
              (std::vector<std::string>{kids[1].iden, kids[3].iden}));
    EXPECT_EQ(store().find<TestRecord>(other.iden)->favourite.iden, kids[1].iden);

    // Owners removed in bulk take their list rows with them; a write holding none of the
    // records removes them all the same.
    store().write([&](WriteTx& tx) { EXPECT_EQ(tx.removeAll<TestRecord>({}), 2); });
    EXPECT_EQ(store().count<TestRecord>(), 0);
    // Counts the entries in the table directly, as no owner is left through which to read them.
    // The name holds a dot and so needs quotes.
    Statement listRows(store().db().handle(), "SELECT count(*) FROM \"TestRecord.children\"");
    ASSERT_TRUE(listRows.step());
    EXPECT_EQ(listRows.columnInt(0), 0);
}

TEST_F(RecordsTest, FieldsByName) {
    TestRecord r = testRecord("named", 42);
    r.ratio = 2.5;
    // std::get throws if the variant holds another type, so this checks the kind of the value as
    // well as its content.
    EXPECT_EQ(std::get<std::int64_t>(fieldValue(r, "count")), 42);
    EXPECT_EQ(std::get<std::string>(fieldValue(r, "name")), "named");
    EXPECT_EQ(fieldNumber(r, "ratio"), 2.5);
    // Looking up a name in the table description returns null when there is none, whereas reading
    // a value by such a name ends the program, as the next test shows.
    EXPECT_EQ(tableOf<TestRecord>().find("missing"), nullptr);
}

TEST_F(RecordsTest, UnknownNamesStopTheProgram) {
    TestRecord r;
    // A death test runs the statement in a child process and matches its error output, so this
    // process and its store carry on.
    EXPECT_DEATH(fieldValue(r, "nosuch"), "Wrong property name");
    EXPECT_DEATH(store().fetch<TestRecord>({}, {SortKey{"nosuch", true}}), "Wrong property name");
}

}  // namespace
}  // namespace ostrel
