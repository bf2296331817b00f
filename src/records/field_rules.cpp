#include "records/field_rules.h"

#include "records/draft_pick.h"
#include "records/game_state.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// The latest season a save may be in: far past any career, and years of four digits.
constexpr Int kLatestSeason = 2999;
// The last week: the week after the final of the longest season, which starts the roll-over.
constexpr Int kLastWeek = longestRegularSeason + playoffWeeks + 1;
// More steps than any calendar position's driver or weekly processing has.
constexpr Int kMostSteps = 100;

// clang-format off
const FieldRule kFieldRules[] = {
    // Primary red, green and blue, the colour family, secondary red, green and blue.
    {.record = "TeamNew", .field = "color", .low = 0, .high = 255, .fewest = 7, .most = 7},

    // Players. Contracts run at most seven years (a new deal or an extension up to seven in
    // all); no year's money reaches a billion, far above any era's cap.
    {.record = "PlayerNew", .field = "age", .low = 16, .high = 60},
    {.record = "PlayerNew", .field = "teamNum", .low = 0, .high = 99},
    {.record = "PlayerNew", .field = "length", .low = 0, .high = 7},
    {.record = "PlayerNew", .field = "salary", .low = 0, .high = 1'000'000'000, .most = 7},
    {.record = "PlayerNew", .field = "guarantee", .low = 0, .high = 1'000'000'000, .most = 7},
    {.record = "PlayerNew", .field = "eSalary", .low = 0, .high = 1'000'000'000},
    {.record = "PlayerNew", .field = "eGuarantee", .low = 0, .high = 1'000'000'000},
    {.record = "PlayerNew", .field = "eLength", .low = 0, .high = 7},
    // Overall picks 0 ... 223; 224 undrafted, -1 an undrafted member of a past class.
    {.record = "PlayerNew", .field = "draftNum", .low = -1, .high = 224},
    // Rating points still to come, and a year's development in hundredths of a skill point,
    // never more than the whole scale, for each of the 31 years from his draft on.
    {.record = "Skill", .field = "potential", .low = 0, .high = 99},
    {.record = "Skill", .field = "growthType", .low = -9900, .high = 9900,
     .fewest = 31, .most = 31},
    {.record = "Skill", .field = "discipline", .low = 0, .high = 99},
    {.record = "Skill", .field = "greed", .low = 0, .high = 99},
    {.record = "Skill", .field = "loyalty", .low = 0, .high = 99},
    {.record = "Skill", .field = "ambition", .low = 0, .high = 99},
    {.record = "Skill", .field = "intelligence", .low = 0, .high = 99},
    {.record = "Skill", .field = "vision", .low = 0, .high = 99},
    {.record = "Skill", .field = "decisions", .low = 0, .high = 99},
    // Playing hurt takes 10 off these physical skills and gives it back when he stops, on top
    // of what he has gained or lost meanwhile.
    {.record = "Skill", .field = "burst", .low = -10, .high = 109},
    {.record = "Skill", .field = "speed", .low = -10, .high = 109},
    {.record = "Skill", .field = "power", .low = -10, .high = 109},
    {.record = "Skill", .field = "agility", .low = -10, .high = 109},
    {.record = "Skill", .field = "stamina", .low = -10, .high = 109},
    {.record = "Skill", .field = "jumping", .low = -10, .high = 109},
    {.record = "Skill", .field = "injuryProne", .low = 0, .high = 99},
    {.record = "Skill", .field = "ballSecurity", .low = 0, .high = 99},
    {.record = "Skill", .field = "ballStrip", .low = 0, .high = 99},
    {.record = "Skill", .field = "skillMove", .low = 0, .high = 99},
    {.record = "Skill", .field = "sPassAcc", .low = 0, .high = 99},
    {.record = "Skill", .field = "mPassAcc", .low = 0, .high = 99},
    {.record = "Skill", .field = "dPassAcc", .low = 0, .high = 99},
    {.record = "Skill", .field = "throwOnRun", .low = 0, .high = 99},
    {.record = "Skill", .field = "catching", .low = 0, .high = 99},
    {.record = "Skill", .field = "routeRun", .low = 0, .high = 99},
    {.record = "Skill", .field = "releaseLine", .low = 0, .high = 99},
    {.record = "Skill", .field = "trucking", .low = 0, .high = 99},
    {.record = "Skill", .field = "elusiveness", .low = 0, .high = 99},
    {.record = "Skill", .field = "passBlock", .low = 0, .high = 99},
    {.record = "Skill", .field = "rushBlock", .low = 0, .high = 99},
    {.record = "Skill", .field = "tackle", .low = 0, .high = 99},
    {.record = "Skill", .field = "blockShedding", .low = 0, .high = 99},
    {.record = "Skill", .field = "manCover", .low = 0, .high = 99},
    {.record = "Skill", .field = "zoneCover", .low = 0, .high = 99},
    {.record = "Skill", .field = "kickAccuracy", .low = 0, .high = 99},

    // Staff: generated from 34 to 72 and retired past 70, or a former player; -1 years of
    // contract once retired, at most seven before.
    {.record = "StaffNew", .field = "age", .low = 20, .high = 80},
    {.record = "StaffNew", .field = "length", .low = -1, .high = 7},
    {.record = "StaffNew", .field = "salary", .low = 0, .high = 1'000'000'000, .most = 7},
    {.record = "StaffNew", .field = "guarantee", .low = 0, .high = 1'000'000'000, .most = 7},
    {.record = "StaffNew", .field = "eSalary", .low = 0, .high = 1'000'000'000},
    {.record = "StaffNew", .field = "eGuarantee", .low = 0, .high = 1'000'000'000},
    {.record = "StaffNew", .field = "eLength", .low = 0, .high = 7},
    {.record = "StaffNew", .field = "curRatingOVR", .low = 0, .high = 99},
    // Growth in rating points, and a season's development for each of his 51 seasons.
    {.record = "StaffSkill", .field = "potential", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "growthType", .low = -9900, .high = 9900,
     .fewest = 51, .most = 51},
    {.record = "StaffSkill", .field = "greed", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "loyalty", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "ambition", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "motivation", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "management", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "discipline", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "playcalling", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "playDesign", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "quarterbacks", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "rushing", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "receivers", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "blocking", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "passRush", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "coverage", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "kicking", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "reInjuryRisk", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "injPrevent", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "rehabMuscle", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "rehabBone", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "HCcoach", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "OCcoach", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "DCcoach", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "STcoach", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "Hscout", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "Oscout", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "Dscout", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "Hphysio", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "Aphysio", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "HCcoachDev", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "HCcoachMatch", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "OCcoachDev", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "OCcoachMatch", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "DCcoachDev", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "DCcoachMatch", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "STcoachDev", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "STcoachMatch", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "HscoutEval", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "HscoutDiamond", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "OscoutEval", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "OscoutDiamond", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "DscoutEval", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "DscoutDiamond", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "HphysioRehab", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "HphysioPrev", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "AphysioRehab", .low = 0, .high = 99},
    {.record = "StaffSkill", .field = "AphysioPrev", .low = 0, .high = 99},

    // The calendar: season 0 until the league is built; week 0 in the off-season, its stage 1
    // to 6 then (0 in the season); the roll-over's 16 stages; the draft's 224 picks.
    {.record = "GameDetails", .field = "season", .low = 0, .high = kLatestSeason},
    {.record = "GameDetails", .field = "initialSeasonGame", .low = 1900, .high = kLatestSeason},
    {.record = "GameDetails", .field = "week", .low = 0, .high = kLastWeek},
    {.record = "GameDetails", .field = "preSeasonWeek", .low = 0, .high = lastOffSeasonStage},
    {.record = "GameDetails", .field = "seasonLength", .low = 17, .high = longestRegularSeason},
    {.record = "GameDetails", .field = "seasonProgressStage", .low = 0, .high = rolloverLastStage},
    {.record = "GameDetails", .field = "draftPickIndex", .low = 0, .high = picksPerDraft},
    // The step markers: the position whose steps are done (-1 before the first), and how many.
    {.record = "GameDetails", .field = "weeklyStepSeason", .low = 0, .high = kLatestSeason},
    {.record = "GameDetails", .field = "weeklyStepWeek", .low = 0, .high = kLastWeek},
    {.record = "GameDetails", .field = "weeklyStepsDone", .low = 0, .high = kMostSteps},
    {.record = "GameDetails", .field = "driverStepSeason", .low = 0, .high = kLatestSeason},
    {.record = "GameDetails", .field = "driverStepWeek", .low = -1, .high = kLastWeek},
    {.record = "GameDetails", .field = "driverStepStage", .low = -1, .high = lastOffSeasonStage},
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
    return findRule(kFieldRules, record, field);
}

}  // namespace ostrel
