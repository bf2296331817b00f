// Weekly staff development: the role's skills bought with the weekly share of the budget, free
// agents spending without gain, and negative budgets paid off by declines.
#include "season/staff_development.h"

#include <gtest/gtest.h>

#include "development_fixture.h"
#include "staff/staff_ratings.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

class StaffDevelopmentTest : public testing::DevelopmentTest {
  protected:
    static void developWeek() {
        store().write([](WriteTx& tx) { developStaffWeekly(tx); });
    }
    static Int skillTotal(const StaffSkill& sheet) {
        Int total = 0;
        for (int k = 0; k < 16; ++k) total += sheet.*staffSkillMember(k);
        return total;
    }
};

TEST_F(StaffDevelopmentTest, TheRoleWeightsPriceTheSteps) {
    const StaffSkillWeights& scout = staffRoleSkillWeights("Def Scout");
    EXPECT_EQ(scout[staffSkillIndex("coverage")], 25);
    EXPECT_EQ(scout[staffSkillIndex("blocking")], 24);
    EXPECT_EQ(scout[staffSkillIndex("motivation")], 9);
    EXPECT_EQ(staffRoleSkillWeights("Head Coach")[staffSkillIndex("kicking")], 2);
    EXPECT_EQ(staffRoleSkillWeights("Assistant Physio")[staffSkillIndex("injPrevent")], 24);
}

TEST_F(StaffDevelopmentTest, ADefensiveScoutImprovesOnlyTheSkillsOfHisRole) {
    gameState().curWeek = 21;  // the whole budget is this week's share
    // Each skill starts at the bottom of the scout's range, so no gain is cut off by its top.
    auto start = [](int k) {
        const StaffSkillRange range = staffSkillRange(k, staffRoleIndex("Def Scout"));
        return range.present() ? range.low : Int{70};
    };
    const StaffNew scout = addStaff("HBR", "Def Scout", 600, [&](StaffSkill& s) {
        for (int k = 0; k < 16; ++k) s.*staffSkillMember(k) = start(k);
    });
    // A skilled scout of his own style: his ratings follow his new skills under that style,
    // and his record takes the overall.
    StaffNew styled = addStaff("HBR", "Def Scout", 300, [](StaffSkill& s) {
        for (int k = 0; k < 16; ++k) s.*staffSkillMember(k) = 80;
    });
    store().write([&](WriteTx& tx) {
        tx.update(styled, [](StaffNew& m) { m.scoutStyle = "Current Evaluator"; });
    });
    developWeek();
    const StaffSkill rated = staffSheetOf(styled.iden);
    const StaffRatings ratings = rateStaffSkills("Def Scout", staffSkillsOf(rated), "Current Evaluator");
    ASSERT_NE(ratings, rateStaffSkills("Def Scout", staffSkillsOf(rated), "Balanced"));
    for (std::size_t k = 0; k < staffRatingKeyCount; ++k) {
        if (ratings[k] > 0) {
            EXPECT_EQ(rated.*staffRatingMember(static_cast<int>(k)), ratings[k]) << k;
        }
    }
    EXPECT_EQ(rated.ALLavg, ratings[allAvgSlot]);
    EXPECT_EQ(store().find<StaffNew>(styled.iden)->curRatingOVR, rated.ALLavg);

    const StaffSkill after = staffSheetOf(scout.iden);
    EXPECT_EQ(after.sznSkillPointsLeft, 0);
    const StaffSkillWeights& weights = staffRoleSkillWeights("Def Scout");
    Int bought = 0;
    for (int k = 0; k < 16; ++k) {
        const Int gained = after.*staffSkillMember(k) - start(k);
        if (weights[static_cast<std::size_t>(k)] == 0) {
            EXPECT_EQ(gained, 0) << staffSkillKeys[k];
        }
        EXPECT_GE(gained, 0);
        bought += gained * weights[static_cast<std::size_t>(k)];
    }
    // The steps cost at least the share; the last one may overshoot by less than its price.
    EXPECT_GE(bought, 600);
    EXPECT_LT(bought, 600 + 25);
}

TEST_F(StaffDevelopmentTest, AHeadCoachsShareEndsOnceSpentAndTheBudgetStaysAtZeroOrAbove) {
    gameState().curWeek = 18;  // divisor 3: a budget of 90 gives a share of 30
    const StaffNew coach = addStaff("HBR", "Head Coach", 90);
    developWeek();
    const StaffSkill after = staffSheetOf(coach.iden);
    EXPECT_LE(after.sznSkillPointsLeft, 60);
    EXPECT_GE(after.sznSkillPointsLeft, 60 - 13);
    EXPECT_GT(skillTotal(after), 16 * 70);
}

TEST_F(StaffDevelopmentTest, FreeAgentsSpendWithoutGainAndDeclineLikeEveryoneElse) {
    gameState().curWeek = 21;
    const StaffNew idle = addStaff("Free Agent", "Off Co-ord", 300);
    const StaffNew fading = addStaff("Free Agent", "Off Co-ord", -300);
    developWeek();
    EXPECT_EQ(staffSheetOf(idle.iden).sznSkillPointsLeft, 0);
    EXPECT_EQ(skillTotal(staffSheetOf(idle.iden)), 16 * 70);
    EXPECT_EQ(staffSheetOf(fading.iden).sznSkillPointsLeft, 0);
    EXPECT_LT(skillTotal(staffSheetOf(fading.iden)), 16 * 70);
}

TEST_F(StaffDevelopmentTest, ASmallNegativeBudgetWaitsUntilTheDivisorShrinks) {
    gameState().curWeek = 2;  // divisor 19
    const StaffNew coach = addStaff("HBR", "Head Coach", -10);
    developWeek();
    EXPECT_EQ(staffSheetOf(coach.iden).sznSkillPointsLeft, -10);
    EXPECT_EQ(skillTotal(staffSheetOf(coach.iden)), 16 * 70);
    gameState().curWeek = 20;  // divisor 1
    developWeek();
    EXPECT_EQ(staffSheetOf(coach.iden).sznSkillPointsLeft, 0);
    EXPECT_LT(skillTotal(staffSheetOf(coach.iden)), 16 * 70);
}

TEST_F(StaffDevelopmentTest, ASkillAtTheTopOfItsRangeStaysThere) {
    gameState().curWeek = 21;
    const StaffNew scout = addStaff("HBR", "Def Scout", 5000, [](StaffSkill& s) {
        for (int k = 0; k < 16; ++k)
            s.*staffSkillMember(k) = staffSkillRange(k, staffRoleIndex("Def Scout")).high;
    });
    const Int before = skillTotal(staffSheetOf(scout.iden));
    developWeek();
    EXPECT_EQ(skillTotal(staffSheetOf(scout.iden)), before);
    EXPECT_EQ(staffSheetOf(scout.iden).sznSkillPointsLeft, 0);
}

}  // namespace
}  // namespace ostrel
