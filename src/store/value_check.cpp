#include "store/value_check.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <exception>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/utf8.h"
#include "store/record.h"
#include "store/sqlite.h"

namespace ostrel {

namespace {

std::string rangeText(const FieldRule& rule) {
    return std::to_string(rule.low) + " ... " + std::to_string(rule.high);
}

// A real as a message shows it: its shortest form that reads back the same.
std::string realText(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string realRangeText(const FieldRule& rule) {
    return realText(rule.lowReal) + " ... " + realText(rule.highReal);
}

bool withinReal(const FieldRule& rule, double value) {
    return value >= rule.lowReal && value <= rule.highReal;
}

// Why a list's count of entries breaks its rule, or nothing.
std::optional<std::string> countBreach(const FieldRule& rule, std::size_t count) {
    if (count >= rule.fewest && count <= rule.most) return std::nullopt;
    const std::string counted =
        std::to_string(count) + (count == 1 ? " entry, not " : " entries, not ");
    if (rule.fewest == rule.most) return "which has " + counted + std::to_string(rule.fewest);
    return "which has " + counted + std::to_string(rule.fewest) + " ... " +
           std::to_string(rule.most);
}

// How the store reads a column.
enum class ReadAs {
    WholeNumber,   // an Int or Bool field
    Number,        // a Double or Date field
    Text,          // a String or Link field, a list of texts, a list or link table's names
    WholeNumbers,  // a list of whole numbers
    Numbers,       // a list of numbers
};

struct Column {
    std::string name;
    ReadAs readAs;
    const FieldRule* rule = nullptr;
};

// One table's columns to look at, with the record class and field that messages name.
struct TablePlan {
    std::string table;
    std::string record;      // the record class, or the table of none
    std::string listField;   // a list's table: the list field every column is named by
    std::string idenColumn;  // the column holding the record's iden, or none
    std::vector<Column> columns;
};

// What the store cannot read in a value, or what its rule refuses.
enum class Problem {
    None,
    Null,
    Blob,
    NotUtf8,
    NotWholeNumber,
    NotNumber,
    NotText,
    NotWholeNumbers,
    NotNumbers,
    RuleBroken,
};

// A number's value as a real: a whole number stands for the real it equals.
double realOf(const SqlArgument& value) {
    return value.kind == SqlArgument::Kind::Integer ? static_cast<double>(value.integer)
                                                    : value.real;
}

// A list's entries, reused from value to value.
struct Entries {
    std::vector<std::int64_t> whole;
    std::vector<double> real;
};

Problem problemOf(const Column& column, const SqlArgument& value, Entries& entries) {
    using Kind = SqlArgument::Kind;
    if (value.kind == Kind::Blob) return Problem::Blob;
    if (value.kind == Kind::Null) return Problem::Null;
    if (value.kind == Kind::Text && !isUtf8(value.bytes)) return Problem::NotUtf8;
    const FieldRule* rule = column.rule;
    switch (column.readAs) {
        case ReadAs::WholeNumber:
            if (value.kind != Kind::Integer) return Problem::NotWholeNumber;
            return rule && ruleBreach(*rule, value.integer) ? Problem::RuleBroken : Problem::None;
        case ReadAs::Number:
            if (value.kind != Kind::Integer && value.kind != Kind::Real) return Problem::NotNumber;
            return rule && realRuleBreach(*rule, realOf(value)) ? Problem::RuleBroken
                                                                : Problem::None;
        case ReadAs::Text:
            if (value.kind != Kind::Text) return Problem::NotText;
            return rule && ruleBreach(*rule, value.bytes) ? Problem::RuleBroken : Problem::None;
        case ReadAs::Numbers:
            // A number kept as a number reads as a list of one.
            if (value.kind == Kind::Text && !isNumberList(value.bytes, FieldKind::DoubleList))
                return Problem::NotNumbers;
            if (!rule) return Problem::None;
            entries.real.clear();
            if (value.kind == Kind::Text)
                decodeList(value.bytes, entries.real);
            else
                entries.real.push_back(realOf(value));
            return realRuleBreach(*rule, entries.real) ? Problem::RuleBroken : Problem::None;
        case ReadAs::WholeNumbers:
            // Read as text, SQLite writes a real with a point: a list of whole numbers stops
            // there. An integer reads as a list of one.
            if (value.kind == Kind::Real) return Problem::NotWholeNumbers;
            if (value.kind == Kind::Text && !isNumberList(value.bytes, FieldKind::IntList))
                return Problem::NotWholeNumbers;
            if (!rule) return Problem::None;
            entries.whole.clear();
            if (value.kind == Kind::Integer)
                entries.whole.push_back(value.integer);
            else
                decodeList(value.bytes, entries.whole);
            return ruleBreach(*rule, entries.whole) ? Problem::RuleBroken : Problem::None;
    }
    return Problem::None;
}

// The value as a message quotes it.
std::string shownValue(const SqlArgument& value) {
    switch (value.kind) {
        case SqlArgument::Kind::Integer:
            return std::to_string(value.integer);
        case SqlArgument::Kind::Real:
            return realText(value.real);
        default:
            return quotedValue(value.bytes);
    }
}

// What the message says of a value found wrong.
std::string problemText(const Column& column, const SqlArgument& value, Problem problem,
                        const Entries& entries) {
    switch (problem) {
        case Problem::Null:
            return "no value (NULL)";
        case Problem::Blob:
            return "a value that is neither text nor a number";
        case Problem::NotUtf8:
            return "text that is not UTF-8";
        case Problem::NotWholeNumber:
            return shownValue(value) + ", which is not a whole number";
        case Problem::NotNumber:
            return shownValue(value) + ", which is not a number";
        case Problem::NotText:
            return shownValue(value) + ", which is not a text";
        case Problem::NotWholeNumbers:
            return shownValue(value) + ", which is not a list of whole numbers";
        case Problem::NotNumbers:
            return shownValue(value) + ", which is not a list of numbers";
        case Problem::RuleBroken:
            break;
        case Problem::None:
            return "";
    }
    const FieldRule& rule = *column.rule;
    std::optional<std::string> breach;
    switch (column.readAs) {
        case ReadAs::WholeNumber:
            breach = ruleBreach(rule, value.integer);
            break;
        case ReadAs::Number:
            breach = realRuleBreach(rule, realOf(value));
            break;
        case ReadAs::Text:
            breach = ruleBreach(rule, value.bytes);
            break;
        case ReadAs::Numbers:
            breach = realRuleBreach(rule, entries.real);
            break;
        default:
            breach = ruleBreach(rule, entries.whole);
    }
    return shownValue(value) + ", " + breach.value_or("");
}

ReadAs readAsOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Bool:
            return ReadAs::WholeNumber;
        case FieldKind::Double:
        case FieldKind::Date:
            return ReadAs::Number;
        case FieldKind::IntList:
            return ReadAs::WholeNumbers;
        case FieldKind::DoubleList:
            return ReadAs::Numbers;
        default:
            return ReadAs::Text;
    }
}

// The columns of one table that the store reads, and how it reads each: a record class's table,
// its table of counters or of one of its lists by the class's fields, and the table of what
// each list or link holds. The store reads nothing else: a column or a table of the player's
// own (a full-text index's, say) may hold anything.
TablePlan planOf(Database& db, const std::string& table, std::span<const FieldRule> rules) {
    TablePlan plan;
    plan.table = table;
    plan.record = table;
    const RecordTableBase* record = recordTableNamed(table);
    const FieldInfo* list = nullptr;
    bool counters = false;
    if (!record) {
        // "PlayerNew+counters", "PlayerNew.skill": named after their class.
        const std::size_t cut = table.find_first_of("+.");
        const RecordTableBase* owner =
            cut == std::string::npos ? nullptr : recordTableNamed(table.substr(0, cut));
        if (owner && owner->hasCounters() && owner->countersName() == table) {
            record = owner;
            counters = true;
        } else if (owner) {
            const FieldInfo* field = owner->find(std::string_view(table).substr(cut + 1));
            if (field && field->kind == FieldKind::RecordList &&
                owner->linkTableName(*field) == table) {
                record = owner;
                list = field;
            }
        }
    }
    if (record) plan.record = record->name();
    if (list) plan.listField = list->name;

    const bool links = table == "_links";
    if (!record && !links) return plan;
    Statement info(db.handle(), "SELECT name FROM pragma_table_info(?)");
    info.bind(1, table);
    while (info.step()) {
        std::string name(info.columnText(0));
        if (links) {
            if (name == "ownerTable" || name == "field" || name == "target")
                plan.columns.push_back({std::move(name), ReadAs::Text});
            else if (name == "isList")
                plan.columns.push_back({std::move(name), ReadAs::WholeNumber});
            continue;
        }
        if (list) {
            if (name == "_owner") plan.idenColumn = name;
            if (name == "_owner" || name == "_child")
                plan.columns.push_back({std::move(name), ReadAs::Text});
            else if (name == "_pos")
                plan.columns.push_back({std::move(name), ReadAs::WholeNumber});
            continue;
        }
        if (counters && name == "_iden") {
            plan.idenColumn = name;
            plan.columns.push_back({std::move(name), ReadAs::Text});
            continue;
        }
        const FieldInfo* field = record ? record->find(name) : nullptr;
        // A file of an older version keeps the counters in the class's own table.
        if (field && field->isColumn() && (!counters || field->counter)) {
            if (field == &record->idenField()) plan.idenColumn = name;
            plan.columns.push_back(
                {name, readAsOf(field->kind), findRule(rules, plan.record, name)});
        }
    }
    return plan;
}

// The look of one table: a call to the look's function takes at most this many columns
// (SQLite allows 127 arguments).
constexpr std::size_t kColumnsPerCall = 100;

// An iden is told whole: the store's are 36 characters.
constexpr std::size_t kIdenShown = 40;

// One connection's look: the tables' plans, shared, and its own working space.
struct Look {
    const std::vector<TablePlan>& plans;
    Entries entries;
};

// The look's function over some columns of a row: its arguments are the table's plan, the
// first column of the call, then the values; 1 when one of them is wrong. Numbers, most of
// the values, are told here by their kind and range.
std::int64_t lookAtRow(Look& look, std::span<const SqlArgument> values) {
    using Kind = SqlArgument::Kind;
    const TablePlan& plan = look.plans[static_cast<std::size_t>(values[0].integer)];
    const auto first = static_cast<std::size_t>(values[1].integer);
    for (std::size_t i = 2; i < values.size(); ++i) {
        const Column& column = plan.columns[first + i - 2];
        const SqlArgument& value = values[i];
        bool wrong = false;
        if (column.readAs == ReadAs::WholeNumber) {
            wrong = value.kind != Kind::Integer ||
                    (column.rule &&
                     (value.integer < column.rule->low || value.integer > column.rule->high));
        } else if (column.readAs == ReadAs::Number && !column.rule) {
            wrong = value.kind != Kind::Integer && value.kind != Kind::Real;
        } else if (column.readAs == ReadAs::Number && value.kind == Kind::Real) {
            wrong = !withinReal(*column.rule, value.real);
        } else if (column.readAs == ReadAs::Text && !column.rule) {
            wrong = value.kind != Kind::Text || !isUtf8(value.bytes);
        } else {
            wrong = problemOf(column, value, look.entries) != Problem::None;
        }
        if (wrong) return 1;
    }
    return 0;
}

}  // namespace

const FieldRule* findRule(std::span<const FieldRule> rules, std::string_view record,
                          std::string_view field) {
    for (const FieldRule& rule : rules)
        if (rule.record == record && rule.field == field) return &rule;
    return nullptr;
}

std::optional<std::string> ruleBreach(const FieldRule& rule, std::int64_t value) {
    if (value >= rule.low && value <= rule.high) return std::nullopt;
    return "which is outside " + rangeText(rule);
}

std::optional<std::string> ruleBreach(const FieldRule& rule, std::span<const std::int64_t> values) {
    if (auto count = countBreach(rule, values.size())) return count;
    for (std::int64_t value : values)
        if (value < rule.low || value > rule.high)
            return "whose entry " + std::to_string(value) + " is outside " + rangeText(rule);
    return std::nullopt;
}

std::optional<std::string> realRuleBreach(const FieldRule& rule, double value) {
    if (withinReal(rule, value)) return std::nullopt;
    return "which is outside " + realRangeText(rule);
}

std::optional<std::string> realRuleBreach(const FieldRule& rule, std::span<const double> values) {
    if (auto count = countBreach(rule, values.size())) return count;
    for (double value : values)
        if (!withinReal(rule, value))
            return "whose entry " + realText(value) + " is outside " + realRangeText(rule);
    return std::nullopt;
}

std::optional<std::string> ruleBreach(const FieldRule& rule, std::string_view text) {
    if (rule.keys.empty() || (rule.emptyAllowed && text.empty())) return std::nullopt;
    for (std::string_view key : rule.keys)
        if (key == text) return std::nullopt;
    return "which is not " + std::string(rule.keysName);
}

std::string fieldOfRecord(std::string_view record, std::string_view field, std::string_view iden) {
    return std::string(record) + "." + std::string(field) + " of record " +
           quotedValue(iden, kIdenShown);
}

std::string quotedValue(std::string_view value, std::size_t shown) {
    if (value.size() <= shown) return "\"" + std::string(value) + "\"";
    std::size_t end = shown;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return "\"" + std::string(value.substr(0, end)) + "...\"";
}

namespace {

// The first value of one table the store would not have written, or its rule refuses. The
// rows are looked at inside SQLite, which hands back only a row that fails: a call per row
// costs less than reading each of its values out.
std::optional<std::string> lookAtTable(Database& db, Look& look, std::size_t p) {
    const TablePlan& plan = look.plans[p];
    if (plan.columns.empty()) return std::nullopt;
    std::string sql = "SELECT ";
    sql += plan.idenColumn.empty() ? "NULL" : quoteName(plan.idenColumn);
    for (const Column& column : plan.columns) sql += ", " + quoteName(column.name);
    std::string condition;
    for (std::size_t first = 0; first < plan.columns.size(); first += kColumnsPerCall) {
        const std::size_t end = std::min(plan.columns.size(), first + kColumnsPerCall);
        condition += (first ? " OR " : "") + std::string("ostrel_look(") + std::to_string(p) +
                     ", " + std::to_string(first);
        for (std::size_t c = first; c < end; ++c)
            condition += ", " + quoteName(plan.columns[c].name);
        condition += ")";
    }
    sql += " FROM " + quoteName(plan.table) + " WHERE " + condition + " LIMIT 1";
    Statement found(db.handle(), sql);
    if (!found.step()) return std::nullopt;
    // The failing row's values are read out for the message.
    for (std::size_t c = 0; c < plan.columns.size(); ++c) {
        const Column& column = plan.columns[c];
        const SqlArgument value = found.columnArgument(static_cast<int>(c) + 1);
        const Problem problem = problemOf(column, value, look.entries);
        if (problem == Problem::None) continue;
        const std::string& field = plan.listField.empty() ? column.name : plan.listField;
        const bool named = found.columnArgument(0).kind == SqlArgument::Kind::Text;
        return (named ? fieldOfRecord(plan.record, field, found.columnText(0))
                      : plan.record + "." + field) +
               " holds " + problemText(column, value, problem, look.entries);
    }
    return std::nullopt;
}

// Lookers besides the caller: a save's values are most of the time the player waits for a
// slot, and its tables are looked at side by side, each looker with a connection of its own.
constexpr std::size_t kHelpers = 2;

// The values of each table, about: its rows (from the planner's statistics when the file has
// them) times its columns. The largest are handed out first, so no looker is left with one at
// the end.
std::vector<std::size_t> largestFirst(Database& db, const std::vector<TablePlan>& plans) {
    std::unordered_map<std::string, std::int64_t> rows;
    if (db.hasTable("sqlite_stat1")) {
        Statement stats(db.handle(),
                        "SELECT tbl, max(CAST(stat AS INTEGER)) FROM sqlite_stat1 GROUP BY tbl");
        while (stats.step()) rows[std::string(stats.columnText(0))] = stats.columnInt(1);
    }
    std::vector<std::int64_t> weight(plans.size());
    for (std::size_t p = 0; p < plans.size(); ++p) {
        const auto found = rows.find(plans[p].table);
        weight[p] = (found == rows.end() ? 1 : found->second + 1) *
                    static_cast<std::int64_t>(plans[p].columns.size());
    }
    std::vector<std::size_t> order(plans.size());
    for (std::size_t p = 0; p < order.size(); ++p) order[p] = p;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weight[a] > weight[b]; });
    return order;
}

}  // namespace

std::optional<std::string> findForeignValue(Database& db, std::span<const FieldRule> rules,
                                            LookAlongside alongside) {
    std::vector<TablePlan> plans;
    {
        // A virtual table's module would have to be ours to read it; the store makes none.
        Statement names(db.handle(),
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                        "'sqlite_%' AND sql NOT LIKE 'CREATE VIRTUAL%' ORDER BY rowid");
        std::vector<std::string> tables;
        while (names.step()) tables.emplace_back(names.columnText(0));
        for (const std::string& table : tables) plans.push_back(planOf(db, table, rules));
    }
    const std::vector<std::size_t> order = largestFirst(db, plans);
    // What each table holds, found by whichever looker took it; the first table's in the
    // file's order is told. A looker passes over tables after one found wrong.
    std::vector<std::optional<std::string>> found(plans.size());
    std::vector<std::exception_ptr> failed(plans.size());
    std::atomic<std::size_t> next{0}, firstWrong{plans.size()};
    const auto lookAtTables = [&](Database& connection) {
        Look look{plans, {}};
        connection.addFunction("ostrel_look", [&look](std::span<const SqlArgument> values) {
            return lookAtRow(look, values);
        });
        for (std::size_t i = next++; i < order.size(); i = next++) {
            const std::size_t p = order[i];
            if (p > firstWrong.load()) continue;
            try {
                found[p] = lookAtTable(connection, look, p);
            } catch (...) {
                failed[p] = std::current_exception();
            }
            if (found[p] || failed[p]) {
                std::size_t seen = firstWrong.load();
                while (p < seen && !firstWrong.compare_exchange_weak(seen, p)) {
                }
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        const std::size_t lookers = alongside == LookAlongside::Yes ? kHelpers : 0;
        for (std::size_t h = 0; h < std::min(lookers, plans.size() / 2); ++h)
            helpers.emplace_back([&] {
                try {
                    StatementsOnTheFile onTheFile;
                    const auto connection = Database::openForReading(db.path());
                    lookAtTables(*connection);
                } catch (...) {
                    // A file this looker cannot open: the others look at its tables.
                }
            });
        lookAtTables(db);
    }
    for (std::size_t p = 0; p < plans.size(); ++p) {
        if (failed[p]) std::rethrow_exception(failed[p]);
        if (found[p]) return found[p];
    }
    return std::nullopt;
}

}  // namespace ostrel
