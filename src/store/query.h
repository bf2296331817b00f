// Typed queries over a record's field table, compiled to SQL with bound parameters; no text
// from outside ever becomes SQL.
//
//   field(&PlayerNew::team) == code && field(&PlayerNew::length) > 0
//   field(&PlayerNew::position).in({"QB", "RB"})
//   !field(&GameNew::teamAway).in(handled)
//   field(&OfferNew::players).contains(player.iden)      (a record is in a list field)
//   field(&GameNew::aScore) > field(&GameNew::hScore)    (field compared with field)
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "store/record.h"

namespace ostrel {

template <class R>
struct Query {
    std::string sql;  // empty: every record
    std::vector<SqlValue> args;

    bool all() const { return sql.empty(); }
};

namespace detail {
inline SqlValue toSql(const std::string& v) { return v; }
inline SqlValue toSql(std::string_view v) { return std::string(v); }
inline SqlValue toSql(const char* v) { return std::string(v); }
inline SqlValue toSql(bool v) { return static_cast<std::int64_t>(v); }
inline SqlValue toSql(double v) { return v; }
inline SqlValue toSql(const Date& v) { return v.secondsSince1970; }
template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
SqlValue toSql(I v) {
    return static_cast<std::int64_t>(v);
}
// A value as a JSON array element (a number that JSON cannot hold is null).
void appendJson(std::string& out, const SqlValue& value);
}  // namespace detail

template <class R, class T>
struct FieldRef {
    const FieldInfo* info;

    // Named with its table, as every column of the game's statements is.
    const std::string& column() const { return tableOf<R>().qualifiedColumn(*info); }

    template <class V>
    Query<R> compare(const char* op, const V& value) const {
        return {column() + " " + op + " ?", {detail::toSql(value)}};
    }
    template <class U>
    Query<R> compare(const char* op, const FieldRef<R, U>& other) const {
        return {column() + " " + op + " " + other.column(), {}};
    }

    template <class V> Query<R> operator==(const V& v) const { return compare("=", v); }
    template <class V> Query<R> operator!=(const V& v) const { return compare("!=", v); }
    template <class V> Query<R> operator<(const V& v) const { return compare("<", v); }
    template <class V> Query<R> operator<=(const V& v) const { return compare("<=", v); }
    template <class V> Query<R> operator>(const V& v) const { return compare(">", v); }
    template <class V> Query<R> operator>=(const V& v) const { return compare(">=", v); }

    // The field's value is one of `values` (an empty list matches nothing).
    template <class C>
    Query<R> in(const C& values) const {
        // The list goes in as one JSON parameter: the statement's text is the same whatever
        // the list's length, so it is prepared once, and no list is too long for SQLite.
        std::string list = "[";
        for (const auto& v : values) {
            if (list.size() > 1) list += ',';
            detail::appendJson(list, detail::toSql(v));
        }
        list += ']';
        return {column() + " IN (SELECT value FROM json_each(?))", {std::move(list)}};
    }
    template <class V>
    Query<R> in(std::initializer_list<V> values) const {
        return in(std::vector<V>(values));
    }

    // A list field holds `value` (for a list of records: the record's iden).
    template <class V>
    Query<R> contains(const V& value) const {
        if (info->kind == FieldKind::RecordList) {
            std::string link = quoteName(tableOf<R>().linkTableName(*info));
            return {"EXISTS (SELECT 1 FROM " + link + " l WHERE l._owner = " + tableOf<R>().qualifiedIden() +
                        " AND l._child = ?)",
                    {detail::toSql(value)}};
        }
        return {"EXISTS (SELECT 1 FROM json_each(" + column() + ") WHERE value = ?)", {detail::toSql(value)}};
    }
};

template <class R, class T>
FieldRef<R, T> field(T R::*member) {
    return {&tableOf<R>().fieldOf(member)};
}

// A field picked by name at run time (a column the player sorts by); "Wrong property name"
// when the class has no such field.
template <class R>
FieldRef<R, void> fieldNamed(std::string_view name) {
    return {&tableOf<R>().named(name)};
}

template <class R>
Query<R> operator&&(Query<R> a, const Query<R>& b) {
    if (a.all()) return b;
    if (b.all()) return a;
    a.sql = "(" + a.sql + ") AND (" + b.sql + ")";
    a.args.insert(a.args.end(), b.args.begin(), b.args.end());
    return a;
}

template <class R>
Query<R> operator||(Query<R> a, const Query<R>& b) {
    if (a.all() || b.all()) return {};
    a.sql = "(" + a.sql + ") OR (" + b.sql + ")";
    a.args.insert(a.args.end(), b.args.begin(), b.args.end());
    return a;
}

template <class R>
Query<R> operator!(Query<R> a) {
    a.sql = a.all() ? "0" : "NOT (" + a.sql + ")";
    return a;
}

// A sort key: a field by name (checked against the field table when the query runs).
struct SortKey {
    std::string field;
    bool ascending = true;
};

template <class R, class T>
SortKey by(T R::*member, bool ascending = true) {
    return {tableOf<R>().fieldOf(member).name, ascending};
}

}  // namespace ostrel
