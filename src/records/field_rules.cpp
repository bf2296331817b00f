#include "records/field_rules.h"

namespace ostrel {
namespace {

// clang-format off
const FieldRule kFieldRules[] = {
    // Primary red, green and blue, the colour family, secondary red, green and blue.
    {"TeamNew", "color", 0, 255, 7, 7},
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

std::optional<std::string> ruleBreach(const FieldRule& rule, Int value) {
    if (value >= rule.low && value <= rule.high) return std::nullopt;
    return std::to_string(value) + " is outside " + std::to_string(rule.low) + " ... " +
           std::to_string(rule.high);
}

std::optional<std::string> ruleBreach(const FieldRule& rule, const std::vector<Int>& values) {
    if (values.size() < rule.fewest || values.size() > rule.most) {
        const std::string count = std::to_string(values.size()) + " entries";
        if (rule.fewest == rule.most)
            return "holds " + count + ", not " + std::to_string(rule.fewest);
        return "holds " + count + ", not " + std::to_string(rule.fewest) + " ... " +
               std::to_string(rule.most);
    }
    for (Int value : values)
        if (auto breach = ruleBreach(rule, value)) return breach;
    return std::nullopt;
}

}  // namespace ostrel
