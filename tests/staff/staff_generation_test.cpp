// Staff generation: properties that hold for every draw, and the worked asks.
#include "staff/staff_generation.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/random.h"
#include "records/game_state.h"
#include "support/seeds.h"
#include "support/temp_store.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using StaffGenerationTest = testing::StoreTest;

// Sixty members for each role are drawn under both settings of the league-build flag. The two
// counters restart with each setting, so the shares compared at the end belong to one setting
// alone.
TEST_F(StaffGenerationTest, GeneratedMembersHoldTheirRules) {
    for (bool leagueBuild : {true, false}) {
        int noGrowth = 0, total = 0;
        for (auto role : staffRoleList) {
            for (int i = 0; i < 60; ++i) {
                StaffSimple s = generateStaffMember(role, leagueBuild);
                ++total;
                const std::string where = std::string(role) + " #" + std::to_string(i);
                EXPECT_NO_THROW(checkStaffSimple(s, where)) << where;  // a valid league form
                EXPECT_EQ(s.teamID, "Unallocated");
                EXPECT_GE(s.age, 34);
                EXPECT_LE(s.age, 72);
                EXPECT_EQ(s.growthType.size(), 51u);
                EXPECT_GE(s.rating, 44);
                EXPECT_LE(s.potential, 30);
                // Later entries are 0 until the decline, which begins at the age of 69.
                const Int startAge = s.age - (gameState().initialSeason - s.startSeason);
                // Entries count years from the start age, and the first four may hold growth, so
                // the zero check begins at 4. With a start age of 40, entries 4 to 28 must be 0
                // and entry 29 is the one for the age of 69.
                for (Int k = 4; k < 69 - startAge; ++k) EXPECT_EQ(s.growthType[k], 0) << where;
                EXPECT_LE(s.growthType[69 - startAge], 0);
                EXPECT_LE(s.growthType[50], -1000);
                // Ratings outside his role's keys stay 0.
                auto keys = staffRoleRatingKeys(role);
                for (std::size_t k = 0; k < staffRatingKeyCount; ++k)
                    if (std::find(keys.begin(), keys.end(), staffRatingKeyList[k]) == keys.end()) {
                        // The helper turns a key's index into a pointer to the matching rating
                        // member, so indexes must follow the order of staffRatingKeyList.
                        EXPECT_EQ(s.*staffSimpleRating(static_cast<int>(k)), 0)
                            << where << staffRatingKeyList[k];
                    }
                const bool offensive = std::find(staffOffPositions.begin(), staffOffPositions.end(),
                                                 s.scoutBoost) != staffOffPositions.end();
                // A tie between the two scouting ratings counts as not offensive, so it passes
                // only with a boost outside the offensive positions.
                EXPECT_EQ(offensive, s.Oscout > s.Dscout) << where;
                EXPECT_EQ(s.eSalary % 100000, 0);
                EXPECT_GE(s.eSalary, 200000);
                EXPECT_EQ(s.length, s.eLength);
                // With nine roles, total is 540: a league build must stay below 108 such members,
                // and the other setting must give 180 to 360.
                if (s.potential == 0 && s.growthType[0] == 0 && s.growthType[3] == 0) ++noGrowth;
            }
        }
        // Without the league-build flag about half come out at 60-65 with no growth.
        if (leagueBuild)
            EXPECT_LT(noGrowth, total / 5);
        else
            EXPECT_NEAR(noGrowth, total / 2, total / 6);
    }
    // The season moves on only after the loops above, which accept ages up to 72. Three seasons
    // in, new members must be 45 at most.
    gameState().curSeason = gameState().initialSeason + 3;
    for (int i = 0; i < 100; ++i) {
        StaffSimple s = generateStaffMember("Head Physio", false);
        EXPECT_GE(s.age, 34);
        EXPECT_LE(s.age, 45);
    }
}

TEST_F(StaffGenerationTest, SkillsAimAtTheTargetAndTheDeltaLowersThem) {
    for (Int target : {62, 75, 88, 97}) {
        // Only the mean of 40 draws is held to the target, since a single sheet may stray. For a
        // target of 75 the sum must lie between 2,880 and 3,120.
        Int sum = 0;
        for (int i = 0; i < 40; ++i)
            sum += generateStaffSkills("Def Co-ord", target, 0, "Balanced").ratings[allAvgSlot];
        EXPECT_NEAR(static_cast<double>(sum) / 40, static_cast<double>(std::max<Int>(target, 44)),
                    3)
            << target;
    }
    for (int i = 0; i < 20; ++i) {
        auto declined = generateStaffSkills("Head Coach", 85, -12, "Balanced");
        EXPECT_LT(declined.ratings[allAvgSlot], 80);
        const auto& weights = staffRoleSkillWeights("Head Coach");
        for (std::size_t k = 0; k < staffSkillCount; ++k)
            if (weights[k] > 0) {
                // The minimum of 10 is checked only for skills that carry weight in the role; the
                // others are left out.
                EXPECT_GE(declined.skills[k], 10);
            }
        // A positive delta lowers the overall too: aiming at 80 with a delta of 8 must stay under
        // 76.
        auto growing = generateStaffSkills("Special Teams", 80, 8, "Balanced");
        EXPECT_LT(growing.ratings[allAvgSlot], 76);
    }
    for (int i = 0; i < 200; ++i) {
        Int r = randomStaffRating();
        EXPECT_GE(r, 60);
        EXPECT_LE(r, 99);
    }
}

TEST_F(StaffGenerationTest, AskWorkedExamples) {
    // Head coach rated 80, greed 50, drawing g = 35 and k = 0: q = 550, T = 550 x 12,500.
    Int length = 0;
    // The lambda repeats the draws of staffContractAsk in the same order: length, then one of 11,
    // then one of 6. A draw added or moved there makes the seed found here useless.
    auto seed = testing::seedWhere([&] {
        length = 1 + randomBelow(2);
        return randomBelow(11) == 5 && randomBelow(6) == 3;
    });
    // The search has used up random numbers, so the generator is set back to the seed before the
    // call.
    seedRandom(seed);
    // T is 6,875,000, yet the two parts add up to 6,800,000 because each is a whole multiple of
    // 100,000.
    EXPECT_EQ(staffContractAsk(80, "Head Coach", 50), (StaffAsk{length, 4400000, 2400000}));
    // An "Off Scout" rated 44 stands at 20 per mille: the floor of 250,000, all salary.
    EXPECT_EQ(staffContractAsk(44, "Off Scout", 10), (StaffAsk{1, 200000, 0}));
    EXPECT_EQ(staffContractAsk(101, "Off Scout", 10), StaffAsk{});
}

TEST_F(StaffGenerationTest, FreeAgentHasTwoAlikeSheetsAndHisRows) {
    gameState().curSeason = 2029;
    NewStaffMember made = createFreeAgentStaff("Def Scout");
    const StaffNew& m = made.staff;
    EXPECT_EQ(m.team, "Free Agent");
    EXPECT_EQ(m.startYear, 2029);
    EXPECT_EQ(m.length, 0);
    EXPECT_TRUE(m.salary.empty() && m.guarantee.empty());
    EXPECT_GT(m.eSalary, 0);
    ASSERT_EQ(made.sheets.size(), 2u);
    StaffSkill base = made.sheets[0], current = made.sheets[1];
    EXPECT_EQ(base.season, 0);
    EXPECT_EQ(current.season, 2029);
    EXPECT_EQ(base.staffTeam, "Unallocated");
    // The current sheet starts with its first growth entry as points to spend.
    EXPECT_EQ(current.sznSkillPointsLeft, current.growthType[0]);
    // These three fields are the only ones allowed to differ, so they are levelled on the copy.
    // The base sheet must therefore hold 0 points left, or the loop below fails.
    current.iden = base.iden;
    current.season = 0;
    current.sznSkillPointsLeft = 0;
    // Walking the table's own field list means a field added to the table is compared without
    // touching this test.
    for (const auto& f : tableOf<StaffSkill>().fields())
        EXPECT_EQ(f->value(&base), f->value(&current)) << f->name;
    EXPECT_EQ(made.award.season, 2029);
    EXPECT_EQ(made.season.season, 2029);
    store().write([&](WriteTx& tx) { addNewStaffMember(tx, made); });
    EXPECT_EQ(store().count<StaffSkill>(field(&StaffSkill::staffIden) == m.iden), 2);
}

}  // namespace
}  // namespace ostrel
