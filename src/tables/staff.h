// The fixed vocabulary and numbers of the backroom staff: roles and groups, schemes and other
// styles, the 16 staff skills with their ranges by role, the role-rating weights, the staff
// rating distribution and salary ranges. Keyed by display strings; an unknown key is a
// programming error and stops the program, save for a scheme's description.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "store/record.h"

namespace ostrel {

// ---- Roles and groups ----

inline constexpr std::array<std::string_view, 3> staffGroupNames{"Coaches", "Scouts", "Physios"};

inline constexpr std::array<std::string_view, 9> staffRoleList{
    "Head Coach", "Off Co-ord", "Def Co-ord",  "Special Teams",   "Head Scout",
    "Off Scout",  "Def Scout",  "Head Physio", "Assistant Physio"};

// The roles of a group, in role order.
std::span<const std::string_view> staffGroupRoles(std::string_view group);
// Position of a role in staffRoleList.
int staffRoleIndex(std::string_view role);
// Short form for list cells: "Head Coach" -> "HC".
std::string_view staffRoleAbbr(std::string_view role);
std::string_view staffRoleGroup(std::string_view role);
// [minimum, maximum] salary in thousands of dollars.
const std::array<Int, 2>& staffSalaryRange(std::string_view role);

// A staff member's age limit: retirement checks and contract lengths count from it.
inline constexpr Int staffRetireAge = 70;

// ---- Styles ----

inline constexpr std::array<std::string_view, 6> offSchemeList{"Smashmouth", "Option", "Pro Style",
                                                               "West Coast", "Spread", "Air Raid"};
inline constexpr std::array<std::string_view, 8> defSchemeList{
    "4-3 Man", "4-3 Zone", "3-4 Man",    "3-4 Zone",
    "4-2 Man", "4-2 Zone", "Hybrid Man", "Hybrid Zone"};
inline constexpr std::array<std::string_view, 3> rbApproachList{"Bellcow", "Lead Back",
                                                                "Backfield Committee"};
inline constexpr std::array<std::string_view, 3> playcallingStyleList{"Aggressive", "Balanced",
                                                                      "Cautious"};
inline constexpr std::array<std::string_view, 3> blitzApproachList{"High", "Medium", "Low"};
inline constexpr std::array<std::string_view, 3> scoutStyleList{"Current Evaluator", "Balanced",
                                                                "Diamond Spotter"};
// A scout's favoured position: offensive when his Oscout beats his Dscout ("OG" before "OT").
inline constexpr std::array<std::string_view, 7> staffOffPositions{"QB", "RB", "WR", "TE",
                                                                   "OG", "OT", "C"};
inline constexpr std::array<std::string_view, 6> staffDefPositions{"DT",  "DE", "OLB",
                                                                   "MLB", "CB", "S"};
inline constexpr std::array<std::string_view, 3> physioStyleList{"Preventor", "Balanced", "Healer"};
inline constexpr std::array<std::string_view, 19> injuryTypeList{
    "Hamstring Strain", "Foot Sprain",  "Ankle Sprain",    "Concussion",  "Calf Strain",
    "Turf Toe",         "Groin Strain", "Shoulder Sprain", "Knee Sprain", "High Ankle Sprain",
    "Torn Hamstring",   "Broken Foot",  "Torn Shoulder",   "Torn Bicep",  "Torn Tricep",
    "Torn Pectoral",    "Torn ACL",     "Broken Leg",      "Lisfranc"};

// One sentence per scheme, shown on the office screen; "-" for a scheme the tables do not know
// (a save's coach is outside input).
std::string_view offSchemeDesc(std::string_view scheme);
std::string_view defSchemeDesc(std::string_view scheme);

// ---- Skills and ratings ----

inline constexpr std::size_t staffSkillCount = 16;
inline constexpr std::array<std::string_view, staffSkillCount> staffSkillKeys{
    "motivation",   "management", "discipline",  "playcalling", "playDesign", "quarterbacks",
    "rushing",      "receivers",  "blocking",    "passRush",    "coverage",   "kicking",
    "reInjuryRisk", "injPrevent", "rehabMuscle", "rehabBone"};
// Position of a skill in staffSkillKeys.
int staffSkillIndex(std::string_view skill);

// The range a role's skill is drawn from and developed within; absent when the role has none.
struct StaffSkillRange {
    Int low = 0;
    Int high = 0;
    bool present() const { return high > 0; }
};
StaffSkillRange staffSkillRange(std::string_view skill, std::string_view role);
StaffSkillRange staffSkillRange(int skillIndex, int roleIndex);

using StaffSkillWeights = std::array<Int, staffSkillCount>;  // in staffSkillKeys order

// The 27 rating keys: the nine main keys (role ratings, weights totalling 100), then the
// eighteen part keys (weights totalling 50).
inline constexpr std::size_t staffRatingKeyCount = 27;
inline constexpr std::array<std::string_view, staffRatingKeyCount> staffRatingKeyList{
    "HCcoach",       "OCcoach",     "DCcoach",       "STcoach",    "Hscout",        "Oscout",
    "Dscout",        "Hphysio",     "Aphysio",       "HCcoachDev", "HCcoachMatch",  "OCcoachDev",
    "OCcoachMatch",  "DCcoachDev",  "DCcoachMatch",  "STcoachDev", "STcoachMatch",  "HscoutEval",
    "HscoutDiamond", "OscoutEval",  "OscoutDiamond", "DscoutEval", "DscoutDiamond", "HphysioPrev",
    "HphysioRehab",  "AphysioPrev", "AphysioRehab"};
int staffRatingKeyIndex(std::string_view key);
const StaffSkillWeights& staffRatingWeights(std::string_view key);
const StaffSkillWeights& staffRatingWeights(int keyIndex);

// The rating keys recomputed for a member of the role, in order.
std::span<const std::string_view> staffRoleRatingKeys(std::string_view role);
// The role's own rating key, copied into ALLavg: "Head Coach" -> "HCcoach".
std::string_view staffRoleOwnRatingKey(std::string_view role);
// The role's overall weighting: the weights of its own rating key.
const StaffSkillWeights& staffRoleSkillWeights(std::string_view role);

// 11 cumulative per-mille values at the rating cut-offs 0, 1, 60, 65 ... 100.
const std::array<Int, 11>& staffRatingDistribution(std::string_view role);

}  // namespace ostrel
