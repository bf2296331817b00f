#include "store/slots.h"

#include "core/paths.h"
#include "store/sqlite.h"
#include "store/store.h"

namespace ostrel {
namespace {

// Append-only: one row per field a schema version set on every stored record. A row runs
// when the file's version is below its bound; never reorder, add new versions last.
struct MigrationStep {
    int below;
    const char* table;
    const char* column;
    const char* columnType;
    const char* value;  // SQL expression
};

constexpr MigrationStep kMigrationSteps[] = {
    {4, "GameDetails", "salaryCap", "INTEGER NOT NULL DEFAULT 0", "1"},
    {4, "GameDetails", "quickResignDisplay", "INTEGER NOT NULL DEFAULT 0", "1"},
    {5, "StaffNew", "hofInductYear", "INTEGER NOT NULL DEFAULT 0", "0"},
    {5, "StaffNew", "hofPoints", "REAL NOT NULL DEFAULT 0", "0.0"},
    {5, "StaffNew", "hofUser", "INTEGER NOT NULL DEFAULT 0", "0"},
    {6, "GameDetails", "staffCap", "INTEGER NOT NULL DEFAULT 0", "1"},
    {15, "PlayerNew", "projDraftScore", "INTEGER NOT NULL DEFAULT 0", "0"},
    {16, "PlayerNew", "seriousInj", "INTEGER NOT NULL DEFAULT 0", "0"},
    {17, "PlayerNew", "deferRetire", "INTEGER NOT NULL DEFAULT 0", "0"},
    {22, "GameDetails", "initialSeasonGame", "INTEGER NOT NULL DEFAULT 0", "2022"},
    {25, "Skill", "ALLavgHistory", "TEXT NOT NULL DEFAULT '[]'", "'[]'"},
    {26, "Skill", "personality", "INTEGER NOT NULL DEFAULT 0", "50"},
    {26, "Skill", "workEthic", "INTEGER NOT NULL DEFAULT 0", "50"},
    // plyrDevDisplay was an on/off flag; it became a mode 0 to 2.
    {27, "GameDetails", "plyrDevDisplay", "INTEGER NOT NULL DEFAULT 0",
     "CASE WHEN \"plyrDevDisplay\" THEN 1 ELSE 0 END"},
};

bool tableExists(Database& db, const std::string& table) {
    StatementUse stmt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    stmt->bind(1, std::string_view(table));
    return stmt->step() && stmt->columnInt(0) > 0;
}

bool columnExists(Database& db, const std::string& table, const std::string& column) {
    Statement info(db.handle(), "PRAGMA table_info(" + quoteName(table) + ")");
    while (info.step())
        if (info.columnText(1) == column) return true;
    return false;
}

}  // namespace

std::filesystem::path defaultStoreFile() {
    return dataDirectory() / "default.sqlite";
}

std::filesystem::path slotFile(int slot) {
    return defaultStoreFile().parent_path() / (std::to_string(slot) + ".sqlite");
}

bool shouldCompact(std::uint64_t totalBytes, std::uint64_t usedBytes) {
    constexpr std::uint64_t kThreshold = 100ULL * 1024 * 1024 + 1;
    return totalBytes >= kThreshold && usedBytes * 2 < totalBytes;
}

void migrateStore(Database& db, std::int64_t oldVersion) {
    for (const MigrationStep& step : kMigrationSteps) {
        if (oldVersion >= step.below || !tableExists(db, step.table)) continue;
        if (!columnExists(db, step.table, step.column))
            db.exec("ALTER TABLE " + quoteName(step.table) + " ADD COLUMN " +
                    quoteName(step.column) + " " + step.columnType);
        db.exec("UPDATE " + quoteName(step.table) + " SET " + quoteName(step.column) + " = " +
                step.value);
    }
}

StoreOpenResult openStoreFile(const std::filesystem::path& file) {
    std::string error;
    auto db = Database::open(file.string(), &error);
    if (!db) return {false, "The save file cannot be opened (" + error + ")."};
    const std::int64_t version = db->pragmaInt("user_version");
    if (version > kStoreSchemaVersion)
        return {false, "The save file was written by a newer version of the game."};
    if (version < kStoreSchemaVersion) {
        if (!db->tryExec("BEGIN IMMEDIATE", &error))
            return {false, "The save file cannot be opened (" + error + ")."};
        migrateStore(*db, version);
        db->exec("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion));
        db->exec("COMMIT");
    }
    const std::int64_t pageSize = db->pragmaInt("page_size");
    const std::int64_t pages = db->pragmaInt("page_count");
    const std::int64_t freePages = db->pragmaInt("freelist_count");
    const auto total = static_cast<std::uint64_t>(pages * pageSize);
    const auto used = static_cast<std::uint64_t>((pages - freePages) * pageSize);
    if (shouldCompact(total, used)) db->exec("VACUUM");
    db.reset();
    selectStoreFile(file.string());
    return {};
}

StoreOpenResult openSaveSlot(int slot) {
    return openStoreFile(slotFile(slot));
}

}  // namespace ostrel
