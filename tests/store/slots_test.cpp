// Save slots: file selection, schema migration, compaction, and what a look at a file finds:
// a file that is not a usable save of ours is reported and never changed.
#include "store/slots.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/failed_event.h"
#include "core/paths.h"
#include "core/utf8.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/players.h"
#include "store/schema.h"
#include "store/sqlite.h"
#include "store/store.h"
#include "store/value_check.h"
#include "support/temp_store.h"
#include "test_records.h"

namespace ostrel {
namespace {

// The store's own look: the game's rules over a save as a whole have the records' tests.
class SlotsTest : public testing::StoreTest {
  protected:
    // Puts in a rule that finds nothing wrong. It is held as a member so that it lasts as long as
    // the test object, and a test may put its own rule over it.
    decltype(saveValueRules)::Replacement storeAlone =
        saveValueRules.replaceFor([](Database&) { return std::optional<std::string>(); });
    // An empty set of field rules, so the test record is judged only by the kinds of its fields.
    decltype(saveFieldRules)::Replacement noFieldRules =
        saveFieldRules.replaceFor([] { return std::span<const FieldRule>(); });
};

// A file as an older build of the game left it: tables with the columns of its version, and
// none of the fields added since.
void writeOldFile(const std::filesystem::path& file, int version) {
    // A column is written only if its since is not above the file's version; 0 marks those that
    // each old file here has.
    struct Column {
        int since;
        const char *table, *name, *value;
    };
    // Where a migration step sets a field, the value here differs from the step's, so the tests
    // can tell whether it ran. The personality 10, for example, becomes 50 only if its step does.
    const Column columns[] = {
        {0, "GameDetails", "iden", "'g1'"},
        {0, "GameDetails", "season", "2023"},
        {0, "GameDetails", "plyrDevDisplay", "1"},
        {0, "GameDetails", "versionNum", "31"},
        {4, "GameDetails", "salaryCap", "0"},
        {4, "GameDetails", "quickResignDisplay", "0"},
        {6, "GameDetails", "staffCap", "0"},
        {0, "StaffNew", "iden", "'s1'"},
        {5, "StaffNew", "hofInductYear", "2020"},
        {5, "StaffNew", "hofPoints", "12.5"},
        {5, "StaffNew", "hofUser", "1"},
        {0, "PlayerNew", "iden", "'p1'"},
        {0, "PlayerNew", "morale", "61"},
        {0, "PlayerNew", "chemistry", "7"},
        {0, "PlayerNew", "sznFantasyPoints", "12.5"},
        {15, "PlayerNew", "projDraftScore", "77"},
        {16, "PlayerNew", "seriousInj", "4"},
        {0, "Skill", "iden", "'k1'"},
        {26, "Skill", "personality", "10"},
    };
    std::string error;
    auto db = Database::open(file.string(), &error);
    ASSERT_TRUE(db) << error;
    for (const char* table : {"GameDetails", "StaffNew", "PlayerNew", "Skill"}) {
        std::string names, values;
        for (const Column& c : columns) {
            // The comparison through string_view compares the characters; two const char pointers
            // would compare addresses.
            if (c.table != std::string_view(table) || c.since > version) continue;
            // Takes the column type from the present record class, so each name listed above must
            // still be a field of it; the lookup result is used without a check.
            names += std::string(names.empty() ? "" : ", ") + c.name + " " +
                     columnType(recordTableNamed(table)->named(c.name).kind);
            values += std::string(values.empty() ? "" : ", ") + c.value;
        }
        // Each table gets exactly one row, which lets the checks select without naming a record.
        db->exec("CREATE TABLE " + std::string(table) + " (" + names + "); INSERT INTO " + table +
                 " VALUES (" + values + ")");
    }
    // Migration starts from this number, so it is what makes the file count as an old one.
    db->exec("PRAGMA user_version = " + std::to_string(version));
}

// Gives the first column of the first row as text. The two markers keep a missing row and a NULL
// apart from an empty text.
std::string column(const std::string& sql) {
    Statement stmt(store().db().handle(), sql);
    if (!stmt.step()) return "<no row>";
    if (stmt.columnIsNull(0)) return "<null>";
    return std::string(stmt.columnText(0));
}

TEST_F(SlotsTest, MigrationFromVersion3RunsEveryStep) {
    writeOldFile(slotFile(3), 3);
    // Taken before the slot is opened, so the difference below is the work of opening alone.
    const std::uint64_t commits = committedWrites();
    ASSERT_TRUE(openSaveSlot(3));
    EXPECT_EQ(store().db().pragmaInt("user_version"), 37);
    // A write of the save kept, as a failure's alert later in the load tells.
    EXPECT_EQ(committedWrites(), commits + 1);
    auto details = firstGameDetails();
    ASSERT_TRUE(details);
    // The version 3 file had none of these three columns, so the values come from the migration.
    EXPECT_TRUE(details->salaryCap);
    EXPECT_TRUE(details->quickResignDisplay);
    EXPECT_TRUE(details->staffCap);
    EXPECT_EQ(details->initialSeasonGame, 2022);
    EXPECT_EQ(details->plyrDevDisplay, 1);  // the old flag was on
    EXPECT_EQ(details->season, 2023);       // untouched fields keep their values
    // Joining with || gives NULL if one part is NULL, so this one comparison also shows that each
    // of the added columns has a value.
    EXPECT_EQ(column("SELECT hofInductYear || '/' || hofPoints || '/' || hofUser FROM StaffNew"),
              "0/0.0/0");
    EXPECT_EQ(
        column("SELECT projDraftScore || '/' || seriousInj || '/' || deferRetire FROM PlayerNew"),
        "0/0/0");
    // The file's Skill table had only an iden: the list starts empty and the two ratings start at
    // 50.
    EXPECT_EQ(column("SELECT ALLavgHistory || '/' || personality || '/' || workEthic FROM Skill"),
              "[]/50/50");
    // The counters moved whole.
    EXPECT_EQ(column("SELECT morale || '/' || chemistry || '/' || sznFantasyPoints FROM "
                     "\"PlayerNew+counters\" WHERE _iden = 'p1'"),
              "61/7/12.5");
}

TEST_F(SlotsTest, MigrationFromVersion15RunsOnlyLaterSteps) {
    writeOldFile(slotFile(2), 15);
    ASSERT_TRUE(openSaveSlot(2));
    // The first column came with version 15, so its 77 is kept. The second came with 16 and is
    // filled with 0.
    EXPECT_EQ(column("SELECT projDraftScore || '/' || seriousInj FROM PlayerNew"), "77/0");
    EXPECT_EQ(column("SELECT hofInductYear FROM StaffNew"), "2020");
    auto details = firstGameDetails();
    // The file already held this column with 0. The step that turns it on belongs to an earlier
    // version and must not run again.
    EXPECT_FALSE(details->salaryCap);
    EXPECT_EQ(details->initialSeasonGame, 2022);
    // Version 15 is older than this column, so its step does run.
    EXPECT_EQ(column("SELECT personality FROM Skill"), "50");
}

TEST_F(SlotsTest, MigrationFromVersion30RunsNoStep) {
    writeOldFile(slotFile(2), 30);
    ASSERT_TRUE(openSaveSlot(2));
    // The version number moves up to the present one even where no step has work to do.
    EXPECT_EQ(store().db().pragmaInt("user_version"), 37);
    // The 10 and the 4 are the values the file was written with; a step run by mistake would have
    // replaced them.
    EXPECT_EQ(column("SELECT personality FROM Skill"), "10");
    EXPECT_EQ(column("SELECT seriousInj FROM PlayerNew"), "4");
    EXPECT_FALSE(firstGameDetails()->salaryCap);
    // Indexes declared since the file was written are made when its table is first used.
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::draftSeason) == 0), 1);
    EXPECT_EQ(column("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                     "('PlayerNew.by.draftSeason', 'PlayerNew.by.offered')"),
              "2");
}

// Compaction needs a first number above 100 MiB and a second below half of the first. For 150 MiB
// the half is 75, so 60 passes and 80 does not.
TEST_F(SlotsTest, CompactionRule) {
    constexpr std::uint64_t MiB = 1024 * 1024;
    EXPECT_TRUE(shouldCompact(150 * MiB, 60 * MiB));
    EXPECT_FALSE(shouldCompact(150 * MiB, 80 * MiB));
    // Below the 100 MiB limit the second number no longer matters, however small it is.
    EXPECT_FALSE(shouldCompact(90 * MiB, 1 * MiB));
    EXPECT_FALSE(shouldCompact(100 * MiB, 0));  // exactly 100 MiB is not compacted
    EXPECT_TRUE(shouldCompact(100 * MiB + 1, 0));
    EXPECT_FALSE(shouldCompact(200 * MiB, 100 * MiB));  // exactly one half is not compacted
    EXPECT_TRUE(shouldCompact(200 * MiB, 100 * MiB - 1));
}

TEST_F(SlotsTest, IndexesCoverTheFilteredFields) {
    // The write makes the table and its indexes exist; the query below would have nothing to list
    // without it.
    store().write([&](WriteTx& tx) { tx.add(testRecord("x", 1)); });
    std::string indexes;
    Statement stmt(store().db().handle(),
                   "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'index' AND "
                   "tbl_name = 'TestRecord'");
    ASSERT_TRUE(stmt.step());
    indexes = std::string(stmt.columnText(0));
    EXPECT_NE(indexes.find("TestRecord.by.iden"), std::string::npos);
    EXPECT_NE(indexes.find("TestRecord.by.name"), std::string::npos);
    // The count field declares no index, which shows that indexes follow the declarations and are
    // not made for each column.
    EXPECT_EQ(indexes.find("TestRecord.by.count"), std::string::npos);
}

// ---- files that are not usable saves ----

std::string contents(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, since the result is compared to prove that a file
    // did not change.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A file made with SQLite's own defaults, as another program would.
void rawDatabase(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A failed ASSERT returns only from this helper, not from the test that called it, and it
    // needs a function returning void.
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// One of our saves with a record in it, closed so all of it is in the file.
void ourSave(const std::filesystem::path& file) {
    ASSERT_TRUE(openStoreFile(file));
    store().write([](WriteTx& tx) {
        TestRecord saved = testRecord("saved", 1);
        // A fixed iden in place of a generated one, because the expected messages name the record
        // by it.
        saved.iden = "saved-1";
        tx.add(saved);
    });
    releaseStoreFile(file.string());
}

void overwrite(const std::filesystem::path& file, std::streamoff at, std::size_t bytes) {
    // Opening for input as well as output keeps the existing contents; output alone would empty
    // the file first.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out << std::string(bytes, '\x5a');
}

// A save whose list columns keep values of any type: (iden, ints, doubles) rows, put in before
// the table was declared as the store declares it.
void listsOfAnyType(const std::filesystem::path& file, const std::string& rows) {
    // The table is first made with untyped columns, which keep 7 as a number where a TEXT column
    // would turn it into '7'. The schema text is then rewritten so that the table appears declared
    // with TEXT columns. The doubled quotes are SQL's way of writing a quote inside a quoted text.
    rawDatabase(file, "PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
                          "; CREATE TABLE TestRecord (iden, ints, doubles);"
                          "INSERT INTO TestRecord VALUES " +
                          rows +
                          "; PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                          "'CREATE TABLE TestRecord (iden TEXT NOT NULL DEFAULT '''', ints TEXT "
                          "NOT NULL DEFAULT ''[]'', doubles TEXT NOT NULL DEFAULT ''[]'')' "
                          "WHERE name = 'TestRecord'; PRAGMA writable_schema = OFF");
}

// One row of the table below. The function makes the file at the path it is given, and the state
// is what a look must then report. Where the third value is left out, the message is not compared.
struct FileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    StoreFileState state;
    const char* found = nullptr;  // what the message names, for a damaged save
};

// The cases share one slot, and each relies on the test having removed the file of the case before
// it.
const FileCase kFileCases[] = {
    {"missing", [](const auto&) {}, StoreFileState::Missing},
    {"empty file", [](const auto& f) { std::ofstream{f}; }, StoreFileState::Usable},
    {"older save without an id",
     [](const auto& f) {
         // This file sets no application id and counts as ours, while the customers file further
         // down, which sets none either, does not. The tables in them make the difference.
         rawDatabase(f,
                     "CREATE TABLE GameDetails (iden TEXT NOT NULL DEFAULT ''); PRAGMA "
                     "user_version = 30;");
     },
     StoreFileState::Usable},
    {"not a database", [](const auto& f) { std::ofstream(f) << "this is not a save"; },
     StoreFileState::Damaged},
    {"truncated",
     [](const auto& f) {
         ourSave(f);
         // SQLite's file header takes 100 bytes, so a file of 60 does not even hold that.
         std::filesystem::resize_file(f, 60);
     },
     StoreFileState::Damaged},
    {"first page overwritten",
     [](const auto& f) {
         ourSave(f);
         overwrite(f, 100, 3000);  // the table of tables, past the header
     },
     StoreFileState::Damaged},
    // Values the store never writes where it reads text: a blob, and text that is not UTF-8.
    // A column of numbers is read as a number, whatever it holds.
    {"a blob",
     [](const auto& f) {
         ourSave(f);
         // SQLite stores a blob unchanged whatever the column's type, so the value really arrives
         // in the text column.
         rawDatabase(f, "UPDATE TestRecord SET name = x'01'");
     },
     StoreFileState::Damaged},
    {"a blob among numbers",
     [](const auto& f) {
         ourSave(f);
         rawDatabase(f, "UPDATE TestRecord SET count = x'01'");
     },
     StoreFileState::Damaged,
     "TestRecord.count of record \"saved-1\" holds a value that is neither text nor a number"},
    {"text that is not UTF-8",
     [](const auto& f) {
         ourSave(f);
         // The cast turns the bytes into a text without checking them, so the value has the right
         // type and only its encoding is wrong.
         rawDatabase(f, "UPDATE TestRecord SET texts = CAST(x'5b22c0af225d' AS TEXT)");
     },
     StoreFileState::Damaged},
    // Lists of numbers are known by the record class's fields, whatever the column's type.
    {"a list of whole numbers that does not read",
     [](const auto& f) {
         ourSave(f);
         rawDatabase(f, "UPDATE TestRecord SET ints = '[1,x]'");
     },
     StoreFileState::Damaged,
     "TestRecord.ints of record \"saved-1\" holds \"[1,x]\", which is not a list of whole "
     "numbers"},
    {"a fraction among whole numbers",
     [](const auto& f) {
         ourSave(f);
         // The same list would be accepted in the doubles column; it is refused here because the
         // field holds whole numbers.
         rawDatabase(f, "UPDATE TestRecord SET ints = '[1,2.5]'");
     },
     StoreFileState::Damaged,
     "TestRecord.ints of record \"saved-1\" holds \"[1,2.5]\", which is not a list of whole "
     "numbers"},
    {"a list of numbers that does not read",
     [](const auto& f) {
         ourSave(f);
         rawDatabase(f, "UPDATE TestRecord SET doubles = '[0.5;1]'");
     },
     StoreFileState::Damaged,
     "TestRecord.doubles of record \"saved-1\" holds \"[0.5;1]\", which is not a list of "
     "numbers"},
    {"lists in each form the store reads",
     [](const auto& f) {
         ourSave(f);
         // An empty text stands for no entries, and spaces and exponents are allowed in a list of
         // doubles.
         rawDatabase(f, "UPDATE TestRecord SET ints = '', doubles = '[ -1.5, 2e3,4 ]'");
     },
     StoreFileState::Usable},
    {"numbers kept as numbers where lists are read",
     [](const auto& f) { listsOfAnyType(f, "('a', 7, 2.5)"); }, StoreFileState::Usable},
    {"a fraction kept as a number where whole numbers are read",
     [](const auto& f) { listsOfAnyType(f, "('a', 7, 2.5), ('b', 2.5, 7)"); },
     StoreFileState::Damaged,
     "TestRecord.ints of record \"b\" holds 2.5, which is not a list of whole numbers"},
    // A table made by hand need not refuse a NULL; the store never writes one.
    {"no value where a field is stored",
     [](const auto& f) { listsOfAnyType(f, "('a', '[]', '[]'), ('b', NULL, '[]')"); },
     StoreFileState::Damaged, "TestRecord.ints of record \"b\" holds no value (NULL)"},
    {"another program's file",
     [](const auto& f) {
         rawDatabase(f, "PRAGMA application_id = 1234; CREATE TABLE notes (body TEXT);");
     },
     StoreFileState::Foreign},
    {"tables of another program",
     [](const auto& f) {
         rawDatabase(f, "CREATE TABLE customers (name TEXT); INSERT INTO customers VALUES ('x');");
     },
     StoreFileState::Foreign},
    {"newer version",
     [](const auto& f) {
         ourSave(f);
         // Apart from the version this is one of our files, so the version alone decides the
         // answer.
         rawDatabase(f, "PRAGMA user_version = 99;");
     },
     StoreFileState::Newer},
    {"read-only",
     [](const auto& f) {
         ourSave(f);
         // The contents stay those of a usable save; only the missing write permission sets this
         // case apart.
         std::filesystem::permissions(
             f, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
     },
     StoreFileState::ReadOnly},
    {"unreadable",
     [](const auto& f) {
         ourSave(f);
         std::filesystem::permissions(f, std::filesystem::perms::none);
     },
     StoreFileState::Unreadable},
};

TEST_F(SlotsTest, EachKindOfFileIsToldApartAndOnlyOursOrDamagedOnesAreChanged) {
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = slotFile(2);
        c.make(file);
        const bool exists = std::filesystem::exists(file);
        // Kept to compare byte for byte after the look, the attempts to open and the attempt to
        // remove.
        const std::string before = exists ? contents(file) : "";
        const StoreOpenResult look = inspectStoreFile(file);
        EXPECT_EQ(look.state, c.state);
        if (c.found) {
            EXPECT_EQ(look.message, std::string("The save file is damaged (") + c.found + ").");
        }
        // With this option a missing file is reported and not created, so the state must match
        // that of the plain look.
        EXPECT_EQ(openSaveSlot(2, WhenMissing::Report).state, c.state);
        EXPECT_EQ(std::filesystem::exists(file), exists);  // a look creates nothing

        if (c.state == StoreFileState::Usable || c.state == StoreFileState::Missing) {
            // By default a missing file is created, so from here the Missing case goes on like a
            // usable one.
            ASSERT_TRUE(openSaveSlot(2));
            EXPECT_EQ(store().db().pragmaInt("application_id"), kStoreApplicationId);
            EXPECT_NO_THROW(store().fetch<TestRecord>());  // what the look lets through reads
        } else {
            StoreOpenResult opened = openSaveSlot(2);
            EXPECT_FALSE(opened.ok);
            EXPECT_EQ(opened.state, c.state);
            EXPECT_FALSE(opened.message.empty());
            // A refused file must not become the selected store, or later reads and writes would
            // go to it.
            EXPECT_NE(selectedStoreFile(), file.string());
        }
        // Leaves Usable, Missing and Damaged as removable. Removing a file that does not exist
        // therefore succeeds, and a damaged save can be cleared to free its slot.
        const bool removable =
            c.state != StoreFileState::Foreign && c.state != StoreFileState::Newer &&
            c.state != StoreFileState::ReadOnly && c.state != StoreFileState::Unreadable;
        EXPECT_EQ(removeStoreFile(file).ok, removable);
        if (removable) {
            EXPECT_FALSE(std::filesystem::exists(file));
        } else {
            EXPECT_EQ(contents(file), before);
            // SQLite can create these files beside a database merely by opening it, so their
            // absence shows that nothing was left next to a file that is not ours to change.
            for (const char* companion : {"-wal", "-shm", "-journal"})
                EXPECT_FALSE(std::filesystem::exists(file.string() + companion)) << companion;
            // The store has refused to remove this file, so the test does it, and the next case
            // finds the slot empty.
            std::filesystem::permissions(file, std::filesystem::perms::owner_all);
            std::filesystem::remove(file);
        }
    }
}

// A value of another kind than its field's, put there by hand; what it is follows the kind.
std::string otherKindFor(FieldKind kind) {
    // Each value has to survive the column's own conversion. A text such as '7' would become the
    // number 7 in a number column and prove nothing.
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Bool:
            return "2.5";  // a fraction where a whole number is stored
        case FieldKind::Double:
        case FieldKind::Date:
            return "'half'";
        case FieldKind::IntList:
            return "'[[1],[2]]'";  // a list of lists
        case FieldKind::DoubleList:
            // The text begins as a good list, so a reader that stops at the closing bracket would
            // miss what follows.
            return "'[0.5]x'";
        default:
            // A text column turns a number into text: a blob is the other kind it keeps.
            return "x'00'";
    }
}

TEST_F(SlotsTest, EveryStoredFieldRefusesAValueOfAnotherKind) {
    const std::filesystem::path file = slotFile(2);
    // Starts from a new save each time, makes one change by hand and expects the message to
    // contain the given place. The file is removed at the end so that the next call does not meet
    // the damage of this one.
    const auto damagedAt = [&](const std::string& sql, const std::string& found) {
        ourSave(file);
        rawDatabase(file, sql);
        const StoreOpenResult look = inspectStoreFile(file);
        EXPECT_EQ(look.state, StoreFileState::Damaged);
        EXPECT_NE(look.message.find(found), std::string::npos) << look.message;
        ASSERT_TRUE(removeStoreFile(file));
    };
    // Goes through the fields the record class declares, so a field added to it later is covered
    // without a change here.
    for (const auto& field : tableOf<TestRecord>().fields()) {
        // Fields that are not columns have no value in this table to update. The iden is left
        // alone because the messages name the record by it.
        if (!field->isColumn() || field->name == "iden") continue;
        SCOPED_TRACE(field->name);
        damagedAt(
            "UPDATE TestRecord SET " + quoteName(field->name) + " = " + otherKindFor(field->kind),
            "(TestRecord." + field->name + " of record \"saved-1\" holds ");
    }
    // A list's own table: its entries' places are whole numbers.
    damagedAt(
        "INSERT INTO \"TestRecord.children\" VALUES ('saved-1', 'first', 'c1')",
        "(TestRecord.children of record \"saved-1\" holds \"first\", which is not a whole number)");
}

TEST_F(SlotsTest, FieldRulesAreLookedAtInTheSamePass) {
    // Static, so the names outlive the rules that refer to them.
    static constexpr std::string_view names[] = {"saved", "kept"};
    // The bounds belong to the range: 9 would pass the first rule and 10 does not. In the second,
    // fewest and most are both 3, so the list must have exactly three entries.
    const FieldRule rules[] = {
        {.record = "TestRecord", .field = "count", .low = 0, .high = 9},
        {.record = "TestRecord", .field = "ints", .low = 0, .high = 255, .fewest = 3, .most = 3},
        {.record = "TestRecord", .field = "name", .keys = names, .keysName = "a name kept"},
    };
    struct Case {
        const char* sql;
        const char* found;
    };
    // The saved record starts with an empty ints list, which already breaks the second rule. Each
    // case therefore sets the list first, and a null second value means that nothing should be
    // found.
    const Case cases[] = {
        {"UPDATE TestRecord SET ints = '[1,2,3]'", nullptr},
        {"UPDATE TestRecord SET ints = '[1,2,3]', count = 10",
         "count of record \"saved-1\" holds 10, which is outside 0 ... 9"},
        {"UPDATE TestRecord SET ints = '[1,2]'",
         "ints of record \"saved-1\" holds \"[1,2]\", which has 2 entries, not 3"},
        {"UPDATE TestRecord SET ints = '[1,256,3]'",
         "ints of record \"saved-1\" holds \"[1,256,3]\", whose entry 256 is outside 0 ... 255"},
        {"UPDATE TestRecord SET ints = '[1,2,3]', name = 'lost'",
         "name of record \"saved-1\" holds \"lost\", which is not a name kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        ourSave(slotFile(2));
        rawDatabase(slotFile(2), c.sql);
        const auto db = Database::openForReading(slotFile(2).string());
        // The rules are passed in directly, so the empty set that the fixture puts in has no
        // effect here.
        const std::optional<std::string> found = findForeignValue(*db, rules);
        if (c.found) {
            EXPECT_EQ(found, std::string("TestRecord.") + c.found);
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
        ASSERT_TRUE(removeStoreFile(slotFile(2)));
    }
}

TEST_F(SlotsTest, ASaveHoldsEveryTableAndColumnOfItsVersion) {
    ASSERT_TRUE(openSaveSlot(2));
    // Using a record class for the first time makes its tables. TestChild is left out on purpose,
    // and the check below finds its table missing.
    store().count<TestRecord>();
    store().count<GameDetails>();
    store().count<PlayerNew>();
    releaseStoreFile(slotFile(2).string());
    // Opens the file anew on each call, so it sees the tables and columns dropped since the last
    // one.
    const auto missing = [](const RecordTableBase& record, std::int64_t version) {
        return findMissingColumn(*Database::openForReading(slotFile(2).string()), record, version);
    };
    const RecordTableBase* whole[] = {&tableOf<TestRecord>(), &tableOf<GameDetails>(),
                                      &tableOf<PlayerNew>()};
    for (const RecordTableBase* record : whole)
        EXPECT_EQ(missing(*record, kStoreSchemaVersion), std::nullopt) << record->name();
    EXPECT_EQ(missing(tableOf<TestChild>(), kStoreSchemaVersion),
              "TestChild: the table is missing");

    rawDatabase(slotFile(2), "DROP TABLE \"TestRecord.children\"");
    // The table of a list is required of a file of version 3 as well; no migration step is
    // expected to bring it.
    EXPECT_EQ(missing(tableOf<TestRecord>(), 3), "TestRecord.children: the table is missing");
    rawDatabase(slotFile(2),
                "ALTER TABLE TestRecord DROP COLUMN ratio; ALTER TABLE GameDetails DROP COLUMN "
                "salaryCap; DROP TABLE \"PlayerNew+counters\"");
    // The list's table is still missing too, but only the first finding is returned, and the
    // record's own columns come before its lists.
    EXPECT_EQ(missing(tableOf<TestRecord>(), kStoreSchemaVersion),
              "TestRecord.ratio: the column is missing");
    // A file of an older version: what its migration adds, and counters kept with the record.
    EXPECT_EQ(missing(tableOf<GameDetails>(), kStoreSchemaVersion),
              "GameDetails.salaryCap: the column is missing");
    // Version 3 is older than this column, which the migration will add, so its absence is no
    // damage there.
    EXPECT_EQ(missing(tableOf<GameDetails>(), 3), std::nullopt);
    EXPECT_EQ(missing(tableOf<PlayerNew>(), kStoreSchemaVersion),
              "PlayerNew+counters: the table is missing");
    // One version back the counters were still columns of the player's own table, so no separate
    // table is asked for.
    EXPECT_EQ(missing(tableOf<PlayerNew>(), kStoreSchemaVersion - 1), std::nullopt);
}

TEST_F(SlotsTest, AFileIsLookedAtOnceUntilItChanges) {
    int looks = 0;
    // Takes the place of the fixture's rule and counts its calls; each call stands for one full
    // look at the file.
    const auto counted = saveValueRules.replaceFor([&looks](Database&) {
        ++looks;
        return std::optional<std::string>();
    });
    const std::filesystem::path file = slotFile(2);
    ourSave(file);
    EXPECT_TRUE(inspectStoreFile(file));
    EXPECT_TRUE(inspectStoreFile(file));
    ASSERT_TRUE(openSaveSlot(2));  // the slot screen's look is not made again
    store().count<TestRecord>();   // nor once the file is read, with its log made
    EXPECT_TRUE(inspectStoreFile(file));
    EXPECT_EQ(looks, 1);
    // The new record goes into the write-ahead log while the main file may stay the same, so the
    // check for a change must take in the log too.
    store().write([](WriteTx& tx) { tx.add(testRecord("more", 2)); });
    EXPECT_TRUE(inspectStoreFile(file));  // changed in its log
    EXPECT_EQ(looks, 2);
    releaseStoreFile(file.string());  // the log copied into the file
    EXPECT_TRUE(inspectStoreFile(file));
    // Closing the store rewrites the main file, which counts as a change although the records are
    // the same. That makes three looks: the first, after the write and after the close.
    EXPECT_EQ(looks, 3);
    // A file changed by hand: the verdict found then is kept in its turn.
    rawDatabase(file, "UPDATE TestRecord SET count = 'many'");
    EXPECT_EQ(inspectStoreFile(file).state, StoreFileState::Damaged);
    EXPECT_EQ(inspectStoreFile(file).state, StoreFileState::Damaged);
    // Changing the permissions touches the file but not its contents, and the verdict must still
    // be Damaged.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(inspectStoreFile(file).state, StoreFileState::Damaged);
}

TEST(Utf8Test, WellFormedTextOnly) {
    // The bytes are a C string, so a case cannot contain a zero byte: the text would end there.
    struct Case {
        const char* bytes;
        bool utf8;
    };
    // The longer texts put ASCII before the part that matters. In one, nine good letters come
    // before a bad byte, so a check that stopped after the first eight bytes would pass it.
    const Case cases[] = {
        {"", true},
        {"plain ASCII past eight bytes", true},
        {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x88 \xf4\x8f\xbf\xbf", true},  // up to U+10FFFF
        {"ninebytes\x80", false},  // a lone continuation
        {"\xc0\xaf", false},       // overlong
        {"\xe0\x80\xaf", false},
        {"\xf0\x80\x80\xaf", false},
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xe2\x82", false},  // cut short
        {"\xe2\x28\xac", false},
        {"\xff", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST_F(SlotsTest, RemovingASaveTakesItsLogAndSharedMemoryAndDeselectsIt) {
    ASSERT_TRUE(openSaveSlot(3));
    // Leaves a record in the store and a log beside the file, both of which the removal has to
    // take away.
    store().write([](WriteTx& tx) { tx.add(testRecord("open", 1)); });
    const std::string file = slotFile(3).string();
    ASSERT_TRUE(std::filesystem::exists(file + "-wal"));  // the connection is still open
    // The store still has the file open and selected at this point, so the removal must deal with
    // its own connection as well as the files.
    ASSERT_TRUE(removeStoreFile(slotFile(3)));
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(file + suffix)) << suffix;
    // An empty path means that no store file is selected.
    EXPECT_EQ(selectedStoreFile(), "");
    ASSERT_TRUE(openSaveSlot(3));
    // The slot starts again from nothing; the record written before the removal must not come back
    // through an old log.
    EXPECT_EQ(store().count<TestRecord>(), 0);
}

TEST_F(SlotsTest, AConnectionLeftOnARemovedFileLeavesTheNextFileOfItsNameAlone) {
    // SQLite checkpoints and deletes the log by name when its last connection to a file
    // closes, unless it sees the file has moved; the file layer under it must pass that on.
    const std::string file = slotFile(3).string();
    std::string error;
    auto db = Database::open(file, &error);
    ASSERT_TRUE(db) << error;
    db->exec("CREATE TABLE t (x); INSERT INTO t VALUES (1)");
    // Deletes the file without the store's help, while the connection above stays open on it.
    std::filesystem::remove(file);
    int moved = 0;
    // Asks the file layer whether the file has been moved or deleted since it was opened. The call
    // succeeding is not enough: the answer arrives in the variable and must be 1.
    ASSERT_EQ(sqlite3_file_control(db->handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved),
              SQLITE_OK);
    EXPECT_EQ(moved, 1);
}

TEST_F(SlotsTest, NewFilesCarryOurIdAndOlderSavesAreStampedWhenOpened) {
    // A slot with no file: it is created here and must carry the id from the start.
    ASSERT_TRUE(openSaveSlot(3));
    EXPECT_EQ(store().db().pragmaInt("application_id"), kStoreApplicationId);
    // The old file goes into another slot, so its id is checked on a file that already held tables
    // and not on the one just created.
    writeOldFile(slotFile(2), 30);
    ASSERT_TRUE(openSaveSlot(2));
    EXPECT_EQ(store().db().pragmaInt("application_id"), kStoreApplicationId);
}

}  // namespace
}  // namespace ostrel
