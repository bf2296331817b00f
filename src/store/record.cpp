/*
 * Works out the SQL that stores and reads each record class, and turns list fields into JSON text
 * and back. Classes register a function that returns their table, and the registry calls it when
 * tables are looked up by name or listed. A table prepares its column names and statement texts
 * once, in its constructor; its const methods then build updates from them and choose, query by
 * query, whether the separate counters table has to be joined. The list encoders write bracketed
 * text that the decoders further down read back.
 */
#include "store/record.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "store/query.h"

namespace ostrel {

namespace {
// Source of each table's slot_: numbers from 0 in order of construction. It is atomic so that
// tables built on different threads cannot get the same one.
std::atomic<std::size_t> tableCount{0};

// Holds functions rather than tables, so registering a class does not call for its table yet.
struct Registry {
    std::mutex mutex;
    std::vector<const RecordTableBase& (*)()> tables;
};
// The local static is made on the first call, so a registration run during static initialisation
// finds it ready whatever order the units start in.
Registry& registry() {
    static Registry registry;
    return registry;
}
}  // namespace

bool registerRecordTable(const RecordTableBase& (*table)()) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // A class built inline in a header registers once from each unit that includes it.
    if (std::find(r.tables.begin(), r.tables.end(), table) == r.tables.end())
        r.tables.push_back(table);
    return true;
}

// The table functions are called with the mutex held, and std::mutex is not recursive: a table's
// construction must not register or look up another table. An unknown name gives null.
const RecordTableBase* recordTableNamed(std::string_view name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto table : r.tables)
        if (table().name() == name) return &table();
    return nullptr;
}

std::vector<const RecordTableBase*> recordTables() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<const RecordTableBase*> tables;
    for (const auto table : r.tables) tables.push_back(&table());
    return tables;
}

// One pass over the fields numbers the columns and collects the SQL pieces. Counters share the
// numbering but live in their own table. For fields iden, a counter x and y, the columns are 0, 1
// and 2; the main insert takes iden and y, and the counters insert takes _iden and x.
RecordTableBase::RecordTableBase(std::string name, std::vector<std::shared_ptr<FieldInfo>> fields)
    : name_(std::move(name)), fields_(std::move(fields)), slot_(tableCount++) {
    int column = 0;
    const std::string quotedName = quoteName(name_);
    // Settled before the loop, since the loop needs the counters table's name to qualify each
    // counter column.
    if (std::any_of(fields_.begin(), fields_.end(), [](const auto& field) { return field->counter; }))
        countersName_ = name_ + "+counters";
    const std::string quotedCounters = countersName_.empty() ? "" : quoteName(countersName_);
    std::string columns, mainColumns, placeholders, counterColumns, counterPlaceholders;
    for (auto& field : fields_) {
        OSTREL_CHECK(!byName_.contains(field->name), "field listed twice in " + name_ + ": " + field->name);
        byName_.emplace(field->name, field.get());
        if (field->name == "iden") iden_ = field.get();
        if (field->kind == FieldKind::RecordList) hasLists_ = true;
        if (field->kind == FieldKind::Link) hasLinks_ = true;
        // A field that is no column takes no number, so the numbers of the real columns stay
        // without gaps.
        if (!field->isColumn()) continue;
        field->column = column++;
        const std::string quoted = quoteName(field->name);
        qualifiedColumns_.push_back((field->counter ? quotedCounters : quotedName) + "." + quoted);
        columns += ", " + qualifiedColumns_.back();
        if (field->counter) {
            counterColumns += ", " + quoted;
            counterPlaceholders += ", ?";
            quotedCounters_.push_back(quoted);
            continue;
        }
        mainColumns += (mainColumns.empty() ? "" : ", ") + quoted;
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    // The iden is what the select by iden, the counters join and the list links' owner are matched
    // on, so no table can do without it.
    OSTREL_CHECK(iden_ && iden_->kind == FieldKind::String, "record class without a text iden: " + name_);
    qualifiedRowid_ = quotedName + ".rowid";
    // The rowid comes first, so in this select the field with column n is found at result position
    // n + 1.
    selectColumns_ = qualifiedRowid_ + columns;
    // OR FAIL: a failing row is refused before anything of it is written, so SQLite needs no
    // statement journal (any failure stops the program anyway).
    insertSql_ = "INSERT OR FAIL INTO " + quotedName + " (" + mainColumns + ") VALUES (" + placeholders + ")";
    qualifiedIden_ = quotedName + "." + quoteName(iden_->name);
    plainFrom_ = joinedFrom_ = quotedName;
    if (hasCounters()) {
        // Joined by iden, not rowid: a vacuum may renumber the rowids.
        qualifiedCountersIden_ = quotedCounters + ".\"_iden\"";
        countersInsertSql_ = "INSERT OR FAIL INTO " + quotedCounters + " (\"_iden\"" + counterColumns +
                             ") VALUES (?" + counterPlaceholders + ")";
        // A LEFT JOIN keeps a record that has no counters row; its counters then read as NULL
        // instead of the record vanishing from the result.
        joinedFrom_ += " LEFT JOIN " + quotedCounters + " ON " + qualifiedCountersIden_ + " = " + qualifiedIden_;
    }
    selectByIdenSql_ =
        "SELECT " + selectColumns_ + " FROM " + joinedFrom_ + " WHERE " + qualifiedIden_ + " = ? LIMIT 1";
}

// The first column decides which table is updated, and the others must belong to the same one, so
// a change to both kinds takes two statements. Parameters are bound in the order of the columns,
// with the rowid last in both forms. At least one column is needed.
std::string RecordTableBase::updateSql(const std::vector<const FieldInfo*>& columns) const {
    const bool counters = !columns.empty() && columns.front()->counter;
    std::string sql = "UPDATE OR FAIL " + quoteName(counters ? countersName_ : name_) + " SET ";
    for (const FieldInfo* field : columns) {
        OSTREL_CHECK(field->counter == counters, "an update of counters and other columns: " + field->name);
        sql += (field == columns.front() ? "" : ", ") + quoteName(field->name) + " = ?";
    }
    // The counters' row is found through the record's row: a patched record may not hold its iden.
    return sql + (counters ? " WHERE " + qualifiedCountersIden_ + " = (SELECT " + qualifiedIden_ + " FROM " +
                                 quoteName(name_) + " WHERE " + qualifiedRowid_ + " = ?)"
                           : " WHERE " + qualifiedRowid_ + " = ?");
}

// A plain text search for the quoted names. A match that is not really the column does no more
// than choose the joined FROM, which offers the plain columns as well.
bool RecordTableBase::namesCounter(std::string_view sql) const {
    for (const std::string& quoted : quotedCounters_)
        if (sql.find(quoted) != std::string_view::npos) return true;
    return false;
}

// Leaves the join out unless a selected column or the condition needs a counter. The condition
// must name its columns through quoteName, as qualifiedColumn does, or the counter in it goes
// unnoticed.
const std::string& RecordTableBase::fromFor(const std::vector<const FieldInfo*>& columns, std::string_view where) const {
    if (!hasCounters()) return plainFrom_;
    for (const FieldInfo* field : columns)
        if (field->counter) return joinedFrom_;
    return namesCounter(where) ? joinedFrom_ : plainFrom_;
}

const FieldInfo* RecordTableBase::find(std::string_view fieldName) const {
    auto it = byName_.find(fieldName);
    return it == byName_.end() ? nullptr : it->second;
}

// For names that have to exist; use find where a missing field is an ordinary case.
const FieldInfo& RecordTableBase::named(std::string_view fieldName) const {
    const FieldInfo* field = find(fieldName);
    if (!field) OSTREL_FATAL("Wrong property name - " + std::string(fieldName) + " of " + name_);
    return *field;
}

// ---- compact list columns ----

namespace {
template <class T>
void encodeNumbersInto(std::string& out, const std::vector<T>& values) {
    // Replaces whatever the string held but can reuse its memory, which helps a caller encoding
    // many lists into one buffer.
    out.assign(1, '[');
    // Ample for the longest results, 20 characters for a 64-bit integer and 24 for a double in
    // shortest form, so the error code is not looked at.
    char buffer[64];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        auto r = std::to_chars(buffer, buffer + sizeof buffer, values[i]);
        out.append(buffer, r.ptr);
    }
    out += ']';
}
}  // namespace

void encodeListInto(std::string& out, const std::vector<std::int64_t>& values) { encodeNumbersInto(out, values); }
void encodeListInto(std::string& out, const std::vector<double>& values) { encodeNumbersInto(out, values); }

std::string encodeList(const std::vector<std::int64_t>& values) {
    std::string out;
    encodeListInto(out, values);
    return out;
}

std::string encodeList(const std::vector<double>& values) {
    std::string out;
    encodeListInto(out, values);
    return out;
}

// Here plain marks the start of the run not yet copied. For a"b the quote at index 1 first copies
// a, sets plain to 2 and adds the escaped quote; the final append copies b.
void appendJsonText(std::string& out, std::string_view text) {
    out += '"';
    // Plain runs are copied whole: a game's play-by-play is thousands of texts.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned cast, bytes of 0x80 and up could be negative where char is signed,
        // and UTF-8 text would be escaped as control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            }
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

namespace detail {
void appendJson(std::string& out, const SqlValue& value) {
    char buffer[64];
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, *i).ptr);
    } else if (const auto* d = std::get_if<double>(&value)) {
        if (std::isfinite(*d)) out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, *d).ptr);
        else out += "null";
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        appendJsonText(out, *text);
    } else {
        out += "null";
    }
}
}  // namespace detail

void encodeListInto(std::string& out, const std::vector<std::string>& values) {
    // Two brackets, plus two quotes and a comma per text. For a and bc that is 2 + 6 + 3 = 11, one
    // more than the 10 written. Escapes may need more, and the string then simply grows.
    std::size_t size = 2 + 3 * values.size();
    for (const std::string& value : values) size += value.size();
    out.clear();
    out.reserve(size);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        appendJsonText(out, values[i]);
    }
    out += ']';
}

std::string encodeList(const std::vector<std::string>& values) {
    std::string out;
    encodeListInto(out, values);
    return out;
}

namespace {
// Hands each number of a list column to `take`; false when the text is not such a list. The
// store writes "[1,2,3]"; spaces around the numbers, a bare number (a list of one, as SQLite
// reads a number kept as a number) and an empty text (no entries) read too. A list of lists, or
// anything after the list, does not.
template <class T, class Take>
bool readNumbers(std::string_view text, Take&& take) {
    const char* p = text.data();
    const char* end = p + text.size();
    const auto skipSpaces = [&] {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    };
    skipSpaces();
    // Remembered because a closing bracket is required exactly when there was an opening one.
    const bool bracketed = p < end && *p == '[';
    if (bracketed) {
        ++p;
        skipSpaces();
    }
    // Skipped for an empty text and for "[]", which both give no entries.
    if (p < end && *p != ']') {
        for (;;) {
            T value{};
            auto r = std::from_chars(p, end, value);
            // Also refuses a number out of range for T and a comma with nothing after it, as in
            // "[1,]".
            if (r.ec != std::errc()) return false;
            // Numbers are handed over as they are read, so take may already have had some when the
            // text turns out to be bad.
            take(value);
            p = r.ptr;
            skipSpaces();
            if (p == end || *p != ',') break;
            ++p;
            skipSpaces();
        }
    }
    if (bracketed) {
        if (p == end || *p != ']') return false;
        ++p;
        skipSpaces();
    }
    // Leftover text means failure: "1 2" stops at the 2.
    return p == end;
}

// Appends to what out already holds; when it throws, the numbers read before the damage are still
// in out.
template <class T>
void decodeNumbers(std::string_view text, std::vector<T>& out) {
    // A save is looked at before it is opened, so only a file changed since gets here: it is
    // damaged, not the program.
    if (!readNumbers<T>(text, [&](T value) { out.push_back(value); }))
        throw StoreError(SQLITE_CORRUPT, "damaged list column: " + std::string(text));
}

// The code comes from four hex digits, so it is at most 0xFFFF and takes three bytes at the
// longest. For example, 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
}  // namespace

void decodeList(std::string_view text, std::vector<std::int64_t>& out) { decodeNumbers(text, out); }
void decodeList(std::string_view text, std::vector<double>& out) { decodeNumbers(text, out); }

// Uses the same reader as decodeList, so both accept the same texts, but keeps nothing. The kind
// matters: "[1.5]" is a list of doubles, while as integers the reading stops at the point and
// fails.
bool isNumberList(std::string_view text, FieldKind kind) {
    OSTREL_CHECK(kind == FieldKind::IntList || kind == FieldKind::DoubleList,
                 "not a list of numbers");
    if (kind == FieldKind::IntList) return readNumbers<std::int64_t>(text, [](std::int64_t) {});
    return readNumbers<double>(text, [](double) {});
}

// Unlike the number lists, this looks only for quoted items and skips everything between them,
// brackets and commas included. Text without a quote, such as "[]", adds nothing, and items are
// appended to what out holds.
void decodeList(std::string_view text, std::vector<std::string>& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && text[i] != '"') ++i;
        if (i >= n) break;
        ++i;
        std::string item;
        while (i < n && text[i] != '"') {
            char c = text[i++];
            // A backslash that is the last character has nothing to escape and is kept as it is.
            if (c != '\\' || i >= n) {
                item += c;
                continue;
            }
            char e = text[i++];
            switch (e) {
                case 'n': item += '\n'; break;
                case 'r': item += '\r'; break;
                case 't': item += '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (i + 4 <= n) std::from_chars(text.data() + i, text.data() + i + 4, code, 16);
                    i += 4;
                    appendUtf8(item, code);
                    break;
                }
                // Any other escaped character stands for itself, which covers the quote and the
                // backslash that appendJsonText escapes.
                default: item += e;
            }
        }
        ++i;  // closing quote
        out.push_back(std::move(item));
    }
}

}  // namespace ostrel
