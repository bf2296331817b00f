#include "store/schema.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "store/sqlite.h"
#include "store/value_check.h"

namespace ostrel {

namespace {

// What a column of each kind is declared: its type and its zero value.
struct KindColumn {
    std::string_view type, zero;
};
KindColumn kindColumn(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Bool:
            return {"INTEGER", "0"};
        case FieldKind::Double:
        case FieldKind::Date:
            return {"REAL", "0"};
        case FieldKind::IntList:
        case FieldKind::DoubleList:
        case FieldKind::StringList:
            return {"TEXT", "'[]'"};
        case FieldKind::String:
        case FieldKind::Link:
        case FieldKind::RecordList:
            return {"TEXT", "''"};
    }
    return {};
}

// A column's declaration after its name; `soleKey`: its key is the table's whole key.
std::string columnDefinition(const ColumnShape& column, bool soleKey) {
    std::string sql(column.type);
    if (soleKey && column.key > 0) sql += " PRIMARY KEY";
    sql += " NOT NULL";
    if (!column.defaultValue.empty()) sql += " DEFAULT " + std::string(column.defaultValue);
    return sql;
}

}  // namespace

ColumnShape columnShape(const FieldInfo& field) {
    const KindColumn column = kindColumn(field.kind);
    return {field.name, column.type, column.zero, 0};
}

std::string columnType(FieldKind kind) {
    const KindColumn column = kindColumn(kind);
    return columnDefinition({"", column.type, column.zero, 0}, false);
}

TableShape recordTableShape(const RecordTableBase& table) {
    TableShape shape{table.name(), {}};
    for (const auto& field : table.fields())
        if (field->isColumn() && !field->counter) shape.columns.push_back(columnShape(*field));
    return shape;
}

TableShape countersTableShape(const RecordTableBase& table) {
    TableShape shape{table.countersName(), {{"_iden", "TEXT", "", 1}}, true};
    for (const auto& field : table.fields())
        if (field->counter) shape.columns.push_back(columnShape(*field));
    return shape;
}

TableShape listTableShape(const RecordTableBase& table, const FieldInfo& list) {
    return {table.linkTableName(list),
            {{"_owner", "TEXT", "", 0}, {"_pos", "INTEGER", "", 0}, {"_child", "TEXT", "", 0}}};
}

const TableShape& linksTableShape() {
    static const TableShape links{"_links",
                                  {{"ownerTable", "TEXT", "", 1},
                                   {"field", "TEXT", "", 2},
                                   {"target", "TEXT", "", 0},
                                   {"isList", "INTEGER", "", 0}}};
    return links;
}

std::string createTable(const TableShape& table) {
    std::vector<const ColumnShape*> key;
    for (const ColumnShape& column : table.columns)
        if (column.key > 0) key.push_back(&column);
    std::ranges::sort(key, {}, &ColumnShape::key);
    std::string sql = "CREATE TABLE IF NOT EXISTS " + quoteName(table.name) + " (";
    for (const ColumnShape& column : table.columns)
        sql += (&column == &table.columns.front() ? "" : ", ") + quoteName(column.name) + " " +
               columnDefinition(column, key.size() == 1);
    if (key.size() > 1) {
        sql += ", PRIMARY KEY (";
        for (const ColumnShape* column : key)
            sql += (column == key.front() ? "" : ", ") + quoteName(column->name);
        sql += ")";
    }
    return sql + (table.withoutRowid ? ") WITHOUT ROWID" : ")");
}

bool hasIndex(const FieldInfo& field) {
    return field.indexed || field.name == "iden" || field.kind == FieldKind::Link;
}

void addMissingColumns(Database& db, const std::string& table,
                       const std::vector<const FieldInfo*>& fields) {
    const std::unordered_set<std::string> existing = db.columnNames(table);
    for (const FieldInfo* field : fields)
        if (!existing.contains(field->name))
            db.exec("ALTER TABLE " + quoteName(table) + " ADD COLUMN " + quoteName(field->name) +
                    " " + columnType(field->kind));
}

namespace {

std::string indexSql(bool unique, const std::string& name, const std::string& table,
                     const std::string& columns) {
    return std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quoteName(name) +
           " ON " + quoteName(table) + " (" + columns + ")";
}

// An iden's index as the first builds made it, before it was unique.
std::string plainIdenIndex(const RecordTableBase& table) {
    return indexSql(false, table.name() + ".by.iden", table.name(), quoteName("iden"));
}

}  // namespace

std::vector<SchemaObject> storeIndexes(const RecordTableBase& table) {
    std::vector<SchemaObject> indexes;
    for (const auto& field : table.fields()) {
        // A unique iden index also stops a record being stored twice.
        if (hasIndex(*field)) {
            const std::string name = table.name() + ".by." + field->name;
            indexes.push_back({name, indexSql(field->name == "iden", name, table.name(),
                                              quoteName(field->name))});
        }
        if (field->kind == FieldKind::RecordList) {
            const std::string list = table.linkTableName(*field);
            indexes.push_back(
                {list + ".by.owner", indexSql(false, list + ".by.owner", list, "_owner, _pos")});
            indexes.push_back(
                {list + ".by.child", indexSql(false, list + ".by.child", list, "_child")});
        }
    }
    return indexes;
}

std::vector<SchemaObject> storeTriggers(const RecordTableBase& table) {
    if (!table.hasCounters()) return {};
    const std::string name = quoteName(table.name());
    const std::string counters = quoteName(table.countersName());
    const std::string iden = quoteName(table.idenField().name);
    // A record's counters go with it, and follow a new iden.
    return {
        {table.countersName() + ".drop",
         "CREATE TRIGGER " + quoteName(table.countersName() + ".drop") + " AFTER DELETE ON " +
             name + " BEGIN DELETE FROM " + counters + " WHERE \"_iden\" = OLD." + iden + "; END"},
        {table.countersName() + ".rename",
         "CREATE TRIGGER " + quoteName(table.countersName() + ".rename") + " AFTER UPDATE OF " +
             iden + " ON " + name + " BEGIN UPDATE " + counters + " SET \"_iden\" = NEW." + iden +
             " WHERE \"_iden\" = OLD." + iden + "; END"},
    };
}

std::string ifNotExists(const std::string& sql) {
    // Every name the store gives is quoted: the name starts at the first quote.
    std::string out = sql;
    out.insert(out.find('"'), "IF NOT EXISTS ");
    return out;
}

void ensureCountersTable(Database& db, const RecordTableBase& table) {
    const std::unordered_set<std::string> mainColumns = db.columnNames(table.name());
    const std::string name = quoteName(table.name());
    const std::string counters = quoteName(table.countersName());
    const std::string iden = quoteName(table.idenField().name);
    std::vector<const FieldInfo*> fields, moved;
    for (const auto& field : table.fields()) {
        if (!field->counter) continue;
        fields.push_back(field.get());
        if (mainColumns.contains(field->name)) moved.push_back(field.get());
    }
    const bool exists = db.hasTable(table.countersName());
    // One write: a file left half moved would lose the counters or read them twice.
    db.exec("SAVEPOINT counters");
    try {
        db.exec(createTable(countersTableShape(table)));
        addMissingColumns(db, table.countersName(), fields);
        // A file of an older build keeps the counters in the wide table: they move here.
        if (!moved.empty() || !exists) {
            std::string columns;
            for (const FieldInfo* field : moved) columns += ", " + quoteName(field->name);
            // Every record's row, or none: the look before has seen each iden once and each
            // counter a value.
            db.exec("INSERT INTO " + counters + " (\"_iden\"" + columns + ") SELECT " + iden +
                    columns + " FROM " + name);
            for (const FieldInfo* field : moved)
                db.exec("ALTER TABLE " + name + " DROP COLUMN " + quoteName(field->name));
        }
        for (const SchemaObject& trigger : storeTriggers(table)) db.exec(ifNotExists(trigger.sql));
        db.exec("RELEASE counters");
    } catch (...) {
        db.tryExec("ROLLBACK TO counters; RELEASE counters", nullptr);
        throw;
    }
}

bool countersAwaitMove(Database& db) {
    for (const RecordTableBase* table : recordTables()) {
        if (!table->hasCounters() || !db.hasTable(table->name())) continue;
        if (!db.hasTable(table->countersName())) return true;
        const std::unordered_set<std::string> columns = db.columnNames(table->name());
        for (const auto& field : table->fields())
            if (field->counter && columns.contains(field->name)) return true;
    }
    return false;
}

namespace {

// ASCII letters folded as SQLite folds names: "playernew" names the table PlayerNew.
std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The iden's index in the form that lets no record be stored twice.
SchemaObject uniqueIdenIndex(const RecordTableBase& table) {
    const std::string name = table.name() + ".by.iden";
    return {name, indexSql(true, name, table.name(), quoteName("iden"))};
}

}  // namespace

std::optional<std::string> findForeignSchemaObject(Database& db) {
    // Every object the store makes, by name, with the forms its SQL has had; and the kind of
    // object the store gives each of its names, tables among them.
    struct Own {
        std::unordered_map<std::string, std::vector<std::string>> objects;
        std::unordered_map<std::string, std::string> kinds;
    };
    static const Own own = [] {
        Own made;
        made.kinds.emplace("_links", "table");
        for (const RecordTableBase* table : recordTables()) {
            made.kinds.emplace(folded(table->name()), "table");
            if (table->hasCounters()) made.kinds.emplace(folded(table->countersName()), "table");
            for (const auto& field : table->fields())
                if (field->kind == FieldKind::RecordList)
                    made.kinds.emplace(folded(table->linkTableName(*field)), "table");
            for (SchemaObject& index : storeIndexes(*table)) {
                made.kinds.emplace(folded(index.name), "index");
                made.objects[index.name].push_back(std::move(index.sql));
            }
            for (SchemaObject& trigger : storeTriggers(*table)) {
                made.kinds.emplace(folded(trigger.name), "trigger");
                made.objects[trigger.name].push_back(std::move(trigger.sql));
            }
            made.objects[table->name() + ".by.iden"].push_back(plainIdenIndex(*table));
        }
        return made;
    }();
    Statement objects(db.handle(),
                      "SELECT type, name, tbl_name, sql, sql LIKE 'CREATE VIRTUAL%' FROM "
                      "sqlite_master ORDER BY rowid");
    while (objects.step()) {
        const std::string type(objects.columnText(0)), name(objects.columnText(1)),
            table(objects.columnText(2));
        // A name of the store's held by another kind of object: the store's statements on it
        // would fail, or reach something else.
        const std::string kind = objects.columnInt(4) != 0 ? "virtual table" : type;
        if (const auto taken = own.kinds.find(folded(name));
            taken != own.kinds.end() && taken->second != kind)
            return quotedValue(name, 64) + " is " + (kind == "index" ? "an " : "a ") + kind +
                   ", where the game keeps " + (taken->second == "index" ? "an " : "a ") +
                   taken->second + " of that name";
        if (type != "index" && type != "trigger") continue;
        // A constraint's own index (no SQL of its own): the store declares only the links' key.
        const bool constraint = objects.columnArgument(3).kind == SqlArgument::Kind::Null;
        bool ours = constraint && type == "index" && table == "_links";
        if (const auto found = own.objects.find(name); !constraint && found != own.objects.end())
            for (const std::string& sql : found->second)
                ours = ours || sql == objects.columnText(3);
        if (!ours)
            return table + " holds the " + type + " " + quotedValue(name, 64) +
                   ", which the game did not make";
    }
    return std::nullopt;
}

namespace {

// The tables the store makes, by their folded names, with every column of the game's that a
// file of some version keeps in each, by its folded name: before they moved, a class's counters
// were kept in its own table.
struct OwnTable {
    TableShape shape;
    std::unordered_map<std::string, ColumnShape> columns;
};
const std::unordered_map<std::string, OwnTable>& ownTables() {
    static const std::unordered_map<std::string, OwnTable> own = [] {
        std::unordered_map<std::string, OwnTable> made;
        const auto add = [&](TableShape shape, std::vector<ColumnShape> earlier = {}) {
            OwnTable table{std::move(shape), {}};
            for (ColumnShape& column : table.shape.columns) earlier.push_back(column);
            for (ColumnShape& column : earlier)
                table.columns.emplace(folded(column.name), std::move(column));
            made.emplace(folded(table.shape.name), std::move(table));
        };
        add(linksTableShape());
        for (const RecordTableBase* table : recordTables()) {
            std::vector<ColumnShape> counters;
            if (table->hasCounters()) {
                add(countersTableShape(*table));
                for (const auto& field : table->fields())
                    if (field->counter) counters.push_back(columnShape(*field));
            }
            add(recordTableShape(*table), std::move(counters));
            for (const auto& field : table->fields())
                if (field->kind == FieldKind::RecordList) add(listTableShape(*table, *field));
        }
        return made;
    }();
    return own;
}

// A clause of a table's statement that no pragma tells: the column it stands on (none for one
// of the table's own) and what it is.
struct Clause {
    std::string column;
    std::string_view what;
};

bool isNameByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || c == '$' || byte >= 0x80;
}

// The CHECK constraints and ON CONFLICT clauses of a CREATE TABLE statement. Its texts, quoted
// names and comments are passed over; a name or a keyword starts each column's definition or
// table constraint.
std::vector<Clause> clausesOf(std::string_view sql) {
    std::vector<Clause> clauses;
    int depth = 0;
    bool definitionStarts = false;
    std::string column, previous;  // previous: the last keyword, folded
    std::size_t at = 0;
    while (at < sql.size()) {
        const char c = sql[at];
        const char next = at + 1 < sql.size() ? sql[at + 1] : '\0';
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            std::string text;
            for (++at; at < sql.size(); ++at) {
                if (sql[at] != close) {
                    text += sql[at];
                } else if (close != ']' && at + 1 < sql.size() && sql[at + 1] == close) {
                    text += sql[++at];  // a doubled quote stands for itself
                } else {
                    ++at;
                    break;
                }
            }
            if (depth == 1 && definitionStarts) column = c == '\'' ? "" : text;
            definitionStarts = false;
            previous.clear();
        } else if (c == '-' && next == '-') {
            at = std::min(sql.size(), sql.find('\n', at));
        } else if (c == '/' && next == '*') {
            const std::size_t end = sql.find("*/", at + 2);
            at = end == std::string_view::npos ? sql.size() : end + 2;
        } else if (isNameByte(c)) {
            const std::size_t start = at;
            while (at < sql.size() && isNameByte(sql[at])) ++at;
            const std::string_view word = sql.substr(start, at - start);
            std::string keyword = folded(word);
            if (depth == 1 && definitionStarts) {
                // A table constraint, or a column's name.
                const bool constraint = keyword == "constraint" || keyword == "primary" ||
                                        keyword == "unique" || keyword == "check" ||
                                        keyword == "foreign";
                column = constraint ? "" : std::string(word);
                definitionStarts = false;
            }
            if (depth >= 1 && keyword == "check") clauses.push_back({column, "a CHECK constraint"});
            if (depth >= 1 && keyword == "conflict" && previous == "on")
                clauses.push_back({column, "an ON CONFLICT clause"});
            previous = std::move(keyword);
        } else {
            if (c == '(' && ++depth == 1) definitionStarts = true;
            if (c == ')' && --depth == 0) break;  // the options after it are SQLite's to tell
            if (c == ',' && depth == 1) definitionStarts = true;
            if (!std::isspace(static_cast<unsigned char>(c))) previous.clear();
            ++at;
        }
    }
    return clauses;
}

// A part of a primary key, as a message names it.
std::string keyPart(std::int64_t key) {
    return key == 0 ? "no part of the PRIMARY KEY"
                    : "column " + std::to_string(key) + " of the PRIMARY KEY";
}

// Whether a column's default, as SQLite gives it back, is a constant: a text, a blob, a number,
// or a word (NULL, TRUE, the clock's, or a bare name, which SQLite takes as text). Anything else
// is an expression, worked out at every addition that leaves its column out, where it may fail.
bool constantDefault(std::string_view value) {
    std::string_view rest = value;
    if (rest.size() >= 2 && (rest[0] == 'x' || rest[0] == 'X') && rest[1] == '\'')
        rest.remove_prefix(1);
    if (rest.size() >= 2 && (rest.front() == '\'' || rest.front() == '"')) {
        // One quoted token, its inner quotes doubled.
        const char quote = rest.front();
        if (rest.back() != quote) return false;
        for (std::size_t at = 1; at + 1 < rest.size(); ++at)
            if (rest[at] == quote && rest[++at] != quote) return false;
        return true;
    }
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
    if (rest.empty()) return false;
    for (std::size_t at = 0; at < rest.size(); ++at) {
        const char c = rest[at];
        const bool exponentSign =
            (c == '+' || c == '-') && at > 0 && (rest[at - 1] == 'e' || rest[at - 1] == 'E');
        if (!isNameByte(c) && c != '.' && !exponentSign) return false;
    }
    return true;
}

// Names SQLite gives the row's own number: a column of one of them hides it.
bool namesTheRowid(std::string_view name) {
    const std::string word = folded(name);
    return word == "rowid" || word == "oid" || word == "_rowid_";
}

// What differs in one column of a table of the game's from how the game makes it (`own` null: a
// column of the player's own), or nothing. Only what acts on the game's statements counts: they
// find each row by its number, name every column of the game's that they add, and never read
// nor write one of the player's. So a column of the game's may take NULL or have another
// default (a NULL stored is the look at values' to tell), and one of the player's may have a
// constant default, NOT NULL with it.
std::optional<std::string> columnDifference(Database& db, const std::string& table,
                                            Statement& column, const ColumnShape* own) {
    const std::string name(column.columnText(0));
    const std::string type(column.columnText(1));
    const bool notNull = column.columnInt(2) != 0;
    const bool hasDefault = !column.columnIsNull(3);
    const std::string defaultValue(column.columnText(3));
    const std::int64_t key = column.columnInt(4), hidden = column.columnInt(5);
    if (namesTheRowid(name))
        return "a column named " + name + ", which hides the number the game finds each row by";
    if (hidden == 2 || hidden == 3)
        return std::string("a generated column (") + (hidden == 2 ? "VIRTUAL" : "STORED") +
               "), which the game does not make";
    const std::int64_t ownKey = own ? own->key : 0;
    if (key != ownKey) {
        if (ownKey == 0) return std::string("a PRIMARY KEY, which the game does not write");
        return keyPart(key) + ", where the game makes it " + keyPart(ownKey);
    }
    if (own && folded(type) != folded(own->type))
        return "of type " + quotedValue(type) + ", where the game declares " +
               std::string(own->type);
    if (!own && hasDefault && !constantDefault(defaultValue))
        return "the default " + quotedValue(defaultValue) +
               ", which each of the game's additions would work out";
    if (!own && notNull && (!hasDefault || folded(defaultValue) == "null"))
        return std::string("NOT NULL without a default, on a column the game does not make");
    const std::string collation = db.columnCollation(table, name);
    if (folded(collation) != "binary")
        return "COLLATE " + quotedValue(collation) + ", which the game does not write";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findReshapedTable(Database& db) {
    const auto& own = ownTables();
    struct Found {
        std::string name, sql;
        bool withoutRowid, strict;
    };
    std::vector<Found> tables;
    {
        Statement list(db.handle(),
                       "SELECT l.name, m.sql, l.wr, l.strict FROM pragma_table_list AS l JOIN "
                       "sqlite_master AS m ON m.name = l.name AND m.type = 'table' WHERE "
                       "l.schema = 'main' AND l.type = 'table' ORDER BY m.rowid");
        while (list.step())
            if (own.contains(folded(list.columnText(0))))
                tables.push_back({std::string(list.columnText(0)), std::string(list.columnText(1)),
                                  list.columnInt(2) != 0, list.columnInt(3) != 0});
    }
    Statement columns(db.handle(),
                      "SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM "
                      "pragma_table_xinfo(?1)");
    Statement unique(db.handle(),
                     "SELECT group_concat(c.name, ', ') FROM pragma_index_list(?1) AS i, "
                     "pragma_index_info(i.name) AS c WHERE i.origin = 'u' GROUP BY i.seq ORDER "
                     "BY i.seq LIMIT 1");
    Statement references(db.handle(), "SELECT \"from\" FROM pragma_foreign_key_list(?1) LIMIT 1");
    // A key compared by another collation than its column's: SQLite tells it only on the key's
    // index, and a collation the game does not have leaves every read of the table without a way.
    Statement keyCollation(db.handle(),
                           "SELECT c.name, c.coll FROM pragma_index_list(?1) AS i, "
                           "pragma_index_xinfo(i.name) AS c WHERE i.origin = 'pk' AND c.key = 1 "
                           "AND c.coll <> 'BINARY' COLLATE NOCASE LIMIT 1");
    for (const Found& table : tables) {
        const OwnTable& shape = own.at(folded(table.name));
        const auto differs = [&](const std::string& column, std::string_view what) {
            return table.name + (column.empty() ? "" : "." + column) + ": " + std::string(what);
        };
        if (table.withoutRowid && !shape.shape.withoutRowid)
            return differs("", "made WITHOUT ROWID, which the game does not make");
        if (!table.withoutRowid && shape.shape.withoutRowid)
            return differs("", "made with rowids, where the game makes it WITHOUT ROWID");
        if (table.strict) return differs("", "made STRICT, which the game does not make");
        columns.reset();
        columns.bind(1, table.name);
        while (columns.step()) {
            const auto found = shape.columns.find(folded(columns.columnText(0)));
            const ColumnShape* ownColumn = found == shape.columns.end() ? nullptr : &found->second;
            if (auto what = columnDifference(db, table.name, columns, ownColumn))
                return differs(std::string(columns.columnText(0)), *what);
        }
        keyCollation.reset();
        keyCollation.bind(1, table.name);
        if (keyCollation.step())
            return differs(std::string(keyCollation.columnText(0)),
                           "COLLATE " + quotedValue(keyCollation.columnText(1)) +
                               " in the PRIMARY KEY, which the game does not write");
        if (const std::vector<Clause> clauses = clausesOf(table.sql); !clauses.empty())
            return differs(clauses.front().column,
                           std::string(clauses.front().what) + ", which the game does not write");
        unique.reset();
        unique.bind(1, table.name);
        if (unique.step()) {
            const std::string on(unique.columnText(0));
            if (on.find(", ") == std::string::npos)
                return differs(on, "a UNIQUE constraint, which the game does not write");
            return differs("", "a UNIQUE constraint on " + on + ", which the game does not write");
        }
        references.reset();
        references.bind(1, table.name);
        if (references.step())
            return differs(std::string(references.columnText(0)),
                           "a REFERENCES clause, which the game does not write");
    }
    return std::nullopt;
}

std::optional<std::string> findSchemaDifference(Database& db) {
    if (auto found = findReshapedTable(db)) return found;
    return findForeignSchemaObject(db);
}

std::optional<std::string> findMisplacedCounters(Database& db, std::int64_t version) {
    const std::string moved = std::to_string(kCountersOwnTableSince);
    for (const RecordTableBase* table : recordTables()) {
        if (!table->hasCounters() || !db.hasTable(table->name())) continue;
        const bool own = db.hasTable(table->countersName());
        if (own && version < kCountersOwnTableSince)
            return table->countersName() + ": a table of schema version " + moved +
                   ", in a save of version " + std::to_string(version);
        // Before their move (and in a file stamped before it) every counter is in the class's
        // table, from where the move reads it; after it, none is left there.
        const std::unordered_set<std::string> columns = db.columnNames(table->name());
        for (const auto& field : table->fields()) {
            if (!field->counter || own != columns.contains(field->name)) continue;
            const std::string column = table->name() + "." + field->name;
            if (!own) return column + ": the column is missing";
            return column + ": a counter that \"" + table->countersName() +
                   "\" keeps from schema version " + moved + ", found in " + table->name() + " too";
        }
    }
    return std::nullopt;
}

std::optional<std::string> findRepeatedOrLoneRecord(Database& db) {
    std::unordered_map<std::string, std::string> indexes;
    {
        Statement made(db.handle(),
                       "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql NOT NULL");
        while (made.step()) indexes.emplace(made.columnText(0), made.columnText(1));
    }
    const auto shown = [](std::string_view iden) { return quotedValue(iden, 40); };
    for (const RecordTableBase* table : recordTables()) {
        if (!db.hasTable(table->name())) continue;
        const std::string name = quoteName(table->name());
        const std::string& idenName = table->idenField().name;
        const std::string iden = quoteName(idenName);
        if (!db.columnNames(table->name()).contains(idenName))
            return table->name() + "." + idenName + ": the column is missing";
        // Only the unique form of the iden index keeps a record from being stored twice.
        const SchemaObject unique = uniqueIdenIndex(*table);
        if (const auto found = indexes.find(unique.name);
            found == indexes.end() || found->second != unique.sql) {
            Statement twice(db.handle(), "SELECT " + iden + ", count(*) FROM " + name +
                                             " GROUP BY " + iden +
                                             " HAVING count(*) > 1 ORDER BY min(rowid) LIMIT 1");
            if (twice.step())
                return table->name() + " holds " + std::to_string(twice.columnInt(1)) +
                       " records of iden " + shown(twice.columnText(0));
        }
        if (!table->hasCounters() || !db.hasTable(table->countersName())) continue;
        // One row of counters a record, and a record for every row.
        const std::string& countersName = table->countersName();
        const std::string counters = quoteName(countersName);
        if (!db.columnNames(countersName).contains("_iden"))
            return countersName + "._iden: the column is missing";
        Statement twice(db.handle(), "SELECT \"_iden\", count(*) FROM " + counters +
                                         " GROUP BY \"_iden\" HAVING count(*) > 1 LIMIT 1");
        if (twice.step())
            return countersName + " holds " + std::to_string(twice.columnInt(1)) +
                   " rows of record " + shown(twice.columnText(0));
        Statement without(db.handle(), "SELECT " + iden + " FROM " + name + " WHERE " + iden +
                                           " NOT IN (SELECT \"_iden\" FROM " + counters +
                                           ") LIMIT 1");
        if (without.step())
            return table->name() + " of record " + shown(without.columnText(0)) +
                   " has no row in \"" + countersName + "\"";
        Statement lone(db.handle(), "SELECT \"_iden\" FROM " + counters +
                                        " WHERE \"_iden\" NOT IN (SELECT " + iden + " FROM " +
                                        name + ") LIMIT 1");
        if (lone.step())
            return countersName + " holds a row of record " + shown(lone.columnText(0)) +
                   ", which is no stored " + table->name();
    }
    return std::nullopt;
}

}  // namespace ostrel
