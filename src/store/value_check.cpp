#include "store/value_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "store/sqlite.h"

namespace ostrel {

bool isUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Saves are mostly ASCII: eight bytes at a time while none has its high bit.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // The bounds of the second byte keep out overlong forms, surrogates and code points
        // past U+10FFFF; the bytes after it are plain continuation bytes.
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high) return false;
        for (std::size_t i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += length;
    }
    return true;
}

namespace {

// Columns of a number type are read as numbers, whatever they hold; the others are read as text.
bool readAsText(std::string_view declaredType) {
    for (std::string_view number : {"INT", "REAL", "FLOA", "DOUB"})
        if (declaredType.find(number) != std::string_view::npos) return false;
    return true;
}

// Of the values of one row: 0 when all are numbers, UTF-8 text or nothing; else n for a blob
// in the nth, -n for text that is not UTF-8 there.
std::int64_t foreignValueAt(std::span<const SqlArgument> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto place = static_cast<std::int64_t>(i + 1);
        if (values[i].kind == SqlArgument::Kind::Blob) return place;
        if (values[i].kind == SqlArgument::Kind::Text && !isUtf8(values[i].bytes)) return -place;
    }
    return 0;
}

// Columns a function call takes at most (SQLite allows 127 arguments).
constexpr std::size_t kColumnsPerCall = 100;

}  // namespace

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
        std::vector<std::string> columns;
        {
            Statement info(db.handle(), "SELECT name, upper(type) FROM pragma_table_info(?)");
            info.bind(1, table);
            while (info.step())
                if (readAsText(info.columnText(1))) columns.emplace_back(info.columnText(0));
        }
        for (std::size_t first = 0; first < columns.size(); first += kColumnsPerCall) {
            const std::size_t end = std::min(columns.size(), first + kColumnsPerCall);
            std::string call = "ostrel_foreign_value(";
            for (std::size_t c = first; c < end; ++c)
                call += (c == first ? "" : ", ") + quoteName(columns[c]);
            Statement found(db.handle(), "SELECT " + call + ") AS place FROM " + quoteName(table) +
                                             " WHERE place <> 0 LIMIT 1");
            if (!found.step()) continue;
            const std::int64_t place = found.columnInt(0);
            const std::size_t at = first + static_cast<std::size_t>(place > 0 ? place : -place) - 1;
            return table + "." + columns[at] + " holds " +
                   (place > 0 ? "a value that is neither text nor a number"
                              : "text that is not UTF-8");
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
