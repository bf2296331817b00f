// The store's look at the values of a file before it is opened. The store writes numbers and
// UTF-8 text only, its lists of numbers in the form it reads them: a blob, text that is not
// UTF-8 or a list of numbers that does not read was put there by something else, and would
// fail the screen or week that reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ostrel {

class Database;

// A rule the stored values of one record field keep beyond their kind: a range of whole
// numbers, a count of list entries, or the keys a text may be. Rows are written with designated
// initializers, naming only what the rule asks.
struct FieldRule {
    std::string_view record;  // the record class ("StaffNew")
    std::string_view field;   // its field ("length")
    // A whole number, or each entry of a list of whole numbers, lies in low ... high.
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    std::int64_t high = std::numeric_limits<std::int64_t>::max();
    // A list holds fewest ... most entries.
    std::size_t fewest = 0;
    std::size_t most = std::numeric_limits<std::size_t>::max();
    // When there are keys, a text is one of them (or empty, with emptyAllowed); keysName names
    // them in a message ("a position").
    std::span<const std::string_view> keys = {};
    std::string_view keysName = {};
    bool emptyAllowed = false;
};

// Why a value breaks its rule, as a clause that follows the value in a message ("which is
// outside 0 ... 7", "which has 6 entries, not 7", "whose entry 300 is outside 0 ... 255",
// "which is not a position"), or nothing.
std::optional<std::string> ruleBreach(const FieldRule& rule, std::int64_t value);
std::optional<std::string> ruleBreach(const FieldRule& rule, std::span<const std::int64_t> values);
std::optional<std::string> ruleBreach(const FieldRule& rule, std::string_view text);

// The first value the store would not have written, as "Table.column holds ...", or nothing.
// Reads every row of every table; the lists of numbers are known by the record classes' fields.
std::optional<std::string> findForeignValue(Database& db);

// A value as a message about it quotes it: a long one is cut short.
std::string quotedValue(std::string_view value);

}  // namespace ostrel
