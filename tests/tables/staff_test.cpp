// The staff tables held to their sums, orders and cross-references.
#include "tables/staff.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

#include "core/save_check.h"

namespace ostrel {
namespace {

// The Int start value sets the type in which accumulate adds.
Int sum(const StaffSkillWeights& w) {
    return std::accumulate(w.begin(), w.end(), Int{0});
}

TEST(RefStaff, GroupsCoverEveryRoleOnceInRoleOrder) {
    // Roles are gathered group by group and compared with the full role list. Equality shows that
    // no role is missing or in two groups, and that the members of a group stand together in the
    // list.
    std::vector<std::string_view> seen;
    for (auto group : staffGroupNames)
        for (auto role : staffGroupRoles(group)) {
            seen.push_back(role);
            // The way back from role to group must agree with the group's own list.
            EXPECT_EQ(staffRoleGroup(role), group);
        }
    EXPECT_EQ(seen, std::vector<std::string_view>(staffRoleList.begin(), staffRoleList.end()));
    EXPECT_EQ(staffRoleAbbr("Assistant Physio"), "AP");
    EXPECT_EQ(staffRoleAbbr("Def Scout"), "DS");
    EXPECT_EQ(staffSalaryRange("Head Coach"), (std::array<Int, 2>{3000, 12500}));
    EXPECT_EQ(staffSalaryRange("Special Teams"), (std::array<Int, 2>{250, 2000}));
    EXPECT_EQ(staffRetireAge, 70);
}

TEST(RefStaff, WeightRowsTotalTheirScale) {
    // Rows are read by number here and by key below. The first nine rating keys are weighted out
    // of 100 and the rest out of 50, so a key inserted among the first nine moves that boundary.
    for (std::size_t k = 0; k < staffRatingKeyList.size(); ++k)
        EXPECT_EQ(sum(staffRatingWeights(static_cast<int>(k))), k < 9 ? 100 : 50)
            << staffRatingKeyList[k];
    const auto& prev = staffRatingWeights("AphysioPrev");
    // Weight rows are indexed by skill, so staffSkillIndex has to turn the name into its column
    // first.
    EXPECT_EQ(prev[staffSkillIndex("management")], 5);
    EXPECT_EQ(prev[staffSkillIndex("motivation")], 4);
    EXPECT_EQ(prev[staffSkillIndex("discipline")], 4);
    EXPECT_EQ(staffRatingWeights("Dscout")[staffSkillIndex("coverage")], 25);
    // Evaluation and diamond keys weigh alike; only the scout's style tells them apart.
    EXPECT_EQ(staffRatingWeights("OscoutEval"), staffRatingWeights("OscoutDiamond"));
}

TEST(RefStaff, EveryRoleReachesItsKeysWeightsAndRanges) {
    for (auto role : staffRoleList) {
        auto keys = staffRoleRatingKeys(role);
        auto own = staffRoleOwnRatingKey(role);
        // The role's own key must be among the keys it is rated on.
        EXPECT_NE(std::find(keys.begin(), keys.end(), own), keys.end()) << role;
        for (auto key : keys) EXPECT_GT(sum(staffRatingWeights(key)), 0) << key;
        // The role's weights total 100 for every role, unlike the rating rows, some of which total
        // 50.
        EXPECT_EQ(sum(staffRoleSkillWeights(role)), 100);
        // Every skill the role is weighted on is one it is generated with.
        const auto& w = staffRoleSkillWeights(role);
        for (std::size_t s = 0; s < staffSkillCount; ++s)
            if (w[s] > 0) {
                // The check goes one way only: a weighted skill needs a range, but a skill may
                // have a range without being weighted.
                EXPECT_TRUE(staffSkillRange(staffSkillKeys[s], role).present())
                    << role << staffSkillKeys[s];
            }
        const auto& d = staffRatingDistribution(role);
        // Cumulative per mille again, so the row has to start at 0, end at 1000 and never fall in
        // between.
        EXPECT_EQ(d.front(), 0);
        EXPECT_EQ(d.back(), 1000);
        EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
    }
    EXPECT_EQ(staffRoleSkillWeights("Off Co-ord"), staffRatingWeights("OCcoach"));
    // A lower figure at the same index leaves more for the entries above it: 450 of a thousand for
    // the Head Coach, but 650 for the Def Scout.
    EXPECT_EQ(staffRatingDistribution("Head Coach")[6], 550);
    EXPECT_EQ(staffRatingDistribution("Def Scout")[6], 350);
}

TEST(RefStaff, SkillRangesLeaveOutOtherGroupsSkills) {
    // A skill outside a role's work still gives a range object, one whose present() is false.
    // Callers have to ask that before using low and high.
    for (auto role : {"Head Scout", "Off Scout", "Def Scout", "Head Physio", "Assistant Physio"})
        EXPECT_FALSE(staffSkillRange("playcalling", role).present()) << role;
    for (auto role : {"Head Coach", "Off Co-ord", "Def Co-ord", "Special Teams", "Head Scout",
                      "Off Scout", "Def Scout"})
        EXPECT_FALSE(staffSkillRange("reInjuryRisk", role).present()) << role;
    auto r = staffSkillRange("receivers", "Special Teams");
    EXPECT_EQ(r.low, 40);
    EXPECT_EQ(r.high, 80);
    EXPECT_EQ(staffSkillRange("quarterbacks", "Def Co-ord").high, 60);
}

TEST(RefStaff, StylesAndDescriptions) {
    EXPECT_EQ(staffOffPositions[4], "OG");
    EXPECT_EQ(injuryTypeList.front(), "Hamstring Strain");
    EXPECT_EQ(injuryTypeList.back(), "Lisfranc");
    std::set<std::string_view> injuries(injuryTypeList.begin(), injuryTypeList.end());
    // The set counts distinct names, so a repeated injury cannot make up the 19.
    EXPECT_EQ(injuries.size(), 19u);
    for (auto s : offSchemeList) EXPECT_FALSE(offSchemeDesc(s).empty());
    for (auto s : defSchemeList) EXPECT_FALSE(defSchemeDesc(s).empty());
    EXPECT_EQ(defSchemeDesc("4-2 Zone"),
              "Focus on stopping the pass with four in the secondary, but can be susceptible to "
              "the run.");
    // A scheme from a save that the tables do not know, the other side's included.
    for (auto unknown : {"Wishbone", "4-3 Man", ""}) EXPECT_EQ(offSchemeDesc(unknown), "-");
    // Each side knows its own schemes only: Air Raid has an offensive description but gives a dash
    // here. Unlike the role lookup below, these never throw for an unknown name.
    for (auto unknown : {"Nickel", "Air Raid", ""}) EXPECT_EQ(defSchemeDesc(unknown), "-");
}

// A role is read from a save: one the tables do not know is damage. A rating key is the
// program's own.
TEST(RefStaffDeath, UnknownKeysStop) {
    EXPECT_THROW(staffRoleIndex("Waterboy"), DamagedSave);
    EXPECT_DEATH(staffRatingWeights("ALLavg"), "Unknown staff rating key");
}

}  // namespace
}  // namespace ostrel
