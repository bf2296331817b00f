// The field rules: every row names a stored field its rule fits, and a breach is told as a
// clause that follows the value.
#include "records/field_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "records/team.h"

namespace ostrel {
namespace {

TEST(FieldRulesTest, EveryRowNamesOneStoredFieldItsRuleFits) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const FieldRule& rule : fieldRules()) {
        SCOPED_TRACE(std::string(rule.record) + "." + std::string(rule.field));
        EXPECT_TRUE(seen.emplace(rule.record, rule.field).second) << "a second row";
        const RecordTableBase* table = recordTableNamed(rule.record);
        ASSERT_TRUE(table);
        const FieldInfo* field = table->find(rule.field);
        ASSERT_TRUE(field);
        EXPECT_LE(rule.low, rule.high);
        EXPECT_LE(rule.fewest, rule.most);
        const bool list = field->kind == FieldKind::IntList;
        if (rule.fewest > 0 || rule.most != FieldRule{}.most) {
            EXPECT_TRUE(list);
        }
        if (!rule.keys.empty()) {
            EXPECT_TRUE(field->kind == FieldKind::String && !rule.keysName.empty());
        } else {
            EXPECT_TRUE(list || field->kind == FieldKind::Int);
        }
    }
    EXPECT_EQ(fieldRuleOf(&TeamNew::color), fieldRule("TeamNew", "color"));
    EXPECT_EQ(fieldRuleOf(&TeamNew::deadCap), nullptr);
}

TEST(FieldRulesTest, BreachesAreToldAsAClauseAfterTheValue) {
    static constexpr std::string_view keys[] = {"QB", "RB"};
    const FieldRule range{.record = "R", .field = "f", .low = 0, .high = 7};
    const FieldRule list{
        .record = "R", .field = "f", .low = 0, .high = 255, .fewest = 3, .most = 3};
    const FieldRule sized{.record = "R", .field = "f", .fewest = 1, .most = 4};
    const FieldRule key{.record = "R", .field = "f", .keys = keys, .keysName = "a position"};
    const FieldRule keyOrEmpty{
        .record = "R", .field = "f", .keys = keys, .keysName = "a position", .emptyAllowed = true};
    EXPECT_EQ(ruleBreach(range, 7), std::nullopt);
    EXPECT_EQ(ruleBreach(range, 8), "which is outside 0 ... 7");
    EXPECT_EQ(ruleBreach(range, -1), "which is outside 0 ... 7");
    const std::int64_t colours[] = {255, 0, 300};
    EXPECT_EQ(ruleBreach(list, colours), "whose entry 300 is outside 0 ... 255");
    EXPECT_EQ(ruleBreach(list, std::span(colours, 2)), "which has 2 entries, not 3");
    EXPECT_EQ(ruleBreach(sized, std::span(colours, 0)), "which has 0 entries, not 1 ... 4");
    EXPECT_EQ(ruleBreach(sized, std::span(colours, 1)), std::nullopt);
    EXPECT_EQ(ruleBreach(key, "RB"), std::nullopt);
    EXPECT_EQ(ruleBreach(key, "rb"), "which is not a position");
    EXPECT_EQ(ruleBreach(key, ""), "which is not a position");
    EXPECT_EQ(ruleBreach(keyOrEmpty, ""), std::nullopt);
    EXPECT_EQ(ruleBreach(range, "any text"), std::nullopt);
}

}  // namespace
}  // namespace ostrel
