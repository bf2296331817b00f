#include "store/schema.h"

#include <unordered_map>
#include <unordered_set>

#include "store/sqlite.h"
#include "store/value_check.h"

namespace ostrel {

const char* columnType(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Bool:
            return "INTEGER NOT NULL DEFAULT 0";
        case FieldKind::Double:
        case FieldKind::Date:
            return "REAL NOT NULL DEFAULT 0";
        case FieldKind::IntList:
        case FieldKind::DoubleList:
        case FieldKind::StringList:
            return "TEXT NOT NULL DEFAULT '[]'";
        case FieldKind::String:
        case FieldKind::Link:
        case FieldKind::RecordList:
            return "TEXT NOT NULL DEFAULT ''";
    }
    return "";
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
        std::string create =
            "CREATE TABLE IF NOT EXISTS " + counters + " (\"_iden\" TEXT PRIMARY KEY NOT NULL";
        for (const FieldInfo* field : fields)
            create += ", " + quoteName(field->name) + " " + columnType(field->kind);
        db.exec(create + ") WITHOUT ROWID");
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
