// The field rules: every row names a stored field its rule fits, every number of every record
// class has a range, the ranges hold what the game's own bounds allow, and a breach is told as
// a clause that follows the value.
#include "records/field_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "cpu/roster_legality.h"
#include "news/media_accounts.h"
#include "players/college_career.h"
#include "players/contract_schedule.h"
#include "players/growth_schedule.h"
#include "players/user_contract_talks.h"
#include "records/game.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/team.h"
#include "season/new_season_records.h"
#include "season/player_season_update.h"
#include "season/save_upgrades.h"
#include "setup/league_commit.h"
#include "staff/staff_contracts.h"
#include "staff/staff_simple.h"

namespace ostrel {
namespace {

// A list counts by the kind of its entries, and a Bool counts as whole because its rule is a whole
// range. Text kinds answer false both here and in realKind, which is how the tests below leave
// them out.
bool wholeKind(FieldKind kind) {
    return kind == FieldKind::Int || kind == FieldKind::Bool || kind == FieldKind::IntList;
}

// Date sits with the reals, so its rule must be given in lowReal and highReal rather than in low
// and high.
bool realKind(FieldKind kind) {
    return kind == FieldKind::Double || kind == FieldKind::Date || kind == FieldKind::DoubleList;
}

TEST(FieldRulesTest, EveryRowNamesOneStoredFieldItsRuleFits) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const FieldRule& rule : fieldRules()) {
        SCOPED_TRACE(std::string(rule.record) + "." + std::string(rule.field));
        // The set refuses a pair it already holds, so a class and field listed twice fail here. It
        // is an EXPECT, so the row's other checks still run.
        EXPECT_TRUE(seen.emplace(rule.record, rule.field).second) << "a second row";
        const RecordTableBase* table = recordTableNamed(rule.record);
        // An ASSERT, as the pointer is used on the next line; an unknown class name therefore ends
        // the whole test and leaves the later rows unchecked.
        ASSERT_TRUE(table);
        const FieldInfo* field = table->find(rule.field);
        ASSERT_TRUE(field);
        EXPECT_LE(rule.low, rule.high);
        EXPECT_LE(rule.lowReal, rule.highReal);
        EXPECT_LE(rule.fewest, rule.most);
        const bool list = field->kind == FieldKind::IntList || field->kind == FieldKind::DoubleList;
        // A rule that leaves both counts at their defaults says nothing of length and may sit on a
        // single value. Once either is set, the field has to be a list.
        if (rule.fewest > 0 || rule.most != FieldRule{}.most) {
            EXPECT_TRUE(list);
        }
        // A rule takes one of three shapes. With keys it must sit on a text field and carry a
        // keysName, because the breach message is built from that name, as in "which is not a
        // position".
        if (!rule.keys.empty()) {
            EXPECT_TRUE(field->kind == FieldKind::String && !rule.keysName.empty());
        } else if (realKind(field->kind)) {
            // The whole ends must still be at their defaults on a real field: a range written in
            // the wrong pair of members would leave the real ends open.
            EXPECT_EQ(rule.low, FieldRule{}.low) << "a whole range on a real field";
            EXPECT_EQ(rule.high, FieldRule{}.high) << "a whole range on a real field";
        } else {
            // A text field whose rule has no keys also ends up in this branch and fails here,
            // being neither real nor whole.
            EXPECT_TRUE(wholeKind(field->kind));
            // An untouched real range is infinite at both ends, so a finite end here means that
            // lowReal or highReal was set by mistake.
            EXPECT_TRUE(std::isinf(rule.lowReal) && std::isinf(rule.highReal))
                << "a real range on a whole field";
        }
    }
    // Looking a rule up by member pointer and by name must reach the same row, so the pointers
    // themselves are compared. A field without a rule gives null, not a default rule, and callers
    // have to test for it.
    EXPECT_EQ(fieldRuleOf(&TeamNew::color), fieldRule("TeamNew", "color"));
    EXPECT_EQ(fieldRule("TeamNew", "name"), nullptr);
}

// A field added later, to any class the store keeps, has its range or fails here.
TEST(FieldRulesTest, EveryNumberOfEveryRecordClassHasARange) {
    // The names are gathered for the check after the loop: a class that was never registered would
    // be passed over by the loop without any failure.
    std::set<std::string_view> classes;
    for (const RecordTableBase* table : recordTables()) {
        classes.insert(table->name());
        for (const auto& field : table->fields()) {
            if (!wholeKind(field->kind) && !realKind(field->kind)) continue;
            SCOPED_TRACE(table->name() + "." + field->name);
            const FieldRule* rule = fieldRule(table->name(), field->name);
            ASSERT_TRUE(rule) << "a number without a rule";
            // The comparisons are strict against the defaults, so a rule with just one end filled
            // in fails on the end left open.
            if (wholeKind(field->kind)) {
                EXPECT_GT(rule->low, FieldRule{}.low);
                EXPECT_LT(rule->high, FieldRule{}.high);
            } else {
                EXPECT_TRUE(std::isfinite(rule->lowReal) && std::isfinite(rule->highReal));
            }
            // For a Bool a finite range is not enough; 0 to 2 would pass the checks above but fail
            // here.
            if (field->kind == FieldKind::Bool) {
                EXPECT_TRUE(rule->low == 0 && rule->high == 1);
            }
        }
    }
    for (const char* name : {"GameDetails", "PlayerNew", "GameStat", "MailSocial", "Play"})
        EXPECT_TRUE(classes.contains(name)) << name << " is not registered";
}

// A missing rule counts as not allowing the value, so the expectation fails instead of a null
// being followed. ruleBreach gives nothing for a good value, hence the negation.
bool allows(const FieldRule* rule, Int value) {
    return rule && !ruleBreach(*rule, value);
}

// The rules are the store's side of bounds the game keeps in its rules: each holds what they
// allow, and the first season's is the load's.
TEST(FieldRulesTest, RangesHoldTheGamesOwnBounds) {
    const FieldRule* first = fieldRuleOf(&GameDetails::initialSeasonGame);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->low, earliestFirstSeason);
    EXPECT_EQ(first->high, latestFirstSeason);
    const FieldRule* season = fieldRuleOf(&GameDetails::season);
    ASSERT_TRUE(season);
    // The last season is counted from the latest first season, so a change to either constant must
    // reach the rule as well.
    EXPECT_EQ(season->high, latestFirstSeason + careerSeasonsReach);
    // Draft classes are made ahead of the current season, so these seasons run past the highest
    // GameDetails season by furthestDraftAhead. The check asks only that the value is allowed; the
    // rule may be wider.
    EXPECT_TRUE(allows(fieldRuleOf(&PlayerNew::draftSeason),
                       latestFirstSeason + careerSeasonsReach + furthestDraftAhead));
    EXPECT_TRUE(allows(fieldRuleOf(&Skill::season),
                       latestFirstSeason + careerSeasonsReach + furthestDraftAhead));

    // Players and staff share one reach on both sides of zero, since the points left may also be
    // negative.
    for (const FieldRule* rule :
         {fieldRuleOf(&Skill::sznSkillPointsLeft), fieldRuleOf(&StaffSkill::sznSkillPointsLeft)}) {
        EXPECT_EQ(rule->low, -skillPointsReach);
        EXPECT_EQ(rule->high, skillPointsReach);
    }
    EXPECT_EQ(fieldRuleOf(&TeamNew::capCarry)->high, maxCapCarry);
    EXPECT_EQ(fieldRuleOf(&PlayerNew::tagCount)->high, careerTagLimit);
    EXPECT_EQ(fieldRuleOf(&PlayerNew::length)->high, longestPlayerContract);
    EXPECT_EQ(fieldRuleOf(&StaffNew::length)->high, longestStaffContract);
    // Here it is the list's length that is bounded, not its entries: the list may hold at most one
    // entry for each of the staffGrowthYears.
    EXPECT_EQ(fieldRuleOf(&StaffSkill::growthType)->most,
              static_cast<std::size_t>(staffGrowthYears));
    EXPECT_TRUE(allows(fieldRuleOf(&Skill::playerExperience), maxPlayerExperience));
    EXPECT_EQ(fieldRuleOf(&GameDetails::versionNum)->high, currentSaveVersion);
    EXPECT_TRUE(allows(fieldRuleOf(&PlayerNew::seriousInj), 1));
    // A club's players: every one of them on one release, each with a contract's money.
    EXPECT_GE(fieldRuleOf(&TeamNew::deadCap)->high, clubPlayersReach * (longestPlayerContract + 1) *
                                                        fieldRuleOf(&PlayerNew::eSalary)->high);

    // The account with the most followers sets the top exactly, so raising that figure in the
    // table without the rule fails here, and so does a rule left wider than the table needs.
    Int followers = 0;
    for (const MediaAccountRow& row : mediaAccountTable)
        followers = std::max(followers, row.followers);
    EXPECT_EQ(fieldRuleOf(&Media::followers)->high, followers);

    // The combine's drills as drawn.
    Int bench = 0, cone = 0, shuttle = 0, vertical = 0;
    // The highest end over all bands is wanted, whatever their order in the table. The cast gives
    // std::max two arguments of one type.
    for (const BenchBand& band : benchPressBands)
        bench = std::max(bench, static_cast<Int>(band.high));
    for (const AgilityDrillBand& band : agilityDrillBands) {
        cone = std::max(cone, band.coneHigh);
        shuttle = std::max(shuttle, band.shuttleHigh);
    }
    for (const VerticalRange& range : verticalJumpRanges) vertical = std::max(vertical, range.high);
    EXPECT_EQ(fieldRuleOf(&PlayerNew::benchPress)->high, bench);
    // The fallback's times can be drawn too, so the rule's top is the greater of the bands'
    // highest and the fallback's.
    EXPECT_EQ(fieldRuleOf(&PlayerNew::threeCone)->high,
              std::max(cone, agilityDrillFallback.coneHigh));
    EXPECT_EQ(fieldRuleOf(&PlayerNew::shuttle)->high,
              std::max(shuttle, agilityDrillFallback.shuttleHigh));
    EXPECT_EQ(fieldRuleOf(&PlayerNew::vertical)->high, vertical);
    // A broad jump is bounded through the vertical jump: the highest vertical times the factor,
    // with the fraction dropped by the cast. Raising a vertical range can therefore push this rule
    // out of date as well.
    EXPECT_TRUE(allows(fieldRuleOf(&PlayerNew::broadJump),
                       static_cast<Int>(broadJumpHighFactor * static_cast<double>(vertical))));

    // A packed play-by-play line.
    const GamePlayByPlay packed = packPlayByPlay("game", {GameLogNew{}});
    // The count is taken from a line really packed, not from a number copied here, so the rule is
    // held to what packPlayByPlay writes.
    EXPECT_TRUE(allows(fieldRuleOf(&GamePlayByPlay::fieldsPerLine), packed.fieldsPerLine));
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
    // Both ends belong to the range: 7 passes while 8 and -1 do not, and the message is the same
    // whichever end was passed.
    EXPECT_EQ(ruleBreach(range, 7), std::nullopt);
    EXPECT_EQ(ruleBreach(range, 8), "which is outside 0 ... 7");
    EXPECT_EQ(ruleBreach(range, -1), "which is outside 0 ... 7");
    const std::int64_t colours[] = {255, 0, 300};
    // The message names the entry at fault, 300, and not the whole list; 255 and 0 before it are
    // within the range.
    EXPECT_EQ(ruleBreach(list, colours), "whose entry 300 is outside 0 ... 255");
    // With fewest equal to most the message gives one number, "not 3"; where they differ, as in
    // the next check, it gives both, "not 1 ... 4".
    EXPECT_EQ(ruleBreach(list, std::span(colours, 2)), "which has 2 entries, not 3");
    EXPECT_EQ(ruleBreach(sized, std::span(colours, 0)), "which has 0 entries, not 1 ... 4");
    EXPECT_EQ(ruleBreach(sized, std::span(colours, 1)), std::nullopt);
    EXPECT_EQ(ruleBreach(key, "RB"), std::nullopt);
    // Keys are matched letter for letter, case included. An empty text is a breach like any other
    // unless emptyAllowed is set.
    EXPECT_EQ(ruleBreach(key, "rb"), "which is not a position");
    EXPECT_EQ(ruleBreach(key, ""), "which is not a position");
    EXPECT_EQ(ruleBreach(keyOrEmpty, ""), std::nullopt);
    // A rule without keys has nothing to say about text, even when it has a whole range.
    EXPECT_EQ(ruleBreach(range, "any text"), std::nullopt);

    const FieldRule real{.record = "R", .field = "f", .lowReal = 0, .highReal = 9.9};
    const FieldRule reals{.record = "R", .field = "f", .lowReal = -0.5, .highReal = 1, .most = 2};
    EXPECT_EQ(realRuleBreach(real, 9.9), std::nullopt);
    EXPECT_EQ(realRuleBreach(real, 9.91), "which is outside 0 ... 9.9");
    EXPECT_EQ(realRuleBreach(real, -1e300), "which is outside 0 ... 9.9");
    EXPECT_EQ(realRuleBreach(real, INFINITY), "which is outside 0 ... 9.9");
    // NaN compares false with both ends, so a test for "below low or above high" would let it
    // through. This line keeps it a breach.
    EXPECT_EQ(realRuleBreach(real, NAN), "which is outside 0 ... 9.9");
    const double entries[] = {-0.5, 1, 1.25};
    EXPECT_EQ(realRuleBreach(reals, std::span(entries, 2)), std::nullopt);
    // This list breaks the rule twice, by its three entries and by 1.25 being above 1; the count
    // is the breach that is told.
    EXPECT_EQ(realRuleBreach(reals, entries), "which has 3 entries, not 0 ... 2");
    // Starting one entry later leaves 1 and 1.25, a permitted count, so now the entry is told.
    EXPECT_EQ(realRuleBreach(reals, std::span(entries + 1, 2)),
              "whose entry 1.25 is outside -0.5 ... 1");
    // A rule of whole numbers alone lets every real pass.
    EXPECT_EQ(realRuleBreach(range, 1e300), std::nullopt);
}

}  // namespace
}  // namespace ostrel
