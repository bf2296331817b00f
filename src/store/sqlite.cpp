#include "store/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/fatal.h"
#include "store/log_batching.h"
#include "store/schema.h"
#include "store/slots.h"

namespace ostrel {
namespace {

// The failures of the file, in the player's words, by SQLite's primary result code. Any other
// code is a programming error (bad SQL, a broken constraint, misuse).
struct FileFailure {
    int code;
    const char* message;
};
constexpr FileFailure kFileFailures[] = {
    {SQLITE_FULL, "The disk is full."},
    {SQLITE_READONLY, "The save file cannot be written: it is read-only."},
    {SQLITE_PERM, "The save file cannot be written: permission was refused."},
    {SQLITE_IOERR, "The disk reported an error while reading or writing the save file."},
    {SQLITE_CORRUPT, "The save file is damaged."},
    {SQLITE_NOTADB, "The save file is damaged: it is not a database."},
    {SQLITE_CANTOPEN, "The save file cannot be opened."},
    {SQLITE_BUSY, "The save file is in use by another program."},
    {SQLITE_LOCKED, "The save file is in use by another program."},
    {SQLITE_PROTOCOL, "The save file is in use by another program."},
    {SQLITE_NOMEM, "The computer ran out of memory."},
    {SQLITE_NOLFS, "The save file is too large for this disk."},
};

const FileFailure* fileFailure(int code) {
    for (const FileFailure& failure : kFileFailures)
        if (failure.code == (code & 0xFF)) return &failure;
    return nullptr;
}

// Constraints the store never declares: one that fails was put in the file by something else
// (a trigger that aborts, a check or a foreign key), and the file is damaged, not the program.
constexpr int kForeignConstraints[] = {SQLITE_CONSTRAINT_CHECK, SQLITE_CONSTRAINT_TRIGGER,
                                       SQLITE_CONSTRAINT_FOREIGNKEY, SQLITE_CONSTRAINT_NOTNULL};

// What a statement meets where the file's own schema differs from the game's: a constraint or
// type the game does not declare, a function or collation it does not know, an overflow in an
// expression of the file's. Any other code is the program's own doing.
constexpr int kSchemaFailures[] = {SQLITE_ERROR, SQLITE_CONSTRAINT, SQLITE_MISMATCH, SQLITE_TOOBIG};

thread_local int statementsOnTheFile = 0;

// What in the file's schema differs from the game's, looked at on the failing connection only
// once a statement has failed.
std::optional<std::string> schemaDifference(sqlite3* db) {
    // A statement of the look that fails meets the file as well.
    StatementsOnTheFile onTheFile;
    const std::unique_ptr<Database> file = Database::borrow(db);
    if (auto found = findSchemaDifference(*file)) return found;
    // A column of the game's taken away from a table since the file was looked at.
    const std::int64_t version = file->pragmaInt("user_version");
    for (const RecordTableBase* table : recordTables())
        if (file->hasTable(table->name()))
            if (auto missing = findMissingColumn(*file, *table, version)) return missing;
    return std::nullopt;
}

[[noreturn]] void sqliteFailure(sqlite3* db, int code, std::string_view what, const char* file, int line) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    std::string message =
        "store failure (" + std::to_string(code) + ") in " + std::string(what) + ": " + reason;
    if (fileFailure(code)) throw StoreError(code, std::move(message), std::move(reason));
    if ((code & 0xFF) == SQLITE_CONSTRAINT && db) {
        const int extended = sqlite3_extended_errcode(db);
        for (int foreign : kForeignConstraints)
            if (extended == foreign)
                throw StoreError(SQLITE_CORRUPT, std::move(message), std::move(reason));
    }
    if (statementsOnTheFile > 0)
        throw StoreError(SQLITE_CORRUPT, std::move(message), std::move(reason));
    // A file reshaped by hand refuses writes the game's own never does: that is the file's
    // damage. On a file shaped as the game makes it, the statement itself is wrong.
    if (db && std::ranges::find(kSchemaFailures, code & 0xFF) != std::end(kSchemaFailures))
        if (std::optional<std::string> differs = schemaDifference(db)) {
            std::string detail = message + " (" + *differs + ")";
            throw StoreError(SQLITE_CORRUPT, std::move(detail), std::move(*differs));
        }
    fatalStop(message, file, line);
}
// Process-wide set-up before the first connection; returns the file layer every connection uses.
const char* storeVfs() {
    static const char* name = [] {
        // SQLite's allocation statistics take a global lock on every allocation; nothing reads them.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return registerBatchedLogVfs();
    }();
    return name;
}

// Copies the write-ahead log back into the store file on a thread of its own, so a commit
// returns without waiting for that copy and its flushes to disk. The log is copied as often as
// SQLite would do it itself (every 1000 pages), so no more is at risk in a crash.
class Checkpointer {
public:
    static constexpr int kPages = 1000;
    static_assert(kPages < Database::kLogPagesBeforeWait);

    static Checkpointer& instance() {
        static Checkpointer checkpointer;
        return checkpointer;
    }

    void request(const std::string& path) {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        pending_.insert(path);
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        wake_.notify_one();
    }

    // Waits until no copy of this file is due or running. The log starts over from its
    // beginning only at a write that begins once all of it is copied; a writer that never
    // waited would always find the copy of the last commit still running, and the log would
    // grow for as long as writes come quickly.
    void awaitIdle(const std::string& path) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return stopping_ || (running_ != path && !pending_.contains(path)); });
    }

    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        idle_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    // Before a file is let go (to be removed, or replaced by another of its name): no copy of
    // its log runs any more, so none opens the next file of that name by it.
    void forget(const std::string& path) {
        std::error_code ignored;
        const std::filesystem::path file = std::filesystem::weakly_canonical(path, ignored);
        const auto same = [&](const std::string& other) {
            return std::filesystem::weakly_canonical(other, ignored) == file;
        };
        std::unique_lock lock(mutex_);
        std::erase_if(pending_, same);
        idle_.wait(lock, [&] { return stopping_ || running_.empty() || !same(running_); });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (stopping_) return;
            running_ = *pending_.begin();
            pending_.erase(pending_.begin());
            lock.unlock();
            checkpoint(running_);
            lock.lock();
            running_.clear();
            idle_.notify_all();
        }
    }

    // A connection of its own, opened by name each time: never one left on a file that a slot
    // deletion has since replaced. A file that is gone is left alone.
    static void checkpoint(const std::string& path) {
        sqlite3* db = nullptr;
        // A first read opens the log; until then the connection does not know it has one. This
        // one reads the file's header only, not the whole schema.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, storeVfs()) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        sqlite3_close(db);
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::set<std::string> pending_;
    std::string running_;
    bool stopping_ = false;
    std::thread worker_;
};

int onWalCommit(void* database, sqlite3* db, const char* name, int pages) {
    static_cast<Database*>(database)->noteLogPages(pages);
    if (pages >= Checkpointer::kPages) Checkpointer::instance().request(sqlite3_db_filename(db, name));
    return SQLITE_OK;
}

// The statement profile: off until the bench starts it.
struct Profile {
    std::atomic<bool> on{false};
    std::mutex mutex;
    std::unordered_map<std::string, StatementCost> bySql;
};
Profile& profile() {
    static Profile kept;
    return kept;
}

int onStatementProfiled(unsigned, void*, void* statement, void* nanoseconds) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (!sql) return 0;
    Profile& kept = profile();
    std::lock_guard lock(kept.mutex);
    StatementCost& cost = kept.bySql[sql];
    cost.runs += 1;
    cost.ms += static_cast<double>(*static_cast<sqlite3_int64*>(nanoseconds)) / 1e6;
    return 0;
}

}  // namespace

void startStatementProfile() {
    profile().on = true;
}

std::vector<StatementCost> statementProfile() {
    Profile& kept = profile();
    std::vector<StatementCost> costs;
    {
        std::lock_guard lock(kept.mutex);
        for (const auto& [sql, cost] : kept.bySql) {
            costs.push_back(cost);
            costs.back().sql = sql;
        }
    }
    std::sort(costs.begin(), costs.end(),
              [](const StatementCost& a, const StatementCost& b) { return a.ms > b.ms; });
    return costs;
}

StoreError::StoreError(int code, std::string detail, std::string reason)
    : Failure(fileFailure(code) ? fileFailure(code)->message : "The save file cannot be used.",
              std::move(detail)),
      code_(code & 0xFF),
      reason_(std::move(reason)) {}

StatementsOnTheFile::StatementsOnTheFile() {
    ++statementsOnTheFile;
}

StatementsOnTheFile::~StatementsOnTheFile() {
    --statementsOnTheFile;
}

bool StoreError::isDamage(int code) {
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

bool StoreError::isFileFailure(int code) {
    return fileFailure(code) != nullptr;
}

#define OSTREL_SQLITE_CHECK(db, code, what) \
    do {                                     \
        int rc_ = (code);                    \
        if (rc_ != SQLITE_OK) sqliteFailure((db), rc_, (what), __FILE__, __LINE__); \
    } while (0)

std::string quoteName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db), sql_(sql) {
    OSTREL_SQLITE_CHECK(db_, sqlite3_prepare_v3(db_, sql_.data(), static_cast<int>(sql_.size()),
                                                SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr),
                        sql_);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::bind(int index, std::int64_t value) {
    OSTREL_SQLITE_CHECK(db_, sqlite3_bind_int64(stmt_, index, value), sql_);
}
void Statement::bind(int index, double value) {
    OSTREL_SQLITE_CHECK(db_, sqlite3_bind_double(stmt_, index, value), sql_);
}
void Statement::bind(int index, std::string_view value) {
    OSTREL_SQLITE_CHECK(db_, sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                               SQLITE_TRANSIENT),
                        sql_);
}
void Statement::bindStatic(int index, std::string_view value) {
    OSTREL_SQLITE_CHECK(db_, sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                               SQLITE_STATIC),
                        sql_);
}
std::string& Statement::textBuffer(int index) {
    // Sized once for every parameter: a later resize would move short texts already bound.
    if (textBuffers_.empty())
        textBuffers_.resize(static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt_)) + 1);
    return textBuffers_.at(static_cast<std::size_t>(index));
}

void Statement::bindNull(int index) { OSTREL_SQLITE_CHECK(db_, sqlite3_bind_null(stmt_, index), sql_); }

void Statement::bind(int index, const SqlValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) bindNull(index);
            else bind(index, v);
        },
        value);
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqliteFailure(db_, rc, sql_, __FILE__, __LINE__);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
std::string_view Statement::columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}
bool Statement::columnIsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

std::unique_ptr<Database> Database::open(const std::string& path, std::string* error, int* code) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, storeVfs());
    if (rc != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (code) *code = rc;
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Database> database(new Database(db, path));
    sqlite3_busy_timeout(db, 10000);
    // The first statement that reads the file tells whether it is a store at all.
    std::string message;
    if (!database->tryExec(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536; "
            "PRAGMA mmap_size=268435456; PRAGMA temp_store=MEMORY;",
            &message, code) ||
        !database->tryExec("SELECT count(*) FROM sqlite_master", &message, code)) {
        if (error) *error = message;
        return nullptr;
    }
    // Replaces SQLite's own checkpoint after commits.
    sqlite3_wal_hook(db, &onWalCommit, database.get());
    if (profile().on) sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &onStatementProfiled, nullptr);
    return database;
}

std::unique_ptr<Database> Database::openForReading(const std::string& path) {
    // Even a reader of a file in log mode makes the log and its shared memory beside it. With
    // no log there, the file is all there is to read and is read as it stands (immutable), so
    // nothing is made; the name goes in a URI, with the characters a URI gives meaning to
    // escaped.
    std::error_code ignored;
    const bool logged = std::filesystem::exists(path + "-wal", ignored);
    std::string name = path;
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    if (!logged) {
        name = "file:";
        for (char c : path) {
            if (c == '%' || c == '?' || c == '#') {
                static const char* digits = "0123456789ABCDEF";
                name += '%';
                name += digits[static_cast<unsigned char>(c) >> 4];
                name += digits[c & 15];
            } else {
                name += c;
            }
        }
        name += "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, storeVfs());
    if (rc != SQLITE_OK) {
        std::string detail =
            "opening " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw StoreError(rc, std::move(detail));
    }
    std::unique_ptr<Database> database(new Database(db, path));
    sqlite3_busy_timeout(db, 2000);
    return database;
}

std::unique_ptr<Database> Database::privateCopy() {
    // An empty name is SQLite's private temporary database: kept in the page cache, written to
    // a temporary file only past it.
    sqlite3* copy = nullptr;
    const int rc = sqlite3_open_v2("", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<Database> database(new Database(copy, ""));
    if (rc != SQLITE_OK) sqliteFailure(copy, rc, "a private copy", __FILE__, __LINE__);
    database->exec(
        "PRAGMA cache_size=-65536; PRAGMA journal_mode=MEMORY; PRAGMA temp_store=MEMORY");
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    if (!backup) sqliteFailure(copy, sqlite3_errcode(copy), "a private copy", __FILE__, __LINE__);
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) sqliteFailure(db_, stepped, "a private copy", __FILE__, __LINE__);
    return database;
}

void Database::undoUnfinishedChange(const std::string& path) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, storeVfs());
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 10000);
        // The first read finds the journal and puts its pages back.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    std::string detail = "undoing an unfinished change to " + path + ": " + reason;
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw StoreError(rc, std::move(detail), std::move(reason));
}

void Database::awaitCheckpoint() const {
    // Below the bound the copy goes on beside the write; past it the log is let start over.
    if (logPages_ >= kLogPagesBeforeWait) awaitLogCopied();
}

void forgetLogCopies(const std::string& path) {
    Checkpointer::instance().forget(path);
}

void Database::awaitLogCopied() const {
    Checkpointer::instance().awaitIdle(sqlite3_db_filename(db_, "main"));
}

SqlArgument sqlArgument(sqlite3_value* value) {
    SqlArgument a;
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            a.kind = SqlArgument::Kind::Integer;
            a.integer = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            a.kind = SqlArgument::Kind::Real;
            a.real = sqlite3_value_double(value);
            break;
        case SQLITE_TEXT:
            a.kind = SqlArgument::Kind::Text;
            a.bytes = {reinterpret_cast<const char*>(sqlite3_value_text(value)),
                       static_cast<std::size_t>(sqlite3_value_bytes(value))};
            break;
        case SQLITE_BLOB:
            a.kind = SqlArgument::Kind::Blob;
            a.bytes = {static_cast<const char*>(sqlite3_value_blob(value)),
                       static_cast<std::size_t>(sqlite3_value_bytes(value))};
            break;
        default:
            a.kind = SqlArgument::Kind::Null;
    }
    return a;
}

SqlArgument Statement::columnArgument(int column) const { return sqlArgument(sqlite3_column_value(stmt_, column)); }

struct Database::AddedFunction {
    SqlFunction function;
    std::vector<SqlArgument> arguments;  // reused from call to call

    static void call(sqlite3_context* context, int count, sqlite3_value** values) {
        auto* self = static_cast<AddedFunction*>(sqlite3_user_data(context));
        self->arguments.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) self->arguments[static_cast<std::size_t>(i)] = sqlArgument(values[i]);
        sqlite3_result_int64(context, self->function(self->arguments));
    }
};

Database::Database(sqlite3* db, std::string path, bool owned)
    : db_(db), path_(std::move(path)), owned_(owned) {}

std::unique_ptr<Database> Database::borrow(sqlite3* db) {
    const char* path = sqlite3_db_filename(db, "main");
    return std::unique_ptr<Database>(new Database(db, path ? path : "", false));
}

Database::~Database() {
    cache_.clear();
    if (owned_) sqlite3_close(db_);
}

void Database::addFunction(const std::string& name, SqlFunction function) {
    auto added = std::make_unique<AddedFunction>();
    added->function = std::move(function);
    const int rc =
        sqlite3_create_function_v2(db_, name.c_str(), -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   added.get(), &AddedFunction::call, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqliteFailure(db_, rc, "function " + name, __FILE__, __LINE__);
    functions_.push_back(std::move(added));
}

void Database::exec(std::string_view sql) {
    std::string text(sql);
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqliteFailure(db_, rc, text, __FILE__, __LINE__);
}

bool Database::tryExec(std::string_view sql, std::string* error, int* code) {
    std::string text(sql);
    char* message = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        if (error) *error = message ? message : sqlite3_errstr(rc);
        if (code) *code = rc;
        sqlite3_free(message);
        return false;
    }
    return true;
}

Statement& Database::prepare(const std::string& sql) {
    auto it = cache_.find(sql);
    if (it == cache_.end()) it = cache_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
    return *it->second;
}

std::int64_t Database::pragmaInt(std::string_view name) {
    Statement stmt(db_, "PRAGMA " + std::string(name));
    std::int64_t value = stmt.step() ? stmt.columnInt(0) : 0;
    return value;
}

bool Database::hasTable(std::string_view name) {
    Statement stmt(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    stmt.bind(1, name);
    return stmt.step() && stmt.columnInt(0) > 0;
}

std::unordered_set<std::string> Database::columnNames(std::string_view table) {
    std::unordered_set<std::string> names;
    Statement info(db_, "PRAGMA table_info(" + quoteName(table) + ")");
    while (info.step()) names.emplace(info.columnText(1));
    return names;
}

std::string Database::columnCollation(const std::string& table, const std::string& column) {
    const char* collation = nullptr;
    const int rc = sqlite3_table_column_metadata(db_, "main", table.c_str(), column.c_str(),
                                                 nullptr, &collation, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        sqliteFailure(db_, rc, "the collation of " + table + "." + column, __FILE__, __LINE__);
    return collation ? collation : "BINARY";
}

std::int64_t Database::lastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }
int Database::changes() const { return sqlite3_changes(db_); }
bool Database::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

StatementUse::StatementUse(Database& db, const std::string& sql) : StatementUse(db, db.prepare(sql), sql) {}

StatementUse::StatementUse(Database& db, Statement& cached, const std::string& sql) {
    if (cached.busy) {
        owned_ = std::make_unique<Statement>(db.handle(), sql);
        stmt_ = owned_.get();
    } else {
        stmt_ = &cached;
    }
    stmt_->busy = true;
}

StatementUse::~StatementUse() {
    stmt_->reset();
    stmt_->busy = false;
}

}  // namespace ostrel
