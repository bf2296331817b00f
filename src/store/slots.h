// Save slots: one store file per slot (1.sqlite, 2.sqlite, 3.sqlite beside default.sqlite in
// the data directory). Selecting a slot migrates and compacts its file; every later store()
// call, on any thread, lands in it. A file is looked at before it is opened, as a save of its
// own version: one that is not a save of this game, or is newer, read-only or damaged (values
// included), is reported and never changed. Looking changes nothing: only opening migrates.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/service_hook.h"
#include "store/value_check.h"

namespace ostrel {

class Database;
class RecordTableBase;

// 37: a player's morale, chemistry and season points are kept in a table of their own; an
// older build would read them as zero from the wide table.
inline constexpr int kStoreSchemaVersion = 37;
// SQLite's application id of every save of the game ("OSTL").
inline constexpr std::int32_t kStoreApplicationId = 0x4F53544C;

// What a store file is, as far as the game can tell without changing it.
enum class StoreFileState {
    Missing,      // no file: an empty slot
    Usable,       // one of our saves (or an empty database) that can be opened and written
    Damaged,      // not a database any more, or damage was found in it
    Foreign,      // not a save of this game: another program's file, never changed
    Newer,        // written by a newer version of the game
    Older,        // written by an older version that cannot be brought up to this one
    Interrupted,  // another program's change to it was cut short: its journal lies beside it
    ReadOnly,     // one of our saves that may not be written
    Unreadable,   // it cannot be read now (permissions, an error of the disk)
};

struct StoreOpenResult {
    bool ok = true;
    StoreFileState state = StoreFileState::Usable;
    std::string message;  // why the file cannot be used, in the player's words
    explicit operator bool() const { return ok; }
};

std::filesystem::path defaultStoreFile();
std::filesystem::path slotFile(int slot);

// The game's rules for single values (ranges, sizes of lists, the keys its tables look up),
// checked on every value in the store's own pass over a file.
extern ServiceHook<std::span<const FieldRule>()> saveFieldRules;
// The game's rules for a save as a whole (its tables, its calendar, the records its codes and
// links name), asked after the store's look at every value: the first thing the game cannot
// use, as `Record.field of record "iden" holds ...`, or nothing. The file may be of an older
// schema version.
extern ServiceHook<std::optional<std::string>(Database& db)> saveValueRules;

// The first table or column that a file of schema `version` holding records of the class has
// (its table, its counters' and its lists' tables, a column a field), and this file lacks, as
// "PlayerNew.skill: the table is missing", or nothing. An older file's columns are not asked
// for: its migration adds those it lacks.
std::optional<std::string> findMissingColumn(Database& db, const RecordTableBase& record,
                                             std::int64_t version);

// Looks at a store file without creating, changing or selecting anything. Every value of a
// save is read: one the store would not have written, or the game's rules refuse, makes the
// file Damaged with a message naming its record and field. A save of an older version is then
// brought up on a private copy and looked at as its load will look at it: one that cannot be
// is Older, with what was found. The verdict on a file's values is kept with the file's size
// and times, so a file looked at once is not read again until it changes.
StoreOpenResult inspectStoreFile(const std::filesystem::path& file);
// Opens a store file: creates it when missing (unless told not to, which reports Missing),
// runs the migration steps its schema version needs in one transaction (the counters' move
// among them), looks at the result as a save of the current version before it commits,
// compacts it when the rule says so, and selects it. A file that cannot be used, or brought
// up, is reported, never selected, and left untouched; an Interrupted one has the unfinished
// change undone first, as SQLite does, and is then looked at as any other.
enum class WhenMissing { Create, Report };
StoreOpenResult openStoreFile(const std::filesystem::path& file,
                              WhenMissing missing = WhenMissing::Create);
StoreOpenResult openSaveSlot(int slot, WhenMissing missing = WhenMissing::Create);
// Removes a store file with its log and shared-memory companions, without running anything in
// it: one of our saves (an older one too), a damaged file or one whose change was cut short
// only. Any other file is reported and left as it is.
StoreOpenResult removeStoreFile(const std::filesystem::path& file);

// A save a failure found damaged as it was loaded or played in this run: its slot shows it so,
// in `message`, until the program ends or the file goes, whatever a later look at it makes of
// it (a write can meet damage that no look sees). Nothing is written to the file.
void markDamagedForRun(const std::filesystem::path& file, std::string message);
// The look at a save as its slot shows it: inspectStoreFile's verdict, or the damage found in
// it in this run. The slot screen and the alert after a failure both judge by it.
StoreOpenResult inspectSlotFile(const std::filesystem::path& file);

// The migration steps from an older schema version, inside the caller's transaction.
void migrateStore(Database& db, std::int64_t oldVersion);

// Compact before use: at least 100 MiB plus one byte, and less than half of it in use.
bool shouldCompact(std::uint64_t totalBytes, std::uint64_t usedBytes);

}  // namespace ostrel
