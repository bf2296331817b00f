#include "store/value_check.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/utf8.h"
#include "store/record.h"
#include "store/sqlite.h"

namespace ostrel {

namespace {

// Columns of a number type are read as numbers, whatever they hold; the others are read as text.
bool readAsText(std::string_view declaredType) {
    for (std::string_view number : {"INT", "REAL", "FLOA", "DOUB"})
        if (declaredType.find(number) != std::string_view::npos) return false;
    return true;
}

// How the store reads a column, one letter a column in the look's calls: as text, or as a
// list of whole numbers or of numbers.
constexpr char kText = 't', kWholeNumbers = 'i', kNumbers = 'd';

// What the store cannot read in a value.
enum Problem : std::int64_t { kNone, kBlob, kNotUtf8, kNotNumberList, kProblems };

Problem problemOf(const SqlArgument& value, char readAs) {
    switch (value.kind) {
        case SqlArgument::Kind::Blob:
            return kBlob;
        case SqlArgument::Kind::Text:
            if (!isUtf8(value.bytes)) return kNotUtf8;
            if (readAs == kText) return kNone;
            return isNumberList(value.bytes,
                                readAs == kNumbers ? FieldKind::DoubleList : FieldKind::IntList)
                       ? kNone
                       : kNotNumberList;
        case SqlArgument::Kind::Real:
            // Read as text, SQLite writes a real with a point: a list of whole numbers stops
            // there. An integer reads as a list of one.
            return readAs == kWholeNumbers ? kNotNumberList : kNone;
        default:
            return kNone;
    }
}

// Of the values of one row, the first argument saying how each is read: 0 when the store reads
// them all; else the place of the first it cannot read (from 0) times kProblems, plus why.
std::int64_t foreignValueAt(std::span<const SqlArgument> arguments) {
    const std::string_view readAs = arguments.front().bytes;
    const auto values = arguments.subspan(1);
    for (std::size_t i = 0; i < values.size() && i < readAs.size(); ++i)
        if (const Problem problem = problemOf(values[i], readAs[i]))
            return static_cast<std::int64_t>(i) * kProblems + problem;
    return 0;
}

// Columns a function call takes at most (SQLite allows 127 arguments).
constexpr std::size_t kColumnsPerCall = 100;

struct Column {
    std::string name;
    char readAs;
};

// The columns of a table the store reads as text, with how it reads them: a list of numbers
// is known by its record class's field, whatever the column's declared type; the rest by it.
std::vector<Column> columnsReadAsText(Database& db, const std::string& table) {
    const RecordTableBase* record = recordTableNamed(table);
    std::vector<Column> columns;
    Statement info(db.handle(), "SELECT name, upper(type) FROM pragma_table_info(?)");
    info.bind(1, table);
    while (info.step()) {
        std::string name(info.columnText(0));
        const FieldInfo* field = record ? record->find(name) : nullptr;
        if (field && field->kind == FieldKind::IntList)
            columns.push_back({std::move(name), kWholeNumbers});
        else if (field && field->kind == FieldKind::DoubleList)
            columns.push_back({std::move(name), kNumbers});
        else if (readAsText(info.columnText(1)))
            columns.push_back({std::move(name), kText});
    }
    return columns;
}

std::string rangeText(const FieldRule& rule) {
    return std::to_string(rule.low) + " ... " + std::to_string(rule.high);
}

}  // namespace

std::optional<std::string> ruleBreach(const FieldRule& rule, std::int64_t value) {
    if (value >= rule.low && value <= rule.high) return std::nullopt;
    return "which is outside " + rangeText(rule);
}

std::optional<std::string> ruleBreach(const FieldRule& rule, std::span<const std::int64_t> values) {
    if (values.size() < rule.fewest || values.size() > rule.most) {
        const std::string count = std::to_string(values.size()) +
                                  (values.size() == 1 ? " entry, not " : " entries, not ");
        if (rule.fewest == rule.most) return "which has " + count + std::to_string(rule.fewest);
        return "which has " + count + std::to_string(rule.fewest) + " ... " +
               std::to_string(rule.most);
    }
    for (std::int64_t value : values)
        if (value < rule.low || value > rule.high)
            return "whose entry " + std::to_string(value) + " is outside " + rangeText(rule);
    return std::nullopt;
}

std::optional<std::string> ruleBreach(const FieldRule& rule, std::string_view text) {
    if (rule.keys.empty() || (rule.emptyAllowed && text.empty())) return std::nullopt;
    for (std::string_view key : rule.keys)
        if (key == text) return std::nullopt;
    return "which is not " + std::string(rule.keysName);
}

std::string quotedValue(std::string_view value) {
    constexpr std::size_t shown = 24;
    if (value.size() <= shown) return "\"" + std::string(value) + "\"";
    std::size_t end = shown;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return "\"" + std::string(value.substr(0, end)) + "...\"";
}

std::optional<std::string> findForeignValue(Database& db) {
    // The rows are looked at inside SQLite, which hands back only a row that fails: a call per
    // row costs less than reading each of its values out.
    db.addFunction("ostrel_foreign_value", &foreignValueAt);
    std::vector<std::string> tables;
    {
        // A virtual table's module would have to be ours to read it; the store makes none.
        Statement names(db.handle(),
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                        "'sqlite_%' AND sql NOT LIKE 'CREATE VIRTUAL%' ORDER BY rowid");
        while (names.step()) tables.emplace_back(names.columnText(0));
    }
    for (const std::string& table : tables) {
        const std::vector<Column> columns = columnsReadAsText(db, table);
        for (std::size_t first = 0; first < columns.size(); first += kColumnsPerCall) {
            const std::size_t end = std::min(columns.size(), first + kColumnsPerCall);
            std::string readAs, names;
            for (std::size_t c = first; c < end; ++c) {
                readAs += columns[c].readAs;
                names += ", " + quoteName(columns[c].name);
            }
            // The row's values follow, for the message: only the failing row's are read out.
            Statement found(db.handle(), "SELECT ostrel_foreign_value(?" + names + ") AS place" +
                                             names + " FROM " + quoteName(table) +
                                             " WHERE place <> 0 LIMIT 1");
            found.bind(1, readAs);
            if (!found.step()) continue;
            const std::int64_t place = found.columnInt(0);
            const std::size_t at = static_cast<std::size_t>(place / kProblems);
            const Column& column = columns[first + at];
            const std::string where = table + "." + column.name + " holds ";
            switch (place % kProblems) {
                case kBlob:
                    return where + "a value that is neither text nor a number";
                case kNotUtf8:
                    return where + "text that is not UTF-8";
                default:
                    return where + quotedValue(found.columnText(static_cast<int>(at) + 1)) +
                           (column.readAs == kNumbers ? ", which is not a list of numbers"
                                                      : ", which is not a list of whole numbers");
            }
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
