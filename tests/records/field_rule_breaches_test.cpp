// Every field rule as the save's look applies it: a small file of each record class holds one
// record within every rule, and each rule's breach, past either end of a range, of a list's
// count or of its keys, is found and told with its record, field, iden and value. A file of one
// record is looked at in well under a millisecond, so every rule is checked here; the table of
// saves changed by hand opens a few of them from the slot screen as the player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "records/field_rules.h"
#include "store/record.h"
#include "store/sqlite.h"
#include "store/value_check.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

constexpr std::string_view kIden = "one";

std::string realText(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// A real as SQL writes it: an infinity as a number too large to be finite.
std::string realSql(double value) {
    if (std::isinf(value)) return value > 0 ? "9e999" : "-9e999";
    return realText(value);
}

std::string textSql(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// The value of a field within its rule, as SQL: 0 where the rule allows it, else its nearest
// end; a list of as few entries as it may hold; the first key.
std::string withinSql(const FieldInfo& field, const FieldRule* rule) {
    const Int whole = rule ? std::clamp<Int>(0, rule->low, rule->high) : 0;
    const double real = rule ? std::clamp(0.0, rule->lowReal, rule->highReal) : 0.0;
    const std::size_t count = rule ? rule->fewest : 0;
    switch (field.kind) {
        case FieldKind::Int:
        case FieldKind::Bool:
            return std::to_string(whole);
        case FieldKind::Double:
        case FieldKind::Date:
            return realSql(real);
        case FieldKind::IntList:
            return textSql(encodeList(std::vector<Int>(count, whole)));
        case FieldKind::DoubleList:
            return textSql(encodeList(std::vector<double>(count, real)));
        case FieldKind::StringList:
            return "'[]'";
        default:
            if (rule && !rule->keys.empty() && !rule->emptyAllowed)
                return textSql(rule->keys.front());
            return "''";
    }
}

const char* sqlType(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Bool:
            return "INTEGER";
        case FieldKind::Double:
        case FieldKind::Date:
            return "REAL";
        default:
            return "TEXT";
    }
}

// A breach of a rule: the value as SQL stores it, and how the look's message quotes it.
struct Breach {
    std::string sql, shown, why;
};

std::vector<Breach> breachesOf(const FieldInfo& field, const FieldRule& rule) {
    std::vector<Breach> out;
    if (!rule.keys.empty()) {
        out.push_back({"'Nobody'", "\"Nobody\"", *ruleBreach(rule, "Nobody")});
        return out;
    }
    const auto wholeList = [&](std::vector<Int> entries) {
        const std::string list = encodeList(entries);
        out.push_back({textSql(list), quotedValue(list), *ruleBreach(rule, entries)});
    };
    const auto realList = [&](std::vector<double> entries) {
        const std::string list = encodeList(entries);
        out.push_back({textSql(list), quotedValue(list), *realRuleBreach(rule, entries)});
    };
    const bool list = field.kind == FieldKind::IntList || field.kind == FieldKind::DoubleList;
    const bool real = field.kind == FieldKind::Double || field.kind == FieldKind::Date ||
                      field.kind == FieldKind::DoubleList;
    // Past each end of the range, one by one; a real also at an infinity.
    std::vector<Int> wholes;
    std::vector<double> reals;
    if (!real) {
        if (rule.low > std::numeric_limits<Int>::min()) wholes.push_back(rule.low - 1);
        if (rule.high < std::numeric_limits<Int>::max()) wholes.push_back(rule.high + 1);
    } else {
        reals = {std::nextafter(rule.lowReal, -INFINITY), std::nextafter(rule.highReal, INFINITY),
                 INFINITY, -INFINITY};
    }
    const std::size_t count = std::max<std::size_t>(rule.fewest, 1);
    for (Int value : wholes) {
        if (list) {
            std::vector<Int> entries(count, std::clamp<Int>(0, rule.low, rule.high));
            entries.back() = value;
            wholeList(entries);
        } else {
            out.push_back({std::to_string(value), std::to_string(value), *ruleBreach(rule, value)});
        }
    }
    for (double value : reals) {
        if (list) {
            std::vector<double> entries(count, std::clamp(0.0, rule.lowReal, rule.highReal));
            entries.back() = value;
            realList(entries);
        } else {
            out.push_back({realSql(value), realText(value), *realRuleBreach(rule, value)});
        }
    }
    // A list one entry short of its fewest, and one past its most.
    if (list && rule.fewest > 0) {
        if (real)
            realList(std::vector<double>(rule.fewest - 1, rule.lowReal));
        else
            wholeList(std::vector<Int>(rule.fewest - 1, rule.low));
    }
    if (list && rule.most != FieldRule{}.most) {
        if (real)
            realList(std::vector<double>(rule.most + 1, rule.lowReal));
        else
            wholeList(std::vector<Int>(rule.most + 1, rule.low));
    }
    return out;
}

// A file holding one table of a record class, with one row: the record within every rule.
// The class's counters are a file of their own, so each look reads one table and needs no
// looker beside it.
std::unique_ptr<Database> oneRowFile(const std::filesystem::path& file, const std::string& table,
                                     const std::string& columns, const std::string& values) {
    std::string error;
    auto db = Database::open(file.string(), &error);
    EXPECT_TRUE(db) << error;
    if (!db) return db;
    // Its many small writes need not wait for the disk.
    db->exec("PRAGMA synchronous = OFF");
    db->exec("CREATE TABLE " + quoteName(table) + " (" + columns + ")");
    db->exec("INSERT INTO " + quoteName(table) + " VALUES (" + values + ")");
    return db;
}

using FieldRuleBreaches = testing::StoreTest;

TEST_F(FieldRuleBreaches, EachRuleOfEachClassIsFoundPastItsEnds) {
    std::size_t checked = 0;
    for (const RecordTableBase* record : recordTables()) {
        SCOPED_TRACE(record->name());
        std::string columns = "iden TEXT", values = textSql(kIden);
        std::string counterColumns = "\"_iden\" TEXT", counterValues = textSql(kIden);
        for (const auto& field : record->fields()) {
            if (!field->isColumn() || field.get() == &record->idenField()) continue;
            const std::string column = ", " + quoteName(field->name) + " " + sqlType(field->kind);
            const std::string value =
                ", " + withinSql(*field, fieldRule(record->name(), field->name));
            (field->counter ? counterColumns : columns) += column;
            (field->counter ? counterValues : values) += value;
        }
        const auto main =
            oneRowFile(dir_.path() / (record->name() + ".sqlite"), record->name(), columns, values);
        ASSERT_TRUE(main);
        std::unique_ptr<Database> counters;
        if (record->hasCounters()) {
            counters = oneRowFile(dir_.path() / (record->name() + "-counters.sqlite"),
                                  record->countersName(), counterColumns, counterValues);
            ASSERT_TRUE(counters);
            ASSERT_EQ(findForeignValue(*counters, fieldRules()), std::nullopt);
        }
        ASSERT_EQ(findForeignValue(*main, fieldRules()), std::nullopt);

        for (const auto& field : record->fields()) {
            const FieldRule* rule = fieldRule(record->name(), field->name);
            if (!rule) continue;
            SCOPED_TRACE(field->name);
            Database& db = field->counter ? *counters : *main;
            const std::string table = field->counter ? record->countersName() : record->name();
            const std::string set =
                "UPDATE " + quoteName(table) + " SET " + quoteName(field->name) + " = ";
            for (const Breach& breach : breachesOf(*field, *rule)) {
                db.exec(set + breach.sql);
                EXPECT_EQ(findForeignValue(db, fieldRules()),
                          fieldOfRecord(record->name(), field->name, kIden) + " holds " +
                              breach.shown + ", " + breach.why);
                ++checked;
            }
            // Put back: a breach left behind would be named in the next field's message.
            db.exec(set + withinSql(*field, rule));
        }
    }
    // Every rule, most of them at both ends.
    EXPECT_GT(checked, fieldRules().size());
}

}  // namespace
}  // namespace ostrel
