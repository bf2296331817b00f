// Reads of a few fields of many records: a player record has nearly two hundred fields and a
// sheet eighty, while a game or a club rating needs a handful of each. The fields not named
// keep their defaults, so such copies are for reading only and never go back to the store.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace ostrel {

enum class RowOrder { insertion, any };

// Hands every row matching q to onRow, with column i holding the i-th named field, in
// insertion order or in any order the store finds them fastest (records of one indexed value
// still come in insertion order). With withRowid, the row's rowid follows the fields, for a
// reader that finds the row again by it (checking it is still the same record: a rowid may
// be given to another record after a delete or a vacuum).
template <class R, class OnRow>
void selectProjected(const Query<R>& q, const std::vector<const FieldInfo*>& fields,
                     RowOrder order, OnRow&& onRow, bool withRowid = false) {
    const RecordTable<R>& table = tableOf<R>();
    std::string sql = "SELECT ";
    for (const FieldInfo* f : fields) {
        OSTREL_CHECK(f->isColumn(), "a list of records cannot be projected: " + f->name);
        sql += (f == fields.front() ? "" : ", ") + table.qualifiedColumn(*f);
    }
    if (withRowid) sql += ", " + table.qualifiedRowid();
    sql += " FROM " + table.fromFor(fields, q.sql);
    if (!q.all()) sql += " WHERE " + q.sql;
    if (order == RowOrder::insertion) sql += " ORDER BY " + table.qualifiedRowid();

    Store& s = store();
    Store::ReadScope scope(s);
    s.ensureTable(table);
    StatementUse stmt(s.db(), sql);
    for (std::size_t i = 0; i < q.args.size(); ++i) stmt->bind(static_cast<int>(i + 1), q.args[i]);
    while (stmt->step()) onRow(*stmt);
}

// Column i of the row into the i-th field of the record.
inline void readProjectedRow(Statement& stmt, const std::vector<const FieldInfo*>& fields, void* record) {
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->read(stmt, static_cast<int>(i), record);
}

// The fields of R with these names, for selectProjected.
template <class R>
std::vector<const FieldInfo*> projectedFields(std::initializer_list<std::string_view> names) {
    std::vector<const FieldInfo*> fields;
    for (std::string_view name : names) fields.push_back(&tableOf<R>().named(name));
    return fields;
}

// The named fields of every record matching q, each in a fresh record.
template <class R>
std::vector<R> fetchProjected(const Query<R>& q, const std::vector<const FieldInfo*>& fields,
                              RowOrder order = RowOrder::insertion, std::size_t expected = 64) {
    std::vector<R> out;
    out.reserve(expected);
    selectProjected(q, fields, order, [&](Statement& stmt) { readProjectedRow(stmt, fields, &out.emplace_back()); });
    return out;
}

// The same with each record in memory of its own: a block of many wide records is fresh
// memory, each page of it a fault on first touch, while single records reuse memory freed
// before. Records stay where they are as more are read.
template <class R>
std::deque<R> fetchProjectedApart(const Query<R>& q, const std::vector<const FieldInfo*>& fields,
                                  RowOrder order = RowOrder::insertion) {
    std::deque<R> out;
    selectProjected(q, fields, order, [&](Statement& stmt) { readProjectedRow(stmt, fields, &out.emplace_back()); });
    return out;
}

// A record read with a few of its fields, and the row it was read from: a write of those
// fields finds the row again by it (WriteTx::patchRead).
template <class R>
struct ReadRow {
    R record;
    Int rowid = -1;
};

// The named fields of every record matching q with their rows, each in memory of its own.
template <class R>
std::deque<ReadRow<R>> fetchProjectedRows(const Query<R>& q, const std::vector<const FieldInfo*>& fields,
                                          RowOrder order = RowOrder::insertion) {
    std::deque<ReadRow<R>> out;
    selectProjected(
        q, fields, order,
        [&](Statement& stmt) {
            ReadRow<R>& read = out.emplace_back();
            readProjectedRow(stmt, fields, &read.record);
            read.rowid = stmt.columnInt(static_cast<int>(fields.size()));
        },
        true);
    return out;
}

template <class R>
std::vector<R> fetchProjected(const Query<R>& q, std::initializer_list<std::string_view> names,
                              RowOrder order = RowOrder::insertion) {
    return fetchProjected(q, projectedFields<R>(names), order);
}

}  // namespace ostrel
