// A scout who joins the user's club in season has the user's errors on potential drawn again.
#include <gtest/gtest.h>

#include "records/game_state.h"
#include "records/players.h"
#include "staff/staff_contracts.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using UserScoutJoinedTest = testing::StoreTest;

TEST_F(UserScoutJoinedTest, RedrawsTheUserErrorOnPotential) {
    gameState().userTeam.name = "USR";
    gameState().curSeasonLength = 18;
    gameState().curWeek = 4;
    Skill veteran;  // more than five seasons in: his error goes to 0
    veteran.season = gameState().curSeason;
    veteran.playerPosition = "QB";
    veteran.playerExperience = 6;
    veteran.userScoutedPotDiff = 4;
    StaffNew scout;
    scout.team = "Free Agent";
    scout.role = "Off Scout";
    store().write([&](WriteTx& tx) {
        tx.add(veteran);
        tx.add(scout);
    });
    signStaffToTeam(scout, "USR", 500000, 0, 1, false, 0.5);
    EXPECT_EQ(store().find<Skill>(veteran.iden)->userScoutedPotDiff, 0);
}

}  // namespace
}  // namespace ostrel
