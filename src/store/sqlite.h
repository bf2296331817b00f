// The one thin layer over SQLite's C API: every return code is checked here. A failure of the
// file (disk full, read-only, I/O error, damage found) throws a StoreError, and so does a
// statement refused by a file whose own schema differs from the game's; any other failure is a
// programming error and stops the program with the code and SQLite's message.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "core/failure.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace ostrel {

// A failure of the store file. what() says it plainly for the player; the write it interrupted
// is rolled back by the store.
class StoreError : public Failure {
  public:
    // `reason`: what SQLite said, when the look or a slot's verdict names it.
    StoreError(int code, std::string detail, std::string reason = {});
    int code() const { return code_; }  // SQLite's primary result code
    const std::string& reason() const { return reason_; }
    // The file's content is damaged (found corrupt, or not a database at all).
    bool damaged() const { return isDamage(code_); }
    static bool isDamage(int code);
    // Whether a SQLite result code is a failure of the file rather than of the program.
    static bool isFileFailure(int code);

  private:
    int code_;
    std::string reason_;
};

// While one lives on this thread, the statements run act on a schema that came with the file (a
// migration, the tables and indexes made at a class's first use, the look at a file): one that
// SQLite refuses meets something in the file the game did not make, and is thrown as a damaged
// file's StoreError, its reason SQLite's message, instead of stopping the program.
class StatementsOnTheFile {
  public:
    StatementsOnTheFile();
    ~StatementsOnTheFile();
    StatementsOnTheFile(const StatementsOnTheFile&) = delete;
    StatementsOnTheFile& operator=(const StatementsOnTheFile&) = delete;
};

// A value bound to or read from SQL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// A value handed to a function added to SQL, or read as it is stored: its kind, its number, and
// for text and blobs its bytes.
struct SqlArgument {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    std::string_view bytes;
    std::int64_t integer = 0;
    double real = 0;
};
// A value of SQL as an argument.
SqlArgument sqlArgument(sqlite3_value* value);

// A function added to SQL: any number of arguments, an integer.
using SqlFunction = std::function<std::int64_t(std::span<const SqlArgument>)>;

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, std::int64_t value);
    void bind(int index, double value);
    void bind(int index, std::string_view value);
    // Binds without copying: `value` must outlive the statement's next step.
    void bindStatic(int index, std::string_view value);
    void bind(int index, const std::string& value) { bind(index, std::string_view(value)); }
    void bind(int index, const char* value) { bind(index, std::string_view(value)); }
    void bind(int index, const SqlValue& value);
    void bindNull(int index);

    bool step();  // true while a row is ready
    void reset();

    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string_view columnText(int column) const;
    bool columnIsNull(int column) const;
    int columnCount() const;
    // The value as it is stored, whatever its kind; its bytes last until the next step.
    SqlArgument columnArgument(int column) const;

    // A text of the statement's own for parameter `index`, to fill and bind with bindStatic:
    // it stays until the same parameter's next use, and its memory is reused.
    std::string& textBuffer(int index);

    bool busy = false;  // in use by a caller; a nested user prepares a fresh copy

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::vector<std::string> textBuffers_;
};

// One connection to one store file.
class Database {
public:
    // Opens (creating when missing) and configures the file. Returns nullptr with a message
    // (and SQLite's code) when the file cannot be used.
    static std::unique_ptr<Database> open(const std::string& path, std::string* error,
                                          int* code = nullptr);
    // Opens an existing file only to read it: nothing in or beside the file is changed or made
    // (no journal switch, no settings written, no log made). Throws a StoreError when it cannot
    // be read.
    static std::unique_ptr<Database> openForReading(const std::string& path);
    // A private copy of this connection's file, to try work on that must not change the file:
    // in memory, spilling to a temporary file once it outgrows the cache. Throws a StoreError
    // when the file cannot be read whole.
    std::unique_ptr<Database> privateCopy();
    // Opens the file as a writer would, and only reads: a change that another program made in
    // rollback-journal mode and did not finish is undone from its journal, as SQLite undoes
    // it, and nothing else is changed. Throws a StoreError when that cannot be done.
    static void undoUnfinishedChange(const std::string& path);
    // The connection of a failing statement, for statements run on it beside its owner's: it
    // is not closed with the returned object.
    static std::unique_ptr<Database> borrow(sqlite3* db);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    // Runs sql, returning a message (and SQLite's code) instead of throwing when it fails.
    bool tryExec(std::string_view sql, std::string* error, int* code = nullptr);

    // Lets the SQL of this connection call `name(...)`.
    void addFunction(const std::string& name, SqlFunction function);

    // A cached prepared statement for sql, reset and ready to bind.
    Statement& prepare(const std::string& sql);

    std::int64_t pragmaInt(std::string_view name);
    // Whether the file has a table of that name, and the names of a table's columns (none for
    // a missing table).
    bool hasTable(std::string_view name);
    std::unordered_set<std::string> columnNames(std::string_view table);
    // The collation a column of a table compares its values by ("BINARY" when none is declared).
    std::string columnCollation(const std::string& table, const std::string& column);
    std::int64_t lastInsertRowid() const;
    int changes() const;
    // Whether a transaction (read or write) is open on this connection.
    bool inTransaction() const;
    sqlite3* handle() const { return db_; }
    const std::string& path() const { return path_; }
    // When the write-ahead log has grown long, returns once no copy of it into this file is
    // due or running, so that the next write starts it over.
    void awaitCheckpoint() const;
    // Returns once no copy of the log into this file is due or running, however long the log.
    void awaitLogCopied() const;
    static constexpr int kLogPagesBeforeWait = 4000;
    // The log's length after this connection's last commit.
    void noteLogPages(int pages) { logPages_ = pages; }

private:
    Database(sqlite3* db, std::string path, bool owned = true);
    sqlite3* db_;
    std::string path_;
    bool owned_;
    int logPages_ = 0;
    std::unordered_map<std::string, std::unique_ptr<Statement>> cache_;
    struct AddedFunction;
    std::vector<std::unique_ptr<AddedFunction>> functions_;
};

// Drops the copies of a file's log still due, and waits for one under way: a file let go is
// never opened again by them, nor the next file of its name.
void forgetLogCopies(const std::string& path);

// The store's statement profile, for the bench: once started, every statement that runs on a
// connection opened afterwards is counted by its SQL, with its runs and the time SQLite spent
// in it.
struct StatementCost {
    std::string sql;
    std::int64_t runs = 0;
    double ms = 0;
};
void startStatementProfile();
// What it counted, the costliest first.
std::vector<StatementCost> statementProfile();

// Quotes an identifier for SQL ("name" with inner quotes doubled).
std::string quoteName(std::string_view name);

// RAII use of a cached statement: marks it busy and resets it when done.
class StatementUse {
public:
    StatementUse(Database& db, const std::string& sql);
    // A statement the caller keeps; a fresh copy when it is already in use.
    StatementUse(Database& db, Statement& kept, const std::string& sql);
    ~StatementUse();
    Statement& operator*() { return *stmt_; }
    Statement* operator->() { return stmt_; }

private:
    Statement* stmt_;
    std::unique_ptr<Statement> owned_;
};

}  // namespace ostrel
