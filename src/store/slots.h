// Save slots: one store file per slot (1.sqlite, 2.sqlite, 3.sqlite beside default.sqlite in
// the data directory). Selecting a slot migrates and compacts its file; every later store()
// call, on any thread, lands in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrel {

class Database;

inline constexpr int kStoreSchemaVersion = 36;

struct StoreOpenResult {
    bool ok = true;
    std::string message;  // why the file cannot be used
    explicit operator bool() const { return ok; }
};

std::filesystem::path defaultStoreFile();
std::filesystem::path slotFile(int slot);

// Opens a store file: creates it when missing, runs the migration steps its schema version
// needs in one transaction, compacts it when the rule says so, and selects it. A file that
// cannot be used is reported, never selected, and left untouched.
StoreOpenResult openStoreFile(const std::filesystem::path& file);
StoreOpenResult openSaveSlot(int slot);

// The migration steps from an older schema version, inside the caller's transaction.
void migrateStore(Database& db, std::int64_t oldVersion);

// Compact before use: at least 100 MiB plus one byte, and less than half of it in use.
bool shouldCompact(std::uint64_t totalBytes, std::uint64_t usedBytes);

}  // namespace ostrel
