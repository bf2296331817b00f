#include "records/field_rules.h"

#include "records/draft_pick.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// The latest season a save may be in: far past any career, and years of four digits.
constexpr Int kLatestSeason = 2999;
// The last week: the final of an 18-week season is week 22; the week after it starts the
// roll-over.
constexpr Int kLastWeek = 18 + 5;
// More steps than any calendar position's driver or weekly processing has.
constexpr Int kMostSteps = 100;

// clang-format off
const FieldRule kFieldRules[] = {
    // Primary red, green and blue, the colour family, secondary red, green and blue.
    {.record = "TeamNew", .field = "color", .low = 0, .high = 255, .fewest = 7, .most = 7},

    // The calendar: season 0 until the league is built; week 0 in the off-season, its stage 1
    // to 6 then (0 in the season); the roll-over's 16 stages; the draft's 224 picks.
    {.record = "GameDetails", .field = "season", .low = 0, .high = kLatestSeason},
    {.record = "GameDetails", .field = "initialSeasonGame", .low = 1900, .high = kLatestSeason},
    {.record = "GameDetails", .field = "week", .low = 0, .high = kLastWeek},
    {.record = "GameDetails", .field = "preSeasonWeek", .low = 0, .high = 6},
    {.record = "GameDetails", .field = "seasonLength", .low = 17, .high = 18},
    {.record = "GameDetails", .field = "seasonProgressStage", .low = 0, .high = 16},
    {.record = "GameDetails", .field = "draftPickIndex", .low = 0, .high = picksPerDraft},
    // The step markers: the position whose steps are done (-1 before the first), and how many.
    {.record = "GameDetails", .field = "weeklyStepSeason", .low = 0, .high = kLatestSeason},
    {.record = "GameDetails", .field = "weeklyStepWeek", .low = 0, .high = kLastWeek},
    {.record = "GameDetails", .field = "weeklyStepsDone", .low = 0, .high = kMostSteps},
    {.record = "GameDetails", .field = "driverStepSeason", .low = 0, .high = kLatestSeason},
    {.record = "GameDetails", .field = "driverStepWeek", .low = -1, .high = kLastWeek},
    {.record = "GameDetails", .field = "driverStepStage", .low = -1, .high = 6},
    {.record = "GameDetails", .field = "driverStepsDone", .low = 0, .high = kMostSteps},

    // Keys the tables look up.
    {.record = "PlayerNew", .field = "position", .keys = positionList, .keysName = "a position"},
    {.record = "PlayerNew", .field = "basePosition", .keys = positionList, .keysName = "a position"},
    {.record = "Skill", .field = "playerPosition", .keys = positionList, .keysName = "a position"},
    {.record = "StaffNew", .field = "role", .keys = staffRoleList, .keysName = "a staff role"},
    // Empty unless he was taken from another role to be a head coach.
    {.record = "StaffNew", .field = "prevRole", .keys = staffRoleList, .keysName = "a staff role",
     .emptyAllowed = true},
    {.record = "StaffSkill", .field = "staffRole", .keys = staffRoleList, .keysName = "a staff role"},
    {.record = "StaffNew", .field = "offStyle", .keys = offSchemeList, .keysName = "an offensive scheme"},
    {.record = "StaffNew", .field = "defStyle", .keys = defSchemeList, .keysName = "a defensive scheme"},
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
