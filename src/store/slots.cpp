#include "store/slots.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "core/failed_event.h"
#include "core/paths.h"
#include "store/record.h"
#include "store/schema.h"
#include "store/sqlite.h"
#include "store/store.h"
#include "store/value_check.h"

namespace ostrel {

ServiceHook<std::span<const FieldRule>()> saveFieldRules{"saveFieldRules"};
ServiceHook<std::optional<std::string>(Database& db)> saveValueRules{"saveValueRules"};

namespace {

// Append-only: one row per field a schema version set on every stored record. A row runs
// when the file's version is below its bound; never reorder, add new versions last.
struct MigrationStep {
    int below;
    const char* table;
    const char* column;
    const char* columnType;
    const char* value;  // SQL expression
    // The column was there before, holding another kind; every other step's column is new in
    // its version, so a file of an earlier one holding it is not of that version.
    bool converts = false;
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
     "CASE WHEN \"plyrDevDisplay\" THEN 1 ELSE 0 END", true},
};

// A column a later version's step adds, found in a file of an earlier version: the file is
// not what its version says, and its migration would overwrite the column.
std::optional<std::string> findLaterColumn(Database& db, std::int64_t version) {
    for (const MigrationStep& step : kMigrationSteps)
        if (version < step.below && !step.converts &&
            db.columnNames(step.table).contains(step.column))
            return std::string(step.table) + "." + step.column + ": a column of schema version " +
                   std::to_string(step.below) + ", in a save of version " + std::to_string(version);
    return std::nullopt;
}

// The first thing in a file of schema `version` that the game cannot use: its schema first (a
// table reshaped, or an object the game did not make, acts on every write), then every value,
// then the save as a whole. Inside a write, only its own connection sees what the write changed.
std::optional<std::string> findFault(Database& db, std::int64_t version, LookAlongside alongside) {
    if (auto found = findSchemaDifference(db)) return found;
    if (auto found = findLaterColumn(db, version)) return found;
    if (auto found = findMisplacedCounters(db, version)) return found;
    if (auto found = findForeignValue(db, saveFieldRules(), alongside)) return found;
    if (auto found = findRepeatedOrLoneRecord(db)) return found;
    return saveValueRules(db);
}

// Whether a file of schema `version` has migration steps to run when it is loaded.
bool awaitsMigration(Database& db, std::int64_t version) {
    return version < kStoreSchemaVersion || countersAwaitMove(db);
}

// A file brought up to this version, inside the caller's write: the migration from `version`
// when it needs one, the stamps, and the look at what the migration leaves as a save of this
// version; what that look found, or nothing. The load and the slot screen's look at a copy run
// the same steps, so the slot tells what the load will find.
std::optional<std::string> bringUp(Database& db, std::int64_t version, bool migrate) {
    const bool saved = db.hasTable("GameDetails");
    if (migrate) migrateStore(db, version);
    db.exec("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion));
    db.exec("PRAGMA application_id = " + std::to_string(kStoreApplicationId));
    if (migrate && saved) return findFault(db, kStoreSchemaVersion, LookAlongside::No);
    return std::nullopt;
}

// What a file and its log are as the system tells them: any change to either, a copy put in
// its place, or a change of its permissions gives another stamp.
struct FileStamp {
    struct Part {
        bool present = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0, changed = 0;  // nanoseconds
        bool operator==(const Part&) const = default;
    };
    Part file, log;
    bool operator==(const FileStamp&) const = default;
};

FileStamp::Part stampOf(const std::string& path) {
    struct stat info {};
    FileStamp::Part part;
    if (::stat(path.c_str(), &info) != 0) return part;
    part.present = true;
    part.device = info.st_dev;
    part.inode = info.st_ino;
    part.size = info.st_size;
    part.modified = std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
    part.changed = std::int64_t{info.st_ctim.tv_sec} * 1'000'000'000 + info.st_ctim.tv_nsec;
    return part;
}

// The verdict of the last look at each file's values, with the file's stamp then: what was
// found, and whether it was found before the file's migration or after it.
struct KeptVerdict {
    FileStamp stamp;
    std::optional<std::string> found;
    StoreFileState state = StoreFileState::Damaged;
};
std::mutex keptMutex;
std::map<std::string, KeptVerdict, std::less<>> keptVerdicts;
// The saves found damaged in this run, by file, with what their slot says.
std::map<std::string, std::string, std::less<>> damagedInRun;

// The files SQLite keeps beside a store file, in the order a removal takes them: the log
// first, so that no log outlives its file and is replayed into a new one of the same name.
constexpr const char* kCompanions[] = {"-wal", "-journal", "", "-shm"};

std::filesystem::path companion(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

StoreOpenResult problem(StoreFileState state, std::string message) {
    return {false, state, std::move(message)};
}

const char* stateMessage(StoreFileState state) {
    switch (state) {
        case StoreFileState::Missing:
            return "There is no save file.";
        case StoreFileState::Usable:
            return "";
        case StoreFileState::Damaged:
            return "The save file is damaged.";
        case StoreFileState::Foreign:
            return "This file is not a save of this game; it is left as it is.";
        case StoreFileState::Newer:
            return "The save file was written by a newer version of the game: open it with that "
                   "version.";
        case StoreFileState::Older:
            return "The save file was made by an older version that cannot be opened.";
        case StoreFileState::Interrupted:
            return "Another program was changing the save file and stopped before it finished. "
                   "Loading the save undoes that unfinished change first.";
        case StoreFileState::ReadOnly:
            return "The save file is read-only.";
        case StoreFileState::Unreadable:
            return "The save file cannot be read.";
    }
    return "";
}

StoreOpenResult problem(StoreFileState state) {
    return problem(state, stateMessage(state));
}

// What a look found, in the player's words: the state's sentence with the finding.
StoreOpenResult verdictProblem(StoreFileState state, const std::string& found) {
    std::string message = stateMessage(state);
    message.insert(message.size() - 1, " (" + found + ")");
    return problem(state, std::move(message));
}

// A failure of the store in the player's words: damage or a file that cannot be read, with what
// SQLite said of it when it said something.
StoreOpenResult failureProblem(const StoreError& failure) {
    const StoreFileState state =
        failure.damaged() ? StoreFileState::Damaged : StoreFileState::Unreadable;
    if (failure.reason().empty()) return problem(state);
    return verdictProblem(state, failure.reason());
}

void keepVerdict(const std::filesystem::path& file, const FileStamp& stamp,
                 const std::optional<std::string>& found, StoreFileState state) {
    std::lock_guard lock(keptMutex);
    keptVerdicts.insert_or_assign(file.string(), KeptVerdict{stamp, found, state});
}

// The stamp a look keeps its verdict under.
FileStamp stampOfFile(const std::filesystem::path& file) {
    FileStamp stamp{stampOf(file.string()), stampOf(companion(file, "-wal").string())};
    // A connection makes an empty log as it opens the file: it holds nothing.
    if (stamp.log.size == 0) stamp.log = {};
    return stamp;
}

// A file marked read-only counts as one even where the system would let us write it (as root).
bool writable(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) &&
           ::access(path.c_str(), W_OK) == 0;
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// What the file's first bytes say, before SQLite is let near it: a foreign application id
// means the file is not opened at all.
std::optional<StoreOpenResult> inspectHeader(const std::filesystem::path& file,
                                             std::uintmax_t size) {
    if (size == 0) return std::nullopt;  // an empty database (its content, if any, is in the log)
    std::array<unsigned char, 100> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!in)
        return in.gcount() < static_cast<std::streamsize>(header.size()) && !in.bad()
                   ? problem(StoreFileState::Damaged)
                   : problem(StoreFileState::Unreadable);
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0)
        return problem(StoreFileState::Damaged);
    const std::uint32_t applicationId = bigEndian32(header.data() + 68);
    if (applicationId != 0 && applicationId != static_cast<std::uint32_t>(kStoreApplicationId))
        return problem(StoreFileState::Foreign);
    return std::nullopt;
}

// A change that another program made in rollback-journal mode, and did not finish, leaves the
// journal beside the file with the pages as they were, a header first. A journal whose header
// was zeroed holds no change.
bool hasUnfinishedChange(const std::filesystem::path& file) {
    static constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9,
                                                      0x20, 0xa1, 0x63, 0xd7};
    std::array<unsigned char, sizeof kJournalMagic> head{};
    std::ifstream in(companion(file, "-journal"), std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    return in.gcount() == static_cast<std::streamsize>(head.size()) &&
           std::memcmp(head.data(), kJournalMagic, head.size()) == 0;
}

// The look at a file; with `values`, at every value of a save too.
StoreOpenResult lookAt(const std::filesystem::path& file, bool values) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return errno == ENOENT ? problem(StoreFileState::Missing)
                               : problem(StoreFileState::Unreadable,
                                         std::string("The save file cannot be read (") +
                                             std::strerror(errno) + ").");
    if (!S_ISREG(info.st_mode)) return problem(StoreFileState::Foreign);
    if (!(info.st_mode & S_IRUSR) || ::access(file.c_str(), R_OK) != 0)
        return problem(StoreFileState::Unreadable);
    if (auto found = inspectHeader(file, static_cast<std::uintmax_t>(info.st_size))) return *found;
    // Until the change is undone the file holds part of it, which no look can judge; undoing it
    // writes the file, which only the player's load may do.
    if (info.st_size > 0 && hasUnfinishedChange(file)) return problem(StoreFileState::Interrupted);

    std::unique_ptr<Database> db;
    std::int64_t applicationId = 0, version = 0;
    std::set<std::string, std::less<>> tables;
    try {
        db = Database::openForReading(file.string());
        applicationId = db->pragmaInt("application_id");
        version = db->pragmaInt("user_version");
        Statement names(
            db->handle(),
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (names.step()) tables.emplace(names.columnText(0));
    } catch (const StoreError& error) {
        return problem(error.damaged() ? StoreFileState::Damaged : StoreFileState::Unreadable);
    }
    if (applicationId != kStoreApplicationId) {
        // Saves written before the game set its id carry none; each has the game's details
        // table from the slot screen's first look at it, and an empty database is anyone's.
        const bool ours =
            applicationId == 0 && version <= kStoreSchemaVersion &&
            (tables.empty() || tables.contains("GameDetails") || tables.contains("_links"));
        if (!ours) return problem(StoreFileState::Foreign);
    }
    if (version > kStoreSchemaVersion) return problem(StoreFileState::Newer);
    if (!writable(file) || !writable(file.parent_path())) return problem(StoreFileState::ReadOnly);
    if (!values) return {};
    // Last, as it reads the whole file: a value the game cannot read would stop it later, on
    // whichever screen or week first reads it. A file unchanged since its last look keeps the
    // verdict of that look.
    const FileStamp stamp = stampOfFile(file);
    {
        std::lock_guard lock(keptMutex);
        const auto kept = keptVerdicts.find(file.string());
        if (kept != keptVerdicts.end() && kept->second.stamp == stamp) {
            if (!kept->second.found) return {};
            return verdictProblem(kept->second.state, *kept->second.found);
        }
    }
    std::optional<std::string> found;
    StoreFileState state = StoreFileState::Damaged;
    try {
        StatementsOnTheFile onTheFile;
        found = findFault(*db, version, LookAlongside::Yes);
        if (!found && awaitsMigration(*db, version)) {
            // Judged as its load will judge it, on a copy the migration may change.
            state = StoreFileState::Older;
            const std::unique_ptr<Database> copy = db->privateCopy();
            copy->exec("BEGIN");
            found = bringUp(*copy, version, true);
        }
    } catch (const StoreError& error) {
        if (!error.damaged() || error.reason().empty()) return failureProblem(error);
        found = error.reason();
    }
    keepVerdict(file, stamp, found, state);
    if (found) return verdictProblem(state, *found);
    return {};
}

}  // namespace

StoreOpenResult inspectStoreFile(const std::filesystem::path& file) {
    return lookAt(file, true);
}

void markDamagedForRun(const std::filesystem::path& file, std::string message) {
    std::lock_guard lock(keptMutex);
    damagedInRun.insert_or_assign(file.string(), std::move(message));
}

StoreOpenResult inspectSlotFile(const std::filesystem::path& file) {
    StoreOpenResult look = inspectStoreFile(file);
    std::lock_guard lock(keptMutex);
    const auto found = damagedInRun.find(file.string());
    if (found == damagedInRun.end()) return look;
    // A file gone since takes its mark with it: a new game may come in its place.
    if (look.state == StoreFileState::Missing) {
        damagedInRun.erase(found);
        return look;
    }
    if (look || look.state == StoreFileState::Damaged)
        return problem(StoreFileState::Damaged, found->second);
    return look;
}

std::optional<std::string> findMissingColumn(Database& db, const RecordTableBase& record,
                                             std::int64_t version) {
    const auto missing = [&](const std::string& table) -> std::optional<std::string> {
        if (db.hasTable(table)) return std::nullopt;
        return table + ": the table is missing";
    };
    if (auto table = missing(record.name())) return table;
    const std::unordered_set<std::string> columns = db.columnNames(record.name());
    // A file stamped before its counters moved (as the slot screen once did) keeps them in its
    // wide table: they move in its migration, as an older file's do.
    bool ownCounters = record.hasCounters() && version >= kCountersOwnTableSince;
    if (ownCounters && !db.hasTable(record.countersName()))
        ownCounters = !std::ranges::all_of(record.fields(), [&](const auto& field) {
            return !field->counter || columns.contains(field->name);
        });
    if (ownCounters)
        if (auto table = missing(record.countersName())) return table;
    const std::unordered_set<std::string> counters =
        ownCounters ? db.columnNames(record.countersName()) : std::unordered_set<std::string>{};
    for (const auto& field : record.fields()) {
        if (field->kind == FieldKind::RecordList) {
            const std::string list = record.linkTableName(*field);
            if (auto table = missing(list)) return table;
            const std::unordered_set<std::string> entries = db.columnNames(list);
            for (const char* column : {"_owner", "_pos", "_child"})
                if (!entries.contains(column))
                    return list + "." + column + ": the column is missing";
            continue;
        }
        // An older file's columns are what its build made: the migration adds the others at
        // their zero values, and the file is looked at again as a current one before it keeps
        // them. Counters of an older file may be anywhere: they move there too.
        if (version < kStoreSchemaVersion || (field->counter && !ownCounters)) continue;
        if ((field->counter ? counters : columns).contains(field->name)) continue;
        return record.name() + "." + field->name + ": the column is missing";
    }
    return std::nullopt;
}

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
        if (oldVersion >= step.below || !db.hasTable(step.table)) continue;
        if (!db.columnNames(step.table).contains(step.column))
            db.exec("ALTER TABLE " + quoteName(step.table) + " ADD COLUMN " +
                    quoteName(step.column) + " " + step.columnType);
        db.exec("UPDATE " + quoteName(step.table) + " SET " + quoteName(step.column) + " = " +
                step.value);
    }
    // The columns of fields no step sets start at their zero values, as the store would add
    // them at their first use; the counters move to their own tables.
    for (const RecordTableBase* table : recordTables()) {
        if (!db.hasTable(table->name())) continue;
        std::vector<const FieldInfo*> columns;
        for (const auto& field : table->fields())
            if (field->isColumn() && !field->counter) columns.push_back(field.get());
        addMissingColumns(db, table->name(), columns);
        if (table->hasCounters()) ensureCountersTable(db, *table);
    }
}

StoreOpenResult openStoreFile(const std::filesystem::path& file, WhenMissing missing) {
    StoreOpenResult look = inspectStoreFile(file);
    if (look.state == StoreFileState::Interrupted) {
        // The player's load is the word to write the file: first the unfinished change goes.
        try {
            Database::undoUnfinishedChange(file.string());
        } catch (const StoreError& failure) {
            return problem(failure.damaged() ? StoreFileState::Damaged : StoreFileState::Unreadable,
                           "The unfinished change to the save file cannot be undone (" +
                               failure.reason() + ").");
        }
        look = inspectStoreFile(file);
    }
    if (look.state == StoreFileState::Missing) {
        if (missing == WhenMissing::Report) return look;
        // A log left by a removed file would be replayed into the new one.
        std::error_code ignored;
        for (const char* suffix : kCompanions)
            std::filesystem::remove(companion(file, suffix), ignored);
    } else if (!look) {
        return look;
    }
    std::string error;
    int code = 0;
    auto db = Database::open(file.string(), &error, &code);
    if (!db) {
        const bool damaged = StoreError::isDamage(code);
        return problem(
            damaged ? StoreFileState::Damaged : StoreFileState::Unreadable,
            std::string(damaged ? "The save file is damaged" : "The save file cannot be opened") +
                " (" + error + ").");
    }
    try {
        StatementsOnTheFile onTheFile;
        const std::int64_t version = db->pragmaInt("user_version");
        if (version > kStoreSchemaVersion) return problem(StoreFileState::Newer);
        const bool stamped = db->pragmaInt("application_id") == kStoreApplicationId;
        const bool migrate = awaitsMigration(*db, version);
        if (migrate || !stamped) {
            // The whole migration is one write, and what it leaves is looked at as a save of
            // the current version before it is kept: a file is never stamped unmigrated, and
            // one that cannot be brought up is left as it was.
            std::optional<std::string> found;
            try {
                db->exec("BEGIN IMMEDIATE");
                found = bringUp(*db, version, migrate);
                db->exec(found ? "ROLLBACK" : "COMMIT");
                // A write of the save kept, as the store's own are counted.
                if (!found) countCommittedWrite();
            } catch (const StoreError& failure) {
                db->tryExec("ROLLBACK", nullptr);
                // Only the id missing: the save is whole and is stamped at a later opening.
                if (migrate && !failure.damaged()) throw;
                if (migrate) found = failure.reason().empty() ? failure.detail() : failure.reason();
            }
            if (found) {
                db.reset();
                keepVerdict(file, stampOfFile(file), found, StoreFileState::Older);
                return verdictProblem(StoreFileState::Older, *found);
            }
        }
        const std::int64_t pageSize = db->pragmaInt("page_size");
        const std::int64_t pages = db->pragmaInt("page_count");
        const std::int64_t freePages = db->pragmaInt("freelist_count");
        const auto total = static_cast<std::uint64_t>(pages * pageSize);
        const auto used = static_cast<std::uint64_t>((pages - freePages) * pageSize);
        // A compaction that fails (the disk has no room for the copy) leaves the file as it was.
        if (shouldCompact(total, used)) db->tryExec("VACUUM", nullptr);
    } catch (const StoreError& failure) {
        db.reset();
        return failureProblem(failure);
    }
    db.reset();
    selectStoreFile(file.string());
    return {};
}

StoreOpenResult openSaveSlot(int slot, WhenMissing missing) {
    return openStoreFile(slotFile(slot), missing);
}

StoreOpenResult removeStoreFile(const std::filesystem::path& file) {
    // Whether its values are sound does not matter: a damaged save may go as well.
    StoreOpenResult look = lookAt(file, false);
    if (look.state == StoreFileState::Missing) return {};
    if (look.state != StoreFileState::Usable && look.state != StoreFileState::Damaged &&
        look.state != StoreFileState::Interrupted)
        return look;
    releaseStoreFile(file.string());
    {
        std::lock_guard lock(keptMutex);
        keptVerdicts.erase(file.string());
        damagedInRun.erase(file.string());
    }
    std::error_code error;
    for (const char* suffix : kCompanions) {
        std::filesystem::remove(companion(file, suffix), error);
        if (error)
            return problem(StoreFileState::Unreadable,
                           "The save file cannot be removed (" + error.message() + ").");
    }
    return {};
}

}  // namespace ostrel
