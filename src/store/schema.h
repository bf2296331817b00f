// The tables, indexes and triggers the store makes for its record classes, stated once: the
// store makes them from here, and the look at a file tells the store's own objects from any
// other by them. An index or trigger the store did not make acts on the game's writes (a
// trigger may abort or undo them), so a file holding one is not a save the game can play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace ostrel {

class Database;

// A column of a table the store makes, every one NOT NULL: its declared type, its default as
// SQLite gives it back (none when empty), and its place in the table's primary key (0: none).
struct ColumnShape {
    std::string name;
    std::string_view type;
    std::string_view defaultValue;
    int key = 0;
};
// A table the store makes. The store makes each from its shape, and the look at a file holds a
// table of that name to it, so the two cannot part.
struct TableShape {
    std::string name;
    std::vector<ColumnShape> columns;
    bool withoutRowid = false;
};

// The column of a field, at its kind's zero value.
ColumnShape columnShape(const FieldInfo& field);
// A column's type as the store declares it: its kind, NOT NULL, and the kind's zero value.
std::string columnType(FieldKind kind);
// The class's own table (its fields but its counters), its counters' table, and a list's table.
TableShape recordTableShape(const RecordTableBase& table);
TableShape countersTableShape(const RecordTableBase& table);
TableShape listTableShape(const RecordTableBase& table, const FieldInfo& list);
// The table naming the class each list or link of a class holds.
const TableShape& linksTableShape();
// The statement that makes the table when it is missing.
std::string createTable(const TableShape& table);

// Whether the column has an index of its own: an indexed field, the iden and every link.
bool hasIndex(const FieldInfo& field);

// Columns a newer build added to a table start at their zero value.
void addMissingColumns(Database& db, const std::string& table,
                       const std::vector<const FieldInfo*>& fields);

// An index or trigger the store makes: its name and its SQL as SQLite keeps it, which is the
// statement the store runs without its "IF NOT EXISTS".
struct SchemaObject {
    std::string name, sql;
};
// The class's indexes (its own and its lists'), and the triggers of its counters table.
std::vector<SchemaObject> storeIndexes(const RecordTableBase& table);
std::vector<SchemaObject> storeTriggers(const RecordTableBase& table);
// The statement that makes an object only when it is missing.
std::string ifNotExists(const std::string& sql);

// From this version on a class's counters are kept in a table of their own; before it, in its
// wide table, from where they move in the file's migration.
inline constexpr std::int64_t kCountersOwnTableSince = 37;

// The class's counters table and its triggers, inside the caller's transaction: the counters
// of an older file, kept in the wide table, move there in one step.
void ensureCountersTable(Database& db, const RecordTableBase& table);
// Whether some class's counters are still where an older file keeps them: in its wide table,
// or nowhere yet.
bool countersAwaitMove(Database& db);

// The first index or trigger in the file that the store did not make, as
// `PlayerNew holds the trigger "x", which the game did not make`, or a name the store gives one
// kind of object held by another (a view where the store keeps a table, a table named as one of
// its indexes), or nothing. Views and tables of other names are left alone: nothing the game
// runs acts on them.
std::optional<std::string> findForeignSchemaObject(Database& db);

// The first of the game's own tables that the file holds in another shape than the game makes
// it, as `GameStat: made WITHOUT ROWID, which the game does not make` or `GameDetails.zz: a
// CHECK constraint, which the game does not write`, or nothing: rows kept otherwise (WITHOUT
// ROWID or not, STRICT), a column named as the row's number (rowid, oid, _rowid_), which hides
// it from the game's writes, a column of the game's with another type, key or collation (its
// key's too), a generated column, or a clause the game does not write (CHECK, ON CONFLICT,
// UNIQUE, REFERENCES). Each may refuse a write of the game's, or send it to another row. What
// cannot act on one is left alone: a column of the game's without NOT NULL or with another
// default (the game names each column it adds, and never writes NULL), and a column of the
// player's own with a type, a constant default and NOT NULL beside it. A missing column, and
// where a file of its version keeps the counters (they are judged in either table), are other
// looks' to tell.
std::optional<std::string> findReshapedTable(Database& db);

// What in the file's schema differs from what the game makes, told as the two looks above tell
// it, or nothing: a statement that the file refuses then meets something of the file's, not a
// fault of the game's.
std::optional<std::string> findSchemaDifference(Database& db);

// Where a file of schema `version` keeps its classes' counters, against that version: in the
// class's table before their move (a table of counters there is a later version's), in their
// own table from it (never in both), or nothing.
std::optional<std::string> findMisplacedCounters(Database& db, std::int64_t version);

// The first record found twice, whatever form its class's iden index has, as
// `PlayerNew holds 2 records of iden "x"`; or a record without its row of counters, or a row
// of counters without its record; or nothing. Run after the look at values: a NULL is told
// there.
std::optional<std::string> findRepeatedOrLoneRecord(Database& db);

}  // namespace ostrel
