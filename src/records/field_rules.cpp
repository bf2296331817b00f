#include "records/field_rules.h"

namespace ostrel {
namespace {

// clang-format off
const FieldRule kFieldRules[] = {
    // Primary red, green and blue, the colour family, secondary red, green and blue.
    {.record = "TeamNew", .field = "color", .low = 0, .high = 255, .fewest = 7, .most = 7},
};
// clang-format on

}  // namespace

std::span<const FieldRule> fieldRules() {
    return kFieldRules;
}

const FieldRule* fieldRule(std::string_view record, std::string_view field) {
    for (const FieldRule& rule : kFieldRules)
        if (rule.record == record && rule.field == field) return &rule;
    return nullptr;
}

}  // namespace ostrel
