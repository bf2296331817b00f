// The staff tables, one row per entry.
#include "tables/staff.h"

#include <string>

#include "core/fatal.h"
#include "core/save_check.h"

namespace ostrel {
namespace {

// What is fixed for one staff role. Rows are reached by staffRoleIndex, not by search, so their
// order matters.
struct RoleRow {
    std::string_view role;
    std::string_view abbr;
    std::string_view group;
    // Lowest and highest salary: 3000 and 12500 for the head coach mean 3 to 12.5 million dollars.
    std::array<Int, 2> salary;  // $k
    // The row of staffWeightRows that weighs this role's own skills. It is looked up by name at
    // run time, so a misspelt key compiles and stops the program at the first use.
    std::string_view ownKey;
    // A running total from 0 to 1000 that never falls; two equal neighbours leave nothing between
    // them.
    std::array<Int, 11> distribution;
};

// Passes half of the 1000 at slot 6, with 550, where the table for the other roles has 350 and
// passes it at slot 7, with 650.
constexpr std::array<Int, 11> headCoachDistribution{0,   20,  20,  50,  100, 200,
                                                    550, 710, 750, 880, 1000};
constexpr std::array<Int, 11> staffDistribution{0, 20, 20, 20, 40, 150, 350, 650, 800, 950, 1000};

constexpr RoleRow roleRows[] = {
    {"Head Coach", "HC", "Coaches", {3000, 12500}, "HCcoach", headCoachDistribution},
    {"Off Co-ord", "OC", "Coaches", {500, 4000}, "OCcoach", staffDistribution},
    {"Def Co-ord", "DC", "Coaches", {500, 4000}, "DCcoach", staffDistribution},
    {"Special Teams", "ST", "Coaches", {250, 2000}, "STcoach", staffDistribution},
    {"Head Scout", "HS", "Scouts", {750, 6000}, "Hscout", staffDistribution},
    {"Off Scout", "OS", "Scouts", {400, 3000}, "Oscout", staffDistribution},
    {"Def Scout", "DS", "Scouts", {400, 3000}, "Dscout", staffDistribution},
    {"Head Physio", "HP", "Physios", {750, 6000}, "Hphysio", staffDistribution},
    {"Assistant Physio", "AP", "Physios", {400, 3000}, "Aphysio", staffDistribution},
};
// With the order check further down, this lets an index into staffRoleList serve as an index into
// roleRows.
static_assert(std::size(roleRows) == staffRoleList.size());

// These three lists repeat the group column of roleRows in the other direction, from group to
// roles. Nothing compares the two, so a role that changes group has to be moved in both places.
constexpr std::string_view coachRoles[] = {"Head Coach", "Off Co-ord", "Def Co-ord",
                                           "Special Teams"};
constexpr std::string_view scoutRoles[] = {"Head Scout", "Off Scout", "Def Scout"};
constexpr std::string_view physioRoles[] = {"Head Physio", "Assistant Physio"};

struct SchemeDescRow {
    std::string_view scheme;
    std::string_view text;
};
constexpr SchemeDescRow offSchemeDescRows[] = {
    {"Smashmouth",
     "Run-first scheme with RB-led backfield, relying on strong O-Line to create holes."},
    {"Option", "Requires an athletic QB who can run with the ball, pass, or hand off to an RB."},
    {"Pro Style", "Balanced offense relying on a successful passing and running game."},
    {"West Coast",
     "Short horizontal passes stretch out the defense, creating opportunity for bigger plays."},
    {"Spread", "Pass-first scheme with 4/5 receivers looking for a favourable one-on-one matchup."},
    {"Air Raid", "Vertical scheme requiring quick, deep running WRs to stretch the field."},
};
// Together with the order check below, this means each listed scheme has its text, so the dash
// from descriptionOf is left for names outside the list.
static_assert(std::size(offSchemeDescRows) == offSchemeList.size());
constexpr SchemeDescRow defSchemeDescRows[] = {
    {"4-3 Man", "Great against the run, but can be beaten by top receivers gaining separation."},
    {"4-3 Zone", "Great against the run, but susceptible to being picked apart by a top QB."},
    {"3-4 Man",
     "Great against short passes, but can still be beaten by top receivers or the running game."},
    {"3-4 Zone", "Great against short passes, but more susceptible to the run, or accurate QBs."},
    {"4-2 Man",
     "Boosted secondary at the cost of QB-pressures and stopping the run, with some blitz packages "
     "mixed in."},
    {"4-2 Zone",
     "Focus on stopping the pass with four in the secondary, but can be susceptible to the run."},
    {"Hybrid Man",
     "Adapts with multiple defensive fronts, however complexity can lead to more boom/bust plays."},
    {"Hybrid Zone",
     "The ultimate in complexity, with increased sack likelihood, but potential for blown "
     "coverage."},
};
static_assert(std::size(defSchemeDescRows) == defSchemeList.size());

// clang-format off
// Skill ranges by role, columns in staffRoleList order; {0, 0}: the role has no range.
constexpr StaffSkillRange no{};
// One skill across the nine roles. The role index picks the column, so a new role needs a new
// column in each row as well as a row in roleRows.
struct StaffSkillRangeRow {
    std::string_view skill;
    std::array<StaffSkillRange, 9> byRole;
};
//                    HC        OC        DC        ST        HS        OS        DS        HP        AP
constexpr StaffSkillRangeRow staffSkillRangeRows[] = {
    {"motivation",   {{{60, 99}, {50, 99}, {50, 99}, {50, 99}, {60, 99}, {50, 99}, {50, 99}, {60, 99}, {50, 99}}}},
    {"management",   {{{60, 99}, {50, 99}, {50, 99}, {50, 99}, {60, 99}, {50, 99}, {50, 99}, {60, 99}, {50, 99}}}},
    {"discipline",   {{{60, 99}, {50, 99}, {50, 99}, {50, 99}, {60, 99}, {50, 99}, {50, 99}, {60, 99}, {50, 99}}}},
    {"playcalling",  {{{60, 99}, {60, 99}, {60, 99}, {60, 99}, no, no, no, no, no}}},
    {"playDesign",   {{{60, 99}, {60, 99}, {60, 99}, {60, 99}, no, no, no, no, no}}},
    {"quarterbacks", {{{40, 99}, {60, 99}, {10, 60}, {10, 60}, {40, 99}, {60, 99}, {10, 60}, no, no}}},
    {"rushing",      {{{40, 99}, {60, 99}, {10, 60}, {50, 99}, {40, 99}, {60, 99}, {10, 60}, no, no}}},
    {"receivers",    {{{40, 99}, {60, 99}, {10, 60}, {40, 80}, {40, 99}, {60, 99}, {10, 60}, no, no}}},
    {"blocking",     {{{40, 99}, {60, 99}, {10, 60}, {60, 99}, {40, 99}, {60, 99}, {10, 60}, no, no}}},
    {"passRush",     {{{40, 99}, {10, 60}, {60, 99}, {10, 60}, {40, 99}, {10, 60}, {60, 99}, no, no}}},
    {"coverage",     {{{40, 99}, {10, 60}, {60, 99}, {40, 80}, {40, 99}, {10, 60}, {60, 99}, no, no}}},
    {"kicking",      {{{40, 99}, {60, 99}, {10, 60}, {60, 99}, {40, 99}, {60, 99}, {10, 60}, no, no}}},
    {"reInjuryRisk", {{no, no, no, no, no, no, no, {60, 99}, {60, 99}}}},
    {"injPrevent",   {{no, no, no, no, no, no, no, {60, 99}, {60, 99}}}},
    {"rehabMuscle",  {{no, no, no, no, no, no, no, {60, 99}, {60, 99}}}},
    {"rehabBone",    {{no, no, no, no, no, no, no, {60, 99}, {60, 99}}}},
};
// staffSkillRange indexes these rows without a bounds check, so the count must agree with the
// skill list.
static_assert(std::size(staffSkillRangeRows) == staffSkillCount);
// clang-format on

// clang-format off
struct StaffWeightRow {
    // The nine rows named after a role add up to 100, and the ones with a suffix to 50. For the
    // coaches the Dev and Match rows add back to the full row skill by skill: quarterbacks under
    // "HCcoach" is 5 + 1 = 6. No check covers these sums, so change the three rows together.
    std::string_view key;
    StaffSkillWeights weights;
};
// Columns: motivation management discipline playcalling playDesign quarterbacks rushing receivers
//          blocking passRush coverage kicking reInjuryRisk injPrevent rehabMuscle rehabBone
constexpr StaffWeightRow staffWeightRows[] = {
    {"HCcoach",       {14, 14, 14, 10, 10,  6,  6,  6,  6,  6,  6,  2,  0,  0,  0,  0}},
    {"OCcoach",       {10, 10, 10, 10, 10, 13, 12, 13, 12,  0,  0,  0,  0,  0,  0,  0}},
    {"DCcoach",       {10, 10, 10, 10, 10,  0,  0,  0, 16, 17, 17,  0,  0,  0,  0,  0}},
    {"STcoach",       {10, 10, 10, 10, 10,  0, 10,  6, 10,  2, 10, 12,  0,  0,  0,  0}},
    {"Hscout",        {14, 14, 14,  0,  0, 10,  9,  9,  9,  9,  9,  3,  0,  0,  0,  0}},
    {"Oscout",        { 9,  9,  9,  0,  0, 18, 18, 17, 17,  0,  0,  3,  0,  0,  0,  0}},
    {"Dscout",        { 9,  9,  9,  0,  0,  0,  0,  0, 24, 24, 25,  0,  0,  0,  0,  0}},
    {"Hphysio",       {14, 14, 14,  0,  0,  0,  0,  0,  0,  0,  0,  0,  9, 20, 15, 14}},
    {"Aphysio",       { 9,  9,  9,  0,  0,  0,  0,  0,  0,  0,  0,  0, 12, 24, 19, 18}},
    {"HCcoachDev",    { 7,  7,  7,  0,  0,  5,  5,  4,  5,  5,  4,  1,  0,  0,  0,  0}},
    {"HCcoachMatch",  { 7,  7,  7, 10, 10,  1,  1,  2,  1,  1,  2,  1,  0,  0,  0,  0}},
    {"OCcoachDev",    { 5,  5,  5,  0,  0,  9,  9,  9,  8,  0,  0,  0,  0,  0,  0,  0}},
    {"OCcoachMatch",  { 5,  5,  5, 10, 10,  4,  3,  4,  4,  0,  0,  0,  0,  0,  0,  0}},
    {"DCcoachDev",    { 5,  5,  5,  0,  0,  0,  0,  0, 11, 12, 12,  0,  0,  0,  0,  0}},
    {"DCcoachMatch",  { 5,  5,  5, 10, 10,  0,  0,  0,  5,  5,  5,  0,  0,  0,  0,  0}},
    {"STcoachDev",    { 5,  5,  5,  0,  0,  0,  7,  4,  7,  1,  7,  9,  0,  0,  0,  0}},
    {"STcoachMatch",  { 5,  5,  5, 10, 10,  0,  3,  2,  3,  1,  3,  3,  0,  0,  0,  0}},
    {"HscoutEval",    { 8,  8,  8,  0,  0,  5,  4,  4,  4,  4,  4,  1,  0,  0,  0,  0}},
    {"HscoutDiamond", { 8,  8,  8,  0,  0,  5,  4,  4,  4,  4,  4,  1,  0,  0,  0,  0}},
    {"OscoutEval",    { 5,  5,  5,  0,  0,  9,  8,  8,  8,  0,  0,  2,  0,  0,  0,  0}},
    {"OscoutDiamond", { 5,  5,  5,  0,  0,  9,  8,  8,  8,  0,  0,  2,  0,  0,  0,  0}},
    {"DscoutEval",    { 5,  5,  5,  0,  0,  0,  0,  0, 11, 12, 12,  0,  0,  0,  0,  0}},
    {"DscoutDiamond", { 5,  5,  5,  0,  0,  0,  0,  0, 11, 12, 12,  0,  0,  0,  0,  0}},
    {"HphysioPrev",   { 7,  7,  7,  0,  0,  0,  0,  0,  0,  0,  0,  0,  9, 20,  0,  0}},
    {"HphysioRehab",  { 7,  7,  7,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 15, 14}},
    {"AphysioPrev",   { 4,  5,  4,  0,  0,  0,  0,  0,  0,  0,  0,  0, 12, 25,  0,  0}},
    {"AphysioRehab",  { 5,  4,  5,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 18, 18}},
};
static_assert(std::size(staffWeightRows) == staffRatingKeyCount);
// clang-format on

constexpr std::string_view headCoachKeys[] = {"HCcoach", "OCcoach",    "DCcoach",
                                              "STcoach", "HCcoachDev", "HCcoachMatch"};
// A coach has the keys of all four coaching jobs, whatever his own, followed by the Dev and Match
// keys of his own role.
constexpr std::string_view offCoordKeys[] = {"HCcoach", "OCcoach",    "DCcoach",
                                             "STcoach", "OCcoachDev", "OCcoachMatch"};
constexpr std::string_view defCoordKeys[] = {"HCcoach", "OCcoach",    "DCcoach",
                                             "STcoach", "DCcoachDev", "DCcoachMatch"};
constexpr std::string_view specialKeys[] = {"HCcoach", "OCcoach",    "DCcoach",
                                            "STcoach", "STcoachDev", "STcoachMatch"};
// Scouts follow the same pattern: the three scouting jobs, then the Eval and Diamond keys of the
// role itself.
constexpr std::string_view headScoutKeys[] = {"Hscout", "Oscout", "Dscout", "HscoutEval",
                                              "HscoutDiamond"};
constexpr std::string_view offScoutKeys[] = {"Hscout", "Oscout", "Dscout", "OscoutEval",
                                             "OscoutDiamond"};
constexpr std::string_view defScoutKeys[] = {"Hscout", "Oscout", "Dscout", "DscoutEval",
                                             "DscoutDiamond"};
// Rehab stands before Prev here and after it in staffWeightRows. That does no harm, since keys are
// turned into indexes by name.
constexpr std::string_view headPhysioKeys[] = {"Hphysio", "Aphysio", "HphysioRehab", "HphysioPrev"};
constexpr std::string_view assistantPhysioKeys[] = {"Hphysio", "Aphysio", "AphysioRehab",
                                                    "AphysioPrev"};
// In staffRoleList order.
constexpr std::span<const std::string_view> roleRatingKeys[] = {
    headCoachKeys, offCoordKeys, defCoordKeys,   specialKeys,        headScoutKeys,
    offScoutKeys,  defScoutKeys, headPhysioKeys, assistantPhysioKeys};
// Checks the length alone. The lists carry no role name to compare, so their order has to be kept
// in line with staffRoleList by hand.
static_assert(std::size(roleRatingKeys) == staffRoleList.size());

// Each table's rows come in the order of the list that indexes it.
template <class Rows, class List, class Key>
constexpr bool rowsFollow(const Rows& rows, const List& list, Key key) {
    // Runs over the list, not the rows, so extra rows at the end would pass; the size checks above
    // rule those out. Comparing through a member pointer lets one function serve tables whose key
    // fields have different names.
    for (std::size_t i = 0; i < std::size(list); ++i)
        if (rows[i].*key != list[i]) return false;
    return true;
}
// These order checks are what allow plain indexing in roleRow, staffSkillRange and
// staffRatingWeights. Without them a swapped pair of rows would compile and quietly give one entry
// the values of another.
static_assert(rowsFollow(roleRows, staffRoleList, &RoleRow::role));
static_assert(rowsFollow(staffSkillRangeRows, staffSkillKeys, &StaffSkillRangeRow::skill));
static_assert(rowsFollow(staffWeightRows, staffRatingKeyList, &StaffWeightRow::key));
// The descriptions are searched by name and do not depend on order; here the check proves that the
// names match the scheme list.
static_assert(rowsFollow(offSchemeDescRows, offSchemeList, &SchemeDescRow::scheme));
static_assert(rowsFollow(defSchemeDescRows, defSchemeList, &SchemeDescRow::scheme));

// For names that come from the program itself, so a miss is fatal. The last argument just words
// the message, as in "Unknown staff skill - " and the name. The list is short enough for a linear
// search.
template <class List>
int indexIn(const List& list, std::string_view key, const char* what) {
    for (std::size_t i = 0; i < std::size(list); ++i)
        if (list[i] == key) return static_cast<int>(i);
    OSTREL_FATAL(std::string("Unknown ") + what + " - " + std::string(key));
}

// An unknown role does not get as far as the indexing, because staffRoleIndex does not return for
// one.
const RoleRow& roleRow(std::string_view role) {
    return roleRows[staffRoleIndex(role)];
}

// The scheme comes from a coach in the save, which may hold one our tables do not know.
std::string_view descriptionOf(std::span<const SchemeDescRow> rows, std::string_view scheme) {
    for (const auto& row : rows)
        if (row.scheme == scheme) return row.text;
    // A dash stands in for the text, so an unknown scheme does not stop the program here, unlike
    // an unknown role or skill.
    return "-";
}

}  // namespace

std::span<const std::string_view> staffGroupRoles(std::string_view group) {
    // The case numbers are positions in staffGroupNames, so reordering that list changes which
    // roles come back. Unknown groups stop inside indexIn; the default takes any index from 2 up,
    // including that of a group added later.
    switch (indexIn(staffGroupNames, group, "staff group")) {
        case 0:
            return coachRoles;
        case 1:
            return scoutRoles;
        default:
            return physioRoles;
    }
}

// All lookups by role name pass through here, so a bad role gives the same report whichever value
// was asked for.
int staffRoleIndex(std::string_view role) {
    // A member's role is stored: one the tables do not know is a damaged save.
    for (std::size_t i = 0; i < std::size(staffRoleList); ++i)
        if (staffRoleList[i] == role) return static_cast<int>(i);
    OSTREL_SAVE_DAMAGE("Unknown staff role - " + std::string(role));
}
std::string_view staffRoleAbbr(std::string_view role) {
    return roleRow(role).abbr;
}
std::string_view staffRoleGroup(std::string_view role) {
    return roleRow(role).group;
}
// Refers to the constant table, so the result can be kept without copying.
const std::array<Int, 2>& staffSalaryRange(std::string_view role) {
    return roleRow(role).salary;
}

std::string_view offSchemeDesc(std::string_view scheme) {
    return descriptionOf(offSchemeDescRows, scheme);
}
std::string_view defSchemeDesc(std::string_view scheme) {
    return descriptionOf(defSchemeDescRows, scheme);
}

int staffSkillIndex(std::string_view skill) {
    return indexIn(staffSkillKeys, skill, "staff skill");
}

// Turns both names into indexes and hands over to the overload below. C++ does not fix the order
// in which the two arguments are worked out, so when both names are unknown either report may
// come.
StaffSkillRange staffSkillRange(std::string_view skill, std::string_view role) {
    return staffSkillRange(staffSkillIndex(skill), staffRoleIndex(role));
}
// Both indexes must come from staffSkillIndex and staffRoleIndex or lie within the same bounds, as
// nothing is checked here. A skill the role lacks gives {0, 0} and no error: playcalling (3) for
// "Head Scout" (4) is such a case.
StaffSkillRange staffSkillRange(int skillIndex, int roleIndex) {
    return staffSkillRangeRows[skillIndex].byRole[static_cast<std::size_t>(roleIndex)];
}

int staffRatingKeyIndex(std::string_view key) {
    return indexIn(staffRatingKeyList, key, "staff rating key");
}
const StaffSkillWeights& staffRatingWeights(std::string_view key) {
    return staffRatingWeights(staffRatingKeyIndex(key));
}
// Takes an index from staffRatingKeyIndex, unchecked. Callers that go through many ratings can
// find the index once and skip the name search.
const StaffSkillWeights& staffRatingWeights(int keyIndex) {
    return staffWeightRows[keyIndex].weights;
}

// "Off Scout" has index 5 and so gets offScoutKeys. The span covers a constant array and stays
// valid.
std::span<const std::string_view> staffRoleRatingKeys(std::string_view role) {
    return roleRatingKeys[staffRoleIndex(role)];
}
std::string_view staffRoleOwnRatingKey(std::string_view role) {
    return roleRow(role).ownKey;
}
// Goes from role to key to row: "Def Scout" has the key "Dscout", which is row 6, with 9 for each
// of the first three skills and 24, 24 and 25 for blocking, passRush and coverage.
const StaffSkillWeights& staffRoleSkillWeights(std::string_view role) {
    return staffRatingWeights(staffRoleOwnRatingKey(role));
}
// Each role row holds its own copy of the values, so the reference leads into roleRows and not to
// the shared constants above.
const std::array<Int, 11>& staffRatingDistribution(std::string_view role) {
    return roleRow(role).distribution;
}

}  // namespace ostrel
