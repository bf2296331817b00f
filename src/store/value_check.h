// The store's look at the values of a file before it is opened. The store writes each field's
// value in its kind only (a whole number, a number, UTF-8 text, a flat list of numbers), never a
// NULL: a blob, text that is not UTF-8, a list that does not read or a value of another kind was
// put there by something else, and would fail the screen or week that reads it. The game's
// rules for its fields (ranges, sizes of lists, keys) are checked in the same pass.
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
// numbers or of real numbers, a count of list entries, or the keys a text may be. Rows are
// written with designated initializers, naming only what the rule asks.
struct FieldRule {
    std::string_view record;  // the record class ("StaffNew")
    std::string_view field;   // its field ("length")
    // A whole number, or each entry of a list of whole numbers, lies in low ... high.
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    std::int64_t high = std::numeric_limits<std::int64_t>::max();
    // A real number (a Double or Date field), or each entry of a list of them, lies in
    // lowReal ... highReal: a rule with a range of its own refuses every infinity.
    double lowReal = -std::numeric_limits<double>::infinity();
    double highReal = std::numeric_limits<double>::infinity();
    // A list holds fewest ... most entries.
    std::size_t fewest = 0;
    std::size_t most = std::numeric_limits<std::size_t>::max();
    // When there are keys, a text is one of them (or empty, with emptyAllowed); keysName names
    // them in a message ("a position").
    std::span<const std::string_view> keys = {};
    std::string_view keysName = {};
    bool emptyAllowed = false;
};

// The rule of one record field among `rules`, or nullptr.
const FieldRule* findRule(std::span<const FieldRule> rules, std::string_view record,
                          std::string_view field);

// Why a value breaks its rule, as a clause that follows the value in a message ("which is
// outside 0 ... 7", "which has 6 entries, not 7", "whose entry 300 is outside 0 ... 255",
// "which is not a position"), or nothing.
std::optional<std::string> ruleBreach(const FieldRule& rule, std::int64_t value);
std::optional<std::string> ruleBreach(const FieldRule& rule, std::span<const std::int64_t> values);
std::optional<std::string> ruleBreach(const FieldRule& rule, std::string_view text);
// The same of a real number, and of a list of them. A whole number stored in a real field is
// read as the real it stands for.
std::optional<std::string> realRuleBreach(const FieldRule& rule, double value);
std::optional<std::string> realRuleBreach(const FieldRule& rule, std::span<const double> values);

// The first value the store would not have written, or that breaks one of `rules`, as
// `Record.field of record "iden" holds value, which ...`, or nothing. Reads every row of every
// table the store reads, in one pass a table; what each column holds is known by the record
// classes' fields. A table or column of the player's own is not read: the store never does.
// Other connections read the file beside the caller's, unless told not to: inside a write,
// they would not see what it has changed.
enum class LookAlongside { Yes, No };
std::optional<std::string> findForeignValue(Database& db, std::span<const FieldRule> rules = {},
                                            LookAlongside alongside = LookAlongside::Yes);

// `Record.field of record "iden"`, as the look's messages name a record's field.
std::string fieldOfRecord(std::string_view record, std::string_view field, std::string_view iden);

// A value as a message quotes it: one longer than `shown` bytes is cut short.
std::string quotedValue(std::string_view value, std::size_t shown = 24);

}  // namespace ostrel
