// The rules the game keeps its stored values in, one row a record field: ranges of numbers,
// sizes of lists and the keys a text may be. A save is looked at against every row before it is
// opened, and the roster import reads what it will store in a field against the same row. A
// value outside its row was put there by something else, and would stop or stall whatever rule
// reads it. The rule's shape and its breaches are the store's (store/value_check.h).
#pragma once

#include <span>
#include <string_view>

#include "store/record.h"
#include "store/value_check.h"

namespace ostrel {

// Every rule.
std::span<const FieldRule> fieldRules();
// The rule of one field, or nullptr when the game keeps none for it.
const FieldRule* fieldRule(std::string_view record, std::string_view field);
template <class R, class T>
const FieldRule* fieldRuleOf(T R::*member) {
    return fieldRule(tableOf<R>().name(), tableOf<R>().fieldOf(member).name);
}

}  // namespace ostrel
