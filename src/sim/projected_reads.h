// Reads of a few fields of many records: a player record has nearly two hundred fields and a
// sheet eighty, while a game needs a handful of each. The fields not named keep their
// defaults, so such copies are for reading only and never go back to the store.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace ostrel {

enum class RowOrder { insertion, any };

// The named fields of every record matching q, in insertion order or in any order the store
// finds them fastest (records of one indexed value still come in insertion order).
template <class R>
std::vector<R> fetchProjected(const Query<R>& q, std::initializer_list<std::string_view> names,
                              RowOrder order = RowOrder::insertion) {
    const RecordTable<R>& table = tableOf<R>();
    std::vector<const FieldInfo*> fields;
    std::string sql = "SELECT ";
    for (std::string_view name : names) {
        const FieldInfo& f = table.named(name);
        OSTREL_CHECK(f.isColumn(), "a list of records cannot be projected: " + f.name);
        sql += (fields.empty() ? "" : ", ") + quoteName(f.name);
        fields.push_back(&f);
    }
    sql += " FROM " + quoteName(table.name());
    if (!q.all()) sql += " WHERE " + q.sql;
    if (order == RowOrder::insertion) sql += " ORDER BY rowid";

    Store& s = store();
    s.ensureTable(table);
    StatementUse stmt(s.db(), sql);
    for (std::size_t i = 0; i < q.args.size(); ++i) stmt->bind(static_cast<int>(i + 1), q.args[i]);
    std::vector<R> out;
    out.reserve(64);  // a club's roster without moving records about
    while (stmt->step()) {
        R& record = out.emplace_back();
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->read(*stmt, static_cast<int>(i), &record);
    }
    return out;
}

}  // namespace ostrel
