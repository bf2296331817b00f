// The ranges and sizes the game keeps its stored values in, one row a record field: a save is
// looked at against them before it is opened, and the roster import reads what it will store in
// a field against the same row. A value outside its row was put there by something else, and
// would stop or stall whatever rule reads it.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace ostrel {

struct FieldRule {
    std::string_view record;  // the record class ("StaffNew")
    std::string_view field;   // its field ("length")
    // A whole number, or each entry of a list of whole numbers, lies in low ... high.
    Int low = std::numeric_limits<Int>::min();
    Int high = std::numeric_limits<Int>::max();
    // A list holds fewest ... most entries.
    std::size_t fewest = 0;
    std::size_t most = std::numeric_limits<std::size_t>::max();
};

// Every rule.
std::span<const FieldRule> fieldRules();
// The rule of one field, or nullptr when the game keeps none for it.
const FieldRule* fieldRule(std::string_view record, std::string_view field);
template <class R, class T>
const FieldRule* fieldRuleOf(T R::*member) {
    return fieldRule(tableOf<R>().name(), tableOf<R>().fieldOf(member).name);
}

// Why the value breaks the rule, as "12 is outside 0 ... 7", or nothing.
std::optional<std::string> ruleBreach(const FieldRule& rule, Int value);
// The same for a list: its size first, then its entries in order.
std::optional<std::string> ruleBreach(const FieldRule& rule, const std::vector<Int>& values);

}  // namespace ostrel
