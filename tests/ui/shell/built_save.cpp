/*
 * Puts ready-made save files into slots and lets tests alter or read them directly through SQLite.
 * A generated league is built once, moved aside as a master file, and copied for each slot that
 * asks for it; an older save comes from a fixture the same way. SQL made by asAnOlderVersion is
 * only text until craft or cutShort runs it. Code that replaces or changes a file first makes the
 * store release it, so that no open connection keeps pages of the old contents.
 */
#include "built_save.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "core/paths.h"
#include "records/game.h"
#include "records/gm.h"
#include "records/team.h"
#include "setup/user_team.h"
#include "store/schema.h"
#include "store/slots.h"
#include "store/store.h"
#include "support/generated_league.h"

namespace ostrel::testing {

namespace {

// Removes the slot's file and its companions, the store's connections to it let go first.
void clearSlot(int slot) {
    const std::filesystem::path file = slotFile(slot);
    releaseStoreFile(file.string());
    // The empty suffix is the database itself. A missing file is no error for remove, so an empty
    // slot passes. A leftover journal or -wal would be taken by SQLite as belonging to the next
    // file copied to this name.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix);
}

}  // namespace

std::string putBuiltSave(int slot) {
    // Static because a later call finds the built file, skips the block below and still has to
    // return the name.
    static std::string club;
    const std::filesystem::path built = dataDirectory() / "built-save.sqlite";
    if (!std::filesystem::exists(built)) {
        useGeneratedLeague(1, 2);
        const std::string league = selectedStoreFile();
        // Rows with "Bye" as the away team are no real games and give no club to take.
        club = store()
                   .first<GameNew>(field(&GameNew::week) == 1 && field(&GameNew::teamAway) != "Bye")
                   ->teamAway;
        store().write(
            [](WriteTx& tx) { tx.add(createGenMan("Ann", "Lee", "Motivator", {"Head1a"})); });
        EXPECT_TRUE(takeClub(teamNamed(club)));
        // Closed, all of it is in the file.
        releaseStoreFile(league);
        // Only the main file moves; anything still in a -wal file would stay behind under the old
        // name.
        std::filesystem::rename(league, built);
    }
    clearSlot(slot);
    // copy_file throws if the target exists, so the slot has to be cleared first.
    std::filesystem::copy_file(built, slotFile(slot));
    return club;
}

void putSchema36Save(int slot) {
    const std::filesystem::path fixture =
        std::filesystem::path(OSTREL_TEST_FIXTURES) / "schema36-week2.sqlite";
    // Checked before clearing, so a missing fixture leaves the slot as it was. ASSERT returns from
    // this function only; the caller runs on.
    ASSERT_TRUE(std::filesystem::exists(fixture));
    clearSlot(slot);
    std::filesystem::copy_file(fixture, slotFile(slot));
}

std::string asAnOlderVersion(int version) {
    std::string sql;
    for (const RecordTableBase* record : recordTables()) {
        if (!record->hasCounters()) continue;
        const std::string table = quoteName(record->name());
        const std::string counters = quoteName(record->countersName());
        std::string columns;
        for (const auto& field : record->fields()) {
            if (!field->counter) continue;
            // The columns must exist before the UPDATE below can fill them from the counters
            // table.
            sql += "ALTER TABLE " + table + " ADD COLUMN " + quoteName(field->name) + " " +
                   columnType(field->kind) + ";";
            columns += (columns.empty() ? "" : ", ") + quoteName(field->name);
        }
        // With counters a and b this reads SET ("a", "b") = (SELECT "a", "b" ...), matched by
        // iden. A record without a counters row gets NULL in each.
        sql += "UPDATE " + table + " SET (" + columns + ") = (SELECT " + columns + " FROM " +
               counters + " WHERE \"_iden\" = " + table + ".iden);";
        // Dropping a table also drops its own triggers, and DROP TRIGGER fails on a missing name,
        // so the triggers go first.
        for (const SchemaObject& trigger : storeTriggers(*record))
            sql += "DROP TRIGGER " + quoteName(trigger.name) + ";";
        sql += "DROP TABLE " + counters + ";";
    }
    return sql + "PRAGMA user_version = " + std::to_string(version);
}

void cutShort(int slot, const std::string& sql) {
    const std::filesystem::path file = slotFile(slot);
    // The change runs on a copy under another name, so the slot receives plain files that no
    // connection holds.
    const std::filesystem::path work = file.parent_path() / "cut-short.sqlite";
    releaseStoreFile(file.string());
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(work.string() + suffix);
    std::filesystem::copy_file(file, work);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(work.c_str(), &db), SQLITE_OK);
    // A cache of one page writes the change into the file as it goes, its journal first.
    const std::string change = "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN; " + sql;
    // The SQL must not commit: the transaction has to be open still when the files are copied.
    ASSERT_EQ(sqlite3_exec(db, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    ASSERT_TRUE(std::filesystem::exists(work.string() + "-journal"));
    clearSlot(slot);
    std::filesystem::copy_file(work, file);
    // SQLite finds a journal by the database's name, so the copy is renamed to match the slot's
    // file.
    std::filesystem::copy_file(work.string() + "-journal", file.string() + "-journal");
    // Only now may the change be undone: the rollback deletes the work file's journal, which
    // leaves just the work file to remove.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::filesystem::remove(work);
}

void craft(const std::filesystem::path& file, const std::string& sql) {
    releaseStoreFile(file.string());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied and the connection closed before the assertion, which returns from the
    // function on failure.
    const std::string why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

// Returns an empty string if the file cannot be opened, the table is missing or it has no rows.
std::string firstIden(const std::filesystem::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    std::string iden;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = "SELECT iden FROM \"" + table + "\" ORDER BY rowid LIMIT 1";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            iden = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    // A failed open can still hand back a handle, so the close is outside the branch.
    sqlite3_close(db);
    return iden;
}

std::map<std::string, std::string> slotFiles(int slot) {
    const std::string name = slotFile(slot).filename();
    std::map<std::string, std::string> files;
    std::vector<char> chunk(1 << 20);
    for (const auto& entry : std::filesystem::directory_iterator(slotFile(slot).parent_path())) {
        if (!entry.path().filename().string().starts_with(name)) continue;
        // The bytes by a digest of each megabyte: a whole league twice a case is a lot to keep.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string digest = std::to_string(entry.file_size());
        // The last read usually falls short and fails, yet gcount still holds its bytes: a file of
        // 2.5 chunks gives two full reads and a half one, then a read of 0 ends the loop.
        // std::hash is only sure to repeat within one run, so digests are not for storing.
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
            digest += " " + std::to_string(std::hash<std::string_view>{}(std::string_view(
                                chunk.data(), static_cast<std::size_t>(in.gcount()))));
        files[entry.path().filename()] = std::move(digest);
    }
    return files;
}

}  // namespace ostrel::testing
