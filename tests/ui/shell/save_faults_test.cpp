// The faults a hand may leave in a save, one a copy of a built league or of a save the previous
// version wrote, each opened as the player opens it: from the slot screen. A copy the game
// cannot use is shown as damaged (or, when only its migration finds the fault, as made by an
// older version that cannot be opened), naming what it found; it is not loaded and is left byte
// for byte as it was. A copy it can use loads and plays a week, and keeps what the player put in
// it. The program never stops or freezes on any of them. The rows of a kind of value and of a
// field rule are made from the record classes' fields and the rules' table, so a field or rule
// added later has its row.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "built_save.h"
#include "league/save_games.h"
#include "records/field_rules.h"
#include "records/game.h"
#include "records/game_details.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "season/season_runner.h"
#include "shell_fixture.h"
#include "store/slots.h"
#include "store/store.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/label.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::testing {
namespace {

// The save a fault is made in: a built league of this version, or the previous version's.
enum class Base { Built, Schema36 };

struct Fault {
    std::string what;
    std::vector<std::string> sql;  // each run on its own connection: a schema change first
    // What the refused save's message says, within "The save file is damaged (...)." (or the
    // older version's sentence); empty when the game takes the change and plays on.
    std::string found;
    Base base = Base::Built;
    StoreFileState state = StoreFileState::Damaged;
    // For an edit the game takes: a query of the player's values, and what it still reads once
    // a week is played.
    std::pair<std::string, std::string> kept = {};
};

// An edit the game takes, whose values of the player's it keeps.
Fault keeping(std::string what, std::vector<std::string> sql,
              std::pair<std::string, std::string> kept, Base base = Base::Built) {
    return {std::move(what), std::move(sql), "", base, StoreFileState::Damaged, std::move(kept)};
}

// What the slot says of a save it refuses, and how its message starts.
std::pair<std::string, std::string> refusal(StoreFileState state) {
    if (state == StoreFileState::Older)
        return {"MADE BY AN OLDER VERSION",
                "The save file was made by an older version that cannot be opened ("};
    return {"DAMAGED SAVE", "The save file is damaged ("};
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The first record of a class, for a fault to go in: its table (the counters' for a counter),
// the condition that picks it, and the message's start for the field.
struct Target {
    std::string table, where, field;
};
Target firstRecord(const std::filesystem::path& file, const RecordTableBase& record,
                   const FieldInfo& field) {
    const std::string iden = firstIden(file, record.name());
    const bool counter = field.counter;
    return {quoteName(counter ? record.countersName() : record.name()),
            std::string(counter ? "\"_iden\"" : "iden") + " = '" + iden + "'",
            record.name() + "." + field.name + " of record " + quoted(iden) + " holds "};
}

std::string update(const Target& t, const std::string& field, const std::string& value) {
    return "UPDATE " + t.table + " SET " + quoteName(field) + " = " + value + " WHERE " + t.where;
}

// A value of another kind than the field's, and what the message says of it.
std::pair<std::string, std::string> otherKind(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Bool:
            return {"2.5", "2.5, which is not a whole number"};
        case FieldKind::Double:
        case FieldKind::Date:
            return {"'half'", "\"half\", which is not a number"};
        case FieldKind::IntList:
            return {"'[[1],[2]]'", "\"[[1],[2]]\", which is not a list of whole numbers"};
        case FieldKind::DoubleList:
            return {"'[0.5]x'", "\"[0.5]x\", which is not a list of numbers"};
        default:
            // A text column turns a number into text: a blob is the other kind it keeps.
            return {"x'00'", "a value that is neither text nor a number"};
    }
}

// One row for each kind of field of these classes: its first field of that kind.
void addKindFaults(std::vector<Fault>& faults, const std::filesystem::path& file) {
    const RecordTableBase* classes[] = {&tableOf<GameDetails>(), &tableOf<TeamNew>(),
                                        &tableOf<PlayerNew>(), &tableOf<StaffNew>()};
    for (const RecordTableBase* record : classes) {
        std::vector<FieldKind> done;
        for (const auto& field : record->fields()) {
            if (!field->isColumn() || field->name == "iden" ||
                std::find(done.begin(), done.end(), field->kind) != done.end())
                continue;
            done.push_back(field->kind);
            const Target t = firstRecord(file, *record, *field);
            const auto [value, said] = otherKind(field->kind);
            faults.push_back({record->name() + "." + field->name + " of another kind",
                              {update(t, field->name, value)},
                              t.field + said});
        }
    }
}

// The rules opened from the slot screen, a row each: those of the colours, the calendar, the
// keys, and the fields the roster import and the editors' forms read. Every rule's breach, these
// among them, is found on a small file of its class in tests/records/field_rule_breaches_test.cpp:
// a copy of a built league for each of the hundreds of rules would cost minutes.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> kSlotScreenRules[] = {
    {"TeamNew", "color"},
    {"GameDetails", "season initialSeasonGame week preSeasonWeek seasonLength seasonProgressStage "
                    "draftPickIndex weeklyStepSeason weeklyStepWeek weeklyStepsDone "
                    "driverStepSeason driverStepWeek driverStepStage driverStepsDone"},
    {"PlayerNew", "age teamNum length salary guarantee eSalary eGuarantee eLength draftNum "
                  "position basePosition"},
    {"Skill", "potential growthType playerPosition discipline greed loyalty ambition "
              "intelligence vision decisions burst speed power agility stamina jumping "
              "injuryProne ballSecurity ballStrip skillMove sPassAcc mPassAcc dPassAcc throwOnRun "
              "catching routeRun releaseLine trucking elusiveness passBlock rushBlock tackle "
              "blockShedding manCover zoneCover kickAccuracy"},
    {"StaffNew", "age length salary guarantee eSalary eGuarantee eLength curRatingOVR role "
                 "prevRole offStyle defStyle"},
    {"StaffSkill", "potential growthType staffRole greed loyalty ambition motivation management "
                   "discipline playcalling playDesign quarterbacks rushing receivers blocking "
                   "passRush coverage kicking reInjuryRisk injPrevent rehabMuscle rehabBone "
                   "HCcoach OCcoach DCcoach STcoach Hscout Oscout Dscout Hphysio Aphysio "
                   "HCcoachDev HCcoachMatch OCcoachDev OCcoachMatch DCcoachDev DCcoachMatch "
                   "STcoachDev STcoachMatch HscoutEval HscoutDiamond OscoutEval OscoutDiamond "
                   "DscoutEval DscoutDiamond HphysioRehab HphysioPrev AphysioRehab AphysioPrev"},
};
// clang-format on

bool openedFromTheSlotScreen(const FieldRule& rule) {
    for (const auto& [record, fields] : kSlotScreenRules) {
        if (record != rule.record) continue;
        for (std::size_t at = 0; at < fields.size();) {
            const std::size_t end = std::min(fields.find(' ', at), fields.size());
            if (fields.substr(at, end - at) == rule.field) return true;
            at = end + 1;
        }
    }
    return false;
}

// One row for each of those rules: a value just past it.
void addRuleFaults(std::vector<Fault>& faults, const std::filesystem::path& file) {
    for (const FieldRule& rule : fieldRules()) {
        if (!openedFromTheSlotScreen(rule)) continue;
        const RecordTableBase* record = recordTableNamed(rule.record);
        ASSERT_TRUE(record) << rule.record;
        const FieldInfo& field = record->named(rule.field);
        // A class a new league holds no record of has no value to break.
        if (firstIden(file, record->name()).empty()) continue;
        const Target t = firstRecord(file, *record, field);
        const std::string name = std::string(rule.record) + "." + std::string(rule.field);
        if (!rule.keys.empty()) {
            faults.push_back({name + " not a key",
                              {update(t, field.name, "'Nobody'")},
                              t.field + "\"Nobody\", " + *ruleBreach(rule, "Nobody")});
            continue;
        }
        const bool aboveHigh = rule.high != FieldRule{}.high;
        const Int past = aboveHigh ? rule.high + 1 : rule.low - 1;
        if (field.kind == FieldKind::Int) {
            faults.push_back({name + " out of range",
                              {update(t, field.name, std::to_string(past))},
                              t.field + std::to_string(past) + ", " + *ruleBreach(rule, past)});
            continue;
        }
        // A list one entry short of its fewest, or one past its most, else with an entry past
        // its range.
        std::vector<Int> entries;
        const Int inRange = std::max<Int>(rule.low, std::min<Int>(0, rule.high));
        if (rule.fewest > 0)
            entries.assign(rule.fewest - 1, inRange);
        else if (rule.most != FieldRule{}.most)
            entries.assign(rule.most + 1, inRange);
        else
            entries.assign(1, past);
        const std::string list = encodeList(entries);
        faults.push_back({name + " list",
                          {update(t, field.name, "'" + list + "'")},
                          t.field + quotedValue(list) + ", " + *ruleBreach(rule, entries)});
    }
}

// SQL that changes the statement of a table (or index) as SQLite keeps it, `from` to `to`, as a
// hand does that edits the schema itself: the rows are left as they are.
std::string respelled(const std::string& name, const std::string& from, const std::string& to) {
    const auto literal = [](const std::string& text) {
        std::string out = "'";
        for (char c : text) out += c == '\'' ? "''" : std::string(1, c);
        return out + "'";
    };
    return "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, " +
           literal(from) + ", " + literal(to) + ") WHERE name = " + literal(name) +
           "; PRAGMA writable_schema = OFF";
}

// SQL that lets a column hold NULL, as a tool that rebuilds a table may leave it.
std::string allowNull(const std::string& table, const std::string& column, const char* type) {
    const std::string declared = "\"" + column + "\" " + type;
    return respelled(table, declared + " NOT NULL", declared);
}

// SQL that leaves a NULL where the game declares NOT NULL, as damage would: the declaration is
// lifted for the update and put back.
std::vector<std::string> nullIn(const std::string& table, const std::string& column,
                                const char* type, const std::string& where = "") {
    const std::string declared = "\"" + column + "\" " + type;
    return {allowNull(table, column, type),
            "UPDATE " + table + " SET " + column + " = NULL" + where,
            respelled(table, declared, declared + " NOT NULL")};
}

// What a query of one text parameter reads from a file: the first column of each row.
std::vector<std::string> readTexts(const std::filesystem::path& file, const char* sql,
                                   const std::string& parameter) {
    std::vector<std::string> texts;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return texts;
}

// How many rows a table of a file holds, as text.
std::string rowCount(const std::filesystem::path& file, const std::string& table) {
    const std::vector<std::string> count =
        readTexts(file, ("SELECT count(*) FROM " + quoteName(table)).c_str(), "");
    return count.empty() ? "" : count.front();
}

// SQL that makes a table of the file again from its statement changed by `change`, its rows and
// indexes kept, as a hand does that gives it another key or form.
std::string remade(const std::filesystem::path& file, const std::string& table,
                   const std::function<std::string(std::string)>& change) {
    const std::vector<std::string> statements = readTexts(
        file,
        "SELECT sql FROM sqlite_master WHERE tbl_name = ?1 AND type IN ('table', 'index') AND "
        "sql NOT NULL ORDER BY type = 'index', rowid",
        table);
    std::string columns;
    for (const std::string& column :
         readTexts(file, "SELECT name FROM pragma_table_info(?1)", table))
        columns += (columns.empty() ? "" : ", ") + quoteName(column);
    if (statements.empty()) return "SELECT no_such_table";
    const std::string name = quoteName(table);
    std::string sql = "CREATE TEMP TABLE kept AS SELECT * FROM " + name + "; DROP TABLE " + name +
                      "; " + change(statements.front()) + "; INSERT INTO " + name + " (" + columns +
                      ") SELECT * FROM kept; DROP TABLE kept";
    for (std::size_t i = 1; i < statements.size(); ++i) sql += "; " + statements[i];
    return sql;
}

// A change of a table's statement: `from` (which must be there) replaced by `to`.
std::function<std::string(std::string)> replacing(std::string from, std::string to) {
    return [from = std::move(from), to = std::move(to)](std::string sql) {
        const std::size_t at = sql.find(from);
        return at == std::string::npos ? "SELECT not_found" : sql.replace(at, from.size(), to);
    };
}

// A change that adds to the end of a table's statement (its options).
std::function<std::string(std::string)> ending(std::string with) {
    return [with = std::move(with)](std::string sql) { return sql + with; };
}

// A change that adds a column's definition after the table's last.
std::function<std::string(std::string)> withColumn(std::string definition) {
    return [definition = std::move(definition)](std::string sql) {
        return sql.insert(sql.rfind(')'), ", " + definition);
    };
}

// A change that keys a table by its iden and keeps its rows WITHOUT ROWID.
std::string keyedWithoutRowid(std::string sql) {
    return replacing("\"iden\" TEXT NOT NULL DEFAULT ''",
                     "\"iden\" TEXT NOT NULL DEFAULT '' PRIMARY KEY")(std::move(sql)) +
           " WITHOUT ROWID";
}

// A whole number that overflows once the season's second week is reached, as the hand
// wrote it: a write that reaches it is refused.
const std::string kOverflowFromWeek2 =
    "CASE WHEN week >= 2 THEN abs(-9223372036854775807 - 1) ELSE 1 END";

using SaveFaults = SlotScreenTest;

TEST_F(SaveFaults, AFaultyCopyIsDamagedAndLeftAsItIsAnEditTheGameTakesPlaysAWeek) {
    const std::filesystem::path file = slotFile(3);
    const std::string club = putBuiltSave(3);
    const auto iden = [&](const char* table) { return quoted(firstIden(file, table)); };
    const std::string details = "GameDetails.season of record " + iden("GameDetails") + " holds ";
    const std::string week = "GameDetails.week of record " + iden("GameDetails") + " holds ";
    const std::string firstClub = firstIden(file, "TeamNew");
    const std::string team = "TeamNew.name of record " + quoted(firstClub) + " holds ";
    // The first player on a club, and the first fixture that is no bye.
    const std::string player =
        "(SELECT iden FROM PlayerNew WHERE team <> 'Free Agent' AND team "
        "<> 'Rookie' AND team <> 'Retired' ORDER BY rowid LIMIT 1)";
    const std::string fixture =
        "(SELECT iden FROM GameNew WHERE teamAway <> 'Bye' ORDER BY rowid LIMIT 1)";
    const std::filesystem::path schema36 =
        std::filesystem::path(OSTREL_TEST_FIXTURES) / "schema36-week2.sqlite";
    const std::string olderPlayer = quoted(firstIden(schema36, "PlayerNew"));

    std::vector<Fault> faults = {
        // The season a new game's save keeps at 0 until it is built, in forms that read as 0.
        {"season as a word",
         {"UPDATE GameDetails SET season = 'twenty'"},
         details + "\"twenty\", which is not a whole number"},
        {"season as a blob",
         {"UPDATE GameDetails SET season = CAST('2026' AS BLOB)"},
         details + "a value that is neither text nor a number"},
        {"season as NULL", nullIn("GameDetails", "season", "INTEGER"), details + "no value (NULL)"},
        {"season 0 in a built league",
         {"UPDATE GameDetails SET season = 0"},
         details + "0, in a save whose league is built"},
        {"season 2^62",
         {"UPDATE GameDetails SET season = 4611686018427387904"},
         details + "4611686018427387904, which is outside 0 ... 2500"},
        {"a season before any league's first",
         {"UPDATE GameDetails SET season = 1066"},
         details + "1066, which is outside the reach of a league first played in 2026"},
        {"GameDetails emptied",
         {"DELETE FROM GameDetails"},
         "GameDetails holds no record, in a save whose league is built"},
        {"week -5", {"UPDATE GameDetails SET week = -5"}, week + "-5, which is outside 0 ... 23"},
        {"week 19 with no wildcard round",
         {"UPDATE GameDetails SET week = 19"},
         week + "19, but 0 games are stored of week 19 of season 2026, not 6"},
        {"week 0 with no stage of the off-season",
         {"UPDATE GameDetails SET week = 0"},
         "GameDetails.preSeasonWeek of record " + iden("GameDetails") +
             " holds 0, which is no stage of the off-season (week 0)"},
        // Colours, as the club pages read them.
        {"seven one-number colour lists",
         {"UPDATE TeamNew SET color = '[[1],[2],[3],[4],[5],[6],[7]]' WHERE iden = '" + firstClub +
          "'"},
         "TeamNew.color of record " + quoted(firstClub) +
             " holds \"[[1],[2],[3],[4],[5],[6]...\", which is not a list of whole numbers"},
        // The clubs every week follows.
        {"a fixture naming a club not stored",
         {"UPDATE GameNew SET teamHome = 'XYZ' WHERE iden = " + fixture},
         "\"XYZ\", which names no stored club"},
        {"a club row deleted",
         {"DELETE FROM TeamNew WHERE iden = '" + firstClub + "'"},
         ", which names no stored club"},
        {"a club row doubled",
         {"CREATE TEMP TABLE copy AS SELECT * FROM TeamNew WHERE iden = '" + firstClub +
          "'; UPDATE copy SET iden = 'double'; INSERT INTO TeamNew SELECT * FROM copy"},
         "TeamNew.name of record \"double\" holds"},
        {"a club of no league",
         {"UPDATE TeamNew SET name = 'ORK' WHERE iden = '" + firstClub + "'"},
         team + "\"ORK\", which is not a club of the league"},
        {"a club in another division",
         {"UPDATE TeamNew SET division = 'N West' WHERE iden = '" + firstClub + "'"},
         "TeamNew.division of record " + quoted(firstClub) + " holds \"N West\", which is not "},
        {"a rating pointing nowhere",
         {"UPDATE TeamNew SET rating = 'nowhere' WHERE iden = '" + firstClub + "'"},
         "TeamNew.rating of record " + quoted(firstClub) +
             " holds \"nowhere\", which names no stored TeamRating"},
        {"no rating",
         {"UPDATE TeamNew SET rating = '' WHERE iden = '" + firstClub + "'"},
         "TeamNew.rating of record " + quoted(firstClub) +
             " holds \"\", which names no stored TeamRating"},
        {"a playbook pointing nowhere",
         {"UPDATE PlayerNew SET playbook = 'nowhere' WHERE iden = " + player},
         "holds \"nowhere\", which names no stored Playbook"},
        {"the GM at a club not stored",
         {"UPDATE GenMan SET team = 'XYZ'"},
         "GenMan.team of record " + iden("GenMan") + " holds \"XYZ\", which names no stored club"},
        {"a player at a club not stored",
         {"UPDATE PlayerNew SET team = 'XYZ' WHERE iden = " + player},
         "holds \"XYZ\", which names no stored club"},
        {"a player on a club without the season's sheet",
         {"DELETE FROM Skill WHERE season = 2026 AND playerIden = " + player},
         "the club of a player with no Skill sheet of 2026"},
        {"a coach on a club without the season's sheet",
         {"DELETE FROM StaffSkill WHERE season = 2026 AND staffIden = (SELECT iden FROM StaffNew "
          "WHERE team = '" +
          club + "' ORDER BY rowid LIMIT 1)"},
         "the club of a staff member with no StaffSkill sheet of 2026"},
        {"a club without the season's record",
         {"DELETE FROM SeasonRecord WHERE season = 2026 AND teamName = (SELECT name FROM TeamNew "
          "WHERE iden = '" +
          firstClub + "')"},
         "a club with no SeasonRecord of 2026 in its division"},
        {"a NULL position", nullIn("PlayerNew", "position", "TEXT", " WHERE iden = " + player),
         "holds no value (NULL)"},
        // Tables and columns every built save holds.
        {"no GenMan table", {"DROP TABLE GenMan"}, "GenMan: the table is missing"},
        {"no list of a player's sheets",
         {"DROP TABLE \"PlayerNew.skill\""},
         "PlayerNew.skill: the table is missing"},
        {"no column of a field",
         {"ALTER TABLE StaffNew DROP COLUMN eSalary"},
         "StaffNew.eSalary: the column is missing"},
        // A save of an older schema is looked at as that version's, before its migration runs.
        {"a save of version 30 with a role no table knows",
         {"UPDATE StaffNew SET role = 'head coach' WHERE iden = (SELECT iden FROM StaffNew ORDER "
          "BY rowid LIMIT 1)",
          asAnOlderVersion(30)},
         "holds \"head coach\", which is not a staff role"},
        // What acts on the game's writes: only what the game made.
        {"a trigger that aborts a write",
         {"CREATE TRIGGER stopper BEFORE UPDATE ON GameDetails BEGIN SELECT RAISE(ABORT, 'no'); "
          "END"},
         "GameDetails holds the trigger \"stopper\", which the game did not make"},
        {"a trigger that deletes players",
         {"CREATE TRIGGER thief AFTER UPDATE ON GameNew BEGIN DELETE FROM PlayerNew; END"},
         "GameNew holds the trigger \"thief\", which the game did not make"},
        {"a unique index of another's",
         {"CREATE UNIQUE INDEX \"PlayerNew.by.forename\" ON PlayerNew (forename, surname, iden)"},
         "PlayerNew holds the index \"PlayerNew.by.forename\", which the game did not make"},
        // The game's own tables reshaped by hand: each would refuse some write of a week, a
        // pick or a signing, so the save is refused at its slot.
        {"a CHECK that overflows from week 2, added with its column",
         {"ALTER TABLE GameDetails ADD COLUMN zz INTEGER CHECK(" + kOverflowFromWeek2 + ")"},
         "GameDetails.zz: a CHECK constraint, which the game does not write"},
        {"a VIRTUAL generated column that overflows from week 2",
         {"ALTER TABLE GameDetails ADD COLUMN zz INTEGER AS (" + kOverflowFromWeek2 + ") VIRTUAL"},
         "GameDetails.zz: a generated column (VIRTUAL), which the game does not make"},
        {"a STORED generated column that overflows from week 2",
         {remade(file, "GameDetails",
                 withColumn("zz INTEGER AS (" + kOverflowFromWeek2 + ") STORED"))},
         "GameDetails.zz: a generated column (STORED), which the game does not make"},
        {"the counters' table made again STRICT",
         {remade(file, "PlayerNew+counters",
                 [](std::string sql) {
                     return replacing("\"sznFantasyPoints\" REAL",
                                      "\"sznFantasyPoints\" INTEGER")(sql) +
                            ", STRICT";
                 })},
         "PlayerNew+counters: made STRICT, which the game does not make"},
        {"the counters' table made again with rowids",
         {remade(file, "PlayerNew+counters", replacing(" WITHOUT ROWID", ""))},
         "PlayerNew+counters: made with rowids, where the game makes it WITHOUT ROWID"},
        {"an injury's length as its table's key",
         {remade(
             file, "Injury",
             replacing("\"length\" INTEGER NOT NULL DEFAULT 0", "\"length\" INTEGER PRIMARY KEY"))},
         "Injury.length: a PRIMARY KEY, which the game does not write"},
        {"the game lines made STRICT",
         {remade(file, "GameStat", ending(" STRICT"))},
         "GameStat: made STRICT, which the game does not make"},
        {"the game lines keyed by an integer iden",
         {remade(file, "GameStat",
                 replacing("\"iden\" TEXT NOT NULL DEFAULT ''", "\"iden\" INTEGER PRIMARY KEY"))},
         "GameStat.iden: a PRIMARY KEY, which the game does not write"},
        {"the game lines keyed by their week",
         {remade(file, "GameStat",
                 replacing("\"week\" INTEGER NOT NULL DEFAULT 0", "\"week\" INTEGER PRIMARY KEY"))},
         "GameStat.week: a PRIMARY KEY, which the game does not write"},
        {"a NULL in a column of the game's that takes it",
         {allowNull("GameDetails", "week", "INTEGER"), "UPDATE GameDetails SET week = NULL"},
         week + "no value (NULL)"},
        // A column named as the row's number hides it: the game's writes of one record would
        // find no row, or every row holding that number.
        {"a column named rowid on the details",
         {"ALTER TABLE GameDetails ADD COLUMN rowid INTEGER"},
         "GameDetails.rowid: a column named rowid, which hides the number the game finds each "
         "row by"},
        {"a column named oid on the players, the same in every row",
         {"ALTER TABLE PlayerNew ADD COLUMN oid INTEGER; UPDATE PlayerNew SET oid = 7"},
         "PlayerNew.oid: a column named oid, which hides the number"},
        {"a column named _rowid_ on the counters' table",
         {"ALTER TABLE \"PlayerNew+counters\" ADD COLUMN _rowid_ INTEGER"},
         "PlayerNew+counters._rowid_: a column named _rowid_, which hides the number"},
        {"a column named ROWID on a list's table",
         {"ALTER TABLE \"PlayerNew.skill\" ADD COLUMN ROWID INTEGER"},
         "PlayerNew.skill.ROWID: a column named ROWID, which hides the number"},
        {"a column named rowid on the links' table",
         {"ALTER TABLE _links ADD COLUMN rowid TEXT"},
         "_links.rowid: a column named rowid, which hides the number"},
        {"a column named rowid on the players, in the previous version's save",
         {"ALTER TABLE PlayerNew ADD COLUMN rowid INTEGER"},
         "PlayerNew.rowid: a column named rowid, which hides the number",
         Base::Schema36},
        {"a collation the game does not have on the counters' key",
         {respelled("PlayerNew+counters", "\"_iden\" TEXT PRIMARY KEY NOT NULL",
                    "\"_iden\" TEXT NOT NULL"),
          respelled("PlayerNew+counters", ") WITHOUT ROWID",
                    ", PRIMARY KEY (\"_iden\" COLLATE no_such_collation)) WITHOUT ROWID")},
         "PlayerNew+counters._iden: COLLATE \"no_such_collation\" in the PRIMARY KEY, which the "
         "game does not write"},
        {"a column of the player's whose default is worked out, and overflows",
         {remade(file, "Injury", withColumn("zz INTEGER DEFAULT (abs(-9223372036854775807 - 1))"))},
         "Injury.zz: the default \"abs(-9223372036854775807"},
        {"a CHECK calling a function the game does not have",
         {respelled("GameDetails", "\"week\" INTEGER NOT NULL DEFAULT 0",
                    "\"week\" INTEGER NOT NULL DEFAULT 0 CHECK(no_such_function(week))")},
         "GameDetails.week: a CHECK constraint, which the game does not write"},
        {"a column compared by a collation the game does not have",
         {respelled("MailSocial", "\"subject\" TEXT NOT NULL DEFAULT ''",
                    "\"subject\" TEXT NOT NULL DEFAULT '' COLLATE no_such_collation")},
         "MailSocial.subject: COLLATE \"no_such_collation\", which the game does not write"},
        {"a column of the player's referring to the clubs",
         {"ALTER TABLE GameDetails ADD COLUMN zz TEXT REFERENCES TeamNew(iden)"},
         "GameDetails.zz: a REFERENCES clause, which the game does not write"},
        {"a column of the player's that must be unique",
         {remade(file, "Injury", withColumn("zz TEXT UNIQUE"))},
         "Injury.zz: a UNIQUE constraint, which the game does not write"},
        // The markers of a calendar move against the calendar and the file's versions: each
        // would replay work done, or never end it.
        {"a roll-over marked in the season's first week",
         {"UPDATE GameDetails SET seasonProgress = 1"},
         "GameDetails.seasonProgress of record " + iden("GameDetails") +
             " holds 1, a roll-over at its stage 0, but the calendar stands at week 1, where no "
             "roll-over does"},
        {"a week's processing due in the off-season",
         {"UPDATE GameDetails SET week = 0, preSeasonWeek = 3, weekProgress = 1"},
         "GameDetails.weekProgress of record " + iden("GameDetails") +
             " holds 1, but the calendar stands at the off-season's stage 3, which no week's "
             "processing follows"},
        {"a roll-over marker of 7",
         {"UPDATE GameDetails SET seasonProgress = 7"},
         "GameDetails.seasonProgress of record " + iden("GameDetails") + " holds 7"},
        {"a roll-over stage with no roll-over",
         {"UPDATE GameDetails SET seasonProgressStage = 7"},
         "GameDetails.seasonProgressStage of record " + iden("GameDetails") +
             " holds 7, but no roll-over is under way"},
        {"the week after the final with no roll-over",
         {"UPDATE GameDetails SET week = seasonLength + 5"},
         "the week after the final, but no roll-over is under way"},
        {"a data version of 0",
         {"UPDATE GameDetails SET versionNum = 0"},
         "GameDetails.versionNum of record " + iden("GameDetails") +
             " holds 0, but the save holds social-media accounts, which data version 17 made"},
        {"a data version before the players' characters",
         {"UPDATE GameDetails SET versionNum = 20"},
         "holds 20, but the save holds players' drawn characters, which data version 25 made"},
        {"a schema version lowered below the first season's",
         {"PRAGMA user_version = 21"},
         "GameDetails.initialSeasonGame: a column of schema version 22, in a save of version 21"},
        // Objects of the player's own, and names of the game's taken by another kind of object:
        // each statement the game runs on them would fail, or reach something else.
        {"a view in place of the counters' table",
         {"DROP TABLE \"PlayerNew+counters\"; CREATE VIEW \"PlayerNew+counters\" AS SELECT iden "
          "AS _iden, 0 AS morale, 0 AS chemistry, 0 AS sznFantasyPoints FROM PlayerNew"},
         "\"PlayerNew+counters\" is a view, where the game keeps a table of that name"},
        {"a table named as one of the game's indexes",
         {"DROP INDEX \"GameNew.by.season\"; CREATE TABLE \"GameNew.by.season\" (season)"},
         "\"GameNew.by.season\" is a table, where the game keeps an index of that name"},
        {"a view named as one of the game's indexes, in another case",
         {"DROP INDEX \"GameNew.by.season\"; CREATE VIEW \"gamenew.BY.season\" AS SELECT 1"},
         "\"gamenew.BY.season\" is a view, where the game keeps an index of that name"},
        // Every player has one row of counters, and every row its player.
        {"the counters' table emptied",
         {"DELETE FROM \"PlayerNew+counters\""},
         " has no row in \"PlayerNew+counters\""},
        {"one player's counters gone",
         {"DELETE FROM \"PlayerNew+counters\" WHERE _iden = '" + firstIden(file, "PlayerNew") +
          "'"},
         "PlayerNew of record " + iden("PlayerNew") + " has no row in \"PlayerNew+counters\""},
        {"counters of no player",
         {"INSERT INTO \"PlayerNew+counters\" (_iden) VALUES ('nobody')"},
         "PlayerNew+counters holds a row of record \"nobody\", which is no stored PlayerNew"},
        {"a counter in the player's table too",
         {"ALTER TABLE PlayerNew ADD COLUMN morale INTEGER NOT NULL DEFAULT 0"},
         "PlayerNew.morale: a counter that \"PlayerNew+counters\" keeps from schema version 37, "
         "found in PlayerNew too"},
        // A record held twice, whatever form its iden's index has.
        {"a player copied under the older iden index",
         {"DROP INDEX \"PlayerNew.by.iden\"; CREATE INDEX \"PlayerNew.by.iden\" ON "
          "\"PlayerNew\" (\"iden\"); INSERT INTO PlayerNew SELECT * FROM PlayerNew WHERE iden = " +
          player},
         "PlayerNew holds 2 records of iden \""},
        {"an author's account copied without an iden index",
         {"DROP INDEX \"Media.by.iden\"; INSERT INTO Media SELECT * FROM Media ORDER BY rowid "
          "LIMIT 1"},
         "Media holds 2 records of iden " + iden("Media")},
        // The previous version's save, as a hand leaves it: judged on its slot as its load
        // judges it, the fault told whether its own look or its migration finds it.
        {"a view of the player's over the morale the migration moves",
         {"CREATE VIEW v_morale AS SELECT iden, morale FROM PlayerNew"},
         "error in view v_morale after drop column: no such column: morale",
         Base::Schema36,
         StoreFileState::Older},
        {"a view of the player's over the chemistry",
         {"CREATE VIEW v_chemistry AS SELECT p.iden, p.chemistry FROM PlayerNew p JOIN TeamNew t "
          "ON t.name = p.team"},
         "error in view v_chemistry after drop column: no such column: p.chemistry",
         Base::Schema36,
         StoreFileState::Older},
        {"a view in place of the counters' table, in the previous version's save",
         {"CREATE VIEW \"PlayerNew+counters\" AS SELECT iden AS _iden, morale FROM PlayerNew"},
         "\"PlayerNew+counters\" is a view, where the game keeps a table of that name",
         Base::Schema36},
        {"a counters' table in the previous version's save",
         {"CREATE TABLE \"PlayerNew+counters\" (\"_iden\" TEXT PRIMARY KEY NOT NULL, morale "
          "INTEGER NOT NULL DEFAULT 0, chemistry INTEGER NOT NULL DEFAULT 0, sznFantasyPoints "
          "REAL NOT NULL DEFAULT 0) WITHOUT ROWID; INSERT INTO \"PlayerNew+counters\" (_iden) "
          "SELECT iden FROM PlayerNew"},
         "PlayerNew+counters: a table of schema version 37, in a save of version 36",
         Base::Schema36},
        {"a player's morale NULL in the previous version's save",
         nullIn("PlayerNew", "morale", "INTEGER",
                " WHERE rowid = (SELECT min(rowid) FROM PlayerNew)"),
         "PlayerNew.morale of record " + olderPlayer + " holds no value (NULL)", Base::Schema36},
        {"the previous version's save without its morale",
         {"ALTER TABLE PlayerNew DROP COLUMN morale"},
         "PlayerNew.morale: the column is missing",
         Base::Schema36},
        {"a table named as one of the game's indexes, in the previous version's save",
         {"DROP INDEX \"GameNew.by.season\"; CREATE TABLE \"GameNew.by.season\" (season)"},
         "\"GameNew.by.season\" is a table, where the game keeps an index of that name",
         Base::Schema36},
        {"a player copied under the older iden index, in the previous version's save",
         {"DROP INDEX \"PlayerNew.by.iden\"; CREATE INDEX \"PlayerNew.by.iden\" ON "
          "\"PlayerNew\" (\"iden\"); INSERT INTO PlayerNew SELECT * FROM PlayerNew WHERE rowid "
          "= 1"},
         "PlayerNew holds 2 records of iden \"",
         Base::Schema36},
        // Its own tables reshaped, held to the shape of its version: the counters are still
        // in the players' table.
        {"a CHECK on the counters, in the previous version's save",
         {respelled("PlayerNew", "\"morale\" INTEGER NOT NULL DEFAULT 0",
                    "\"morale\" INTEGER NOT NULL DEFAULT 0 CHECK(morale < 1000)")},
         "PlayerNew.morale: a CHECK constraint, which the game does not write",
         Base::Schema36},
        {"a VIRTUAL generated column, in the previous version's save",
         {"ALTER TABLE GameDetails ADD COLUMN zz INTEGER AS (" + kOverflowFromWeek2 + ") VIRTUAL"},
         "GameDetails.zz: a generated column (VIRTUAL), which the game does not make",
         Base::Schema36},
        {"the game lines made WITHOUT ROWID, in the previous version's save",
         {remade(schema36, "GameStat", keyedWithoutRowid)},
         "GameStat: made WITHOUT ROWID, which the game does not make",
         Base::Schema36},
        {"the players' table with its counters made STRICT, in the previous version's save",
         {remade(schema36, "PlayerNew", ending(" STRICT"))},
         "PlayerNew: made STRICT, which the game does not make",
         Base::Schema36},
        // Its migration's look finds this one: the file, kept in rollback-journal mode, is not
        // switched to the game's log first.
        {"the previous version's save beyond bringing up, in rollback-journal mode",
         {"PRAGMA journal_mode=DELETE", "ALTER TABLE GameDetails DROP COLUMN seasonLength"},
         "GameDetails.seasonLength of record ",
         Base::Schema36,
         StoreFileState::Older},
        // Edits the game takes.
        {"unchanged", {}, ""},
        keeping(
            "a plain column of the player's own",
            {"ALTER TABLE GameDetails ADD COLUMN note TEXT; UPDATE GameDetails SET note = 'mine'"},
            {"SELECT note FROM GameDetails", "mine"}),
        keeping("a column of the player's own with a default",
                {"ALTER TABLE PlayerNew ADD COLUMN note TEXT DEFAULT 'mine'"},
                {"SELECT count(*) FROM PlayerNew WHERE note IS NOT 'mine'", "0"}),
        keeping("a column of the player's own, NOT NULL with a default, where each week adds rows",
                {"ALTER TABLE GameStat ADD COLUMN note TEXT NOT NULL DEFAULT 'mine'"},
                {"SELECT count(*) FROM GameStat WHERE note IS NOT 'mine'", "0"}),
        {"a column of the game's that takes NULL, as a tool may leave it, and one with another "
         "default",
         {allowNull("GameDetails", "week", "INTEGER"),
          respelled("MailSocial", "\"subject\" TEXT NOT NULL DEFAULT ''",
                    "\"subject\" TEXT NOT NULL DEFAULT 'none'")},
         ""},
        // Columns of the player's named as those the load's reads take from the other table of
        // their join: every statement names its columns with their tables.
        keeping("columns of the player's named iden and team on the counters' table",
                {"ALTER TABLE \"PlayerNew+counters\" ADD COLUMN iden TEXT; ALTER TABLE "
                 "\"PlayerNew+counters\" ADD COLUMN team TEXT; UPDATE \"PlayerNew+counters\" SET "
                 "iden = 'mine', team = 'mine too'"},
                {"SELECT min(iden) || min(team) || count(iden) || count(team) FROM "
                 "\"PlayerNew+counters\"",
                 "minemine too" + rowCount(file, "PlayerNew+counters") +
                     rowCount(file, "PlayerNew+counters")}),
        keeping(
            "a column of the player's named _iden on the players' table",
            {"ALTER TABLE PlayerNew ADD COLUMN _iden TEXT; UPDATE PlayerNew SET _iden = 'mine'"},
            {"SELECT min(_iden) || count(_iden) FROM PlayerNew",
             "mine" + rowCount(file, "PlayerNew")}),
        keeping(
            "a column of the player's named _iden, in the previous version's save",
            {"ALTER TABLE PlayerNew ADD COLUMN _iden TEXT; UPDATE PlayerNew SET _iden = 'mine'"},
            {"SELECT min(_iden) || count(_iden) FROM PlayerNew",
             "mine" + rowCount(schema36, "PlayerNew")},
            Base::Schema36),
        // Tables the game never reads, whatever they hold.
        keeping("a full-text table and an R-tree of the player's own",
                {"CREATE VIRTUAL TABLE notes USING fts5(body); INSERT INTO notes VALUES ('keep an "
                 "eye on the draft'); CREATE VIRTUAL TABLE spots USING rtree(id, x0, x1); INSERT "
                 "INTO spots VALUES (1, 0.5, 2.5)"},
                {"SELECT body || ' at ' || x1 FROM notes, spots WHERE notes MATCH 'draft'",
                 "keep an eye on the draft at 2.5"}),
        {"a view and a table of the player's own",
         {"CREATE VIEW v_morale AS SELECT _iden, morale FROM \"PlayerNew+counters\"; CREATE TABLE "
          "notes (body TEXT); INSERT INTO notes VALUES ('keep an eye on the draft')"},
         ""},
        {"a view of the player's own in the previous version's save",
         {"CREATE VIEW v_names AS SELECT forename, surname FROM PlayerNew"},
         "",
         Base::Schema36},
        {"a save of version 26, without the field its migration converts",
         {"ALTER TABLE GameDetails DROP COLUMN plyrDevDisplay", asAnOlderVersion(26)},
         ""},
        {"a club's colours and a player's name changed",
         {"UPDATE TeamNew SET color = '[10, 20, 30, 4, 250, 250, 250]' WHERE iden = '" + firstClub +
              "'",
          "UPDATE PlayerNew SET forename = 'Zed' WHERE iden = " + player},
         ""},
    };
    for (const char* table : {"GameStat", "MailSocial", "Injury"})
        faults.push_back(
            {std::string(table) + " made WITHOUT ROWID",
             {remade(file, table, keyedWithoutRowid)},
             std::string(table) + ": made WITHOUT ROWID, which the game does not make"});
    addKindFaults(faults, file);
    addRuleFaults(faults, file);

    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        if (fault.base == Base::Schema36)
            putSchema36Save(3);
        else
            putBuiltSave(3);
        for (const std::string& sql : fault.sql) craft(file, sql);
        const auto before = slotFiles(3);
        SlotsVC& slots = show();
        const auto& three = slots.slot(3);
        if (!fault.found.empty()) {
            const auto [said, opening] = refusal(fault.state);
            EXPECT_EQ(three.empty->text, said);
            const std::string& message = three.problem->text;
            EXPECT_TRUE(message.starts_with(opening) && message.ends_with(").") &&
                        message.find(fault.found) != std::string::npos)
                << message;
            EXPECT_FALSE(three.deleteButton->hidden);
            slots.loadSlotGame(3);
            ASSERT_TRUE(application().currentAlert());
            EXPECT_EQ(application().currentAlert()->alertTitle(), "Save Cannot Be Opened");
            EXPECT_EQ(application().currentAlert()->message(), message);
            application().currentAlert()->tap("OK");
            EXPECT_FALSE(slots.slot(3).empty->hidden);
            EXPECT_TRUE(slotFiles(3) == before) << "the refused save was changed";
            continue;
        }
        EXPECT_EQ(three.team->text, fault.base == Base::Schema36 ? "ASP" : club);
        std::string why;
        ASSERT_EQ(loadSlot(3, &why), SlotLoad::Load) << why;
        reloadGameState();
        const Int weekBefore = gameState().curWeek;
        EXPECT_TRUE(advanceLeague());
        EXPECT_EQ(gameState().curWeek, weekBefore + 1);
        application().reset();
        if (!fault.kept.first.empty()) {
            EXPECT_EQ(readTexts(file, fault.kept.first.c_str(), ""),
                      std::vector<std::string>{fault.kept.second});
        }
    }
}

}  // namespace
}  // namespace ostrel::testing
