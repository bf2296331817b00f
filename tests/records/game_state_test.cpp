// The game-state variables and their mirror in GameDetails.
#include "records/game_state.h"

#include <gtest/gtest.h>

#include "league/save_games.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using GameStateTest = testing::StoreTest;

TEST_F(GameStateTest, InitialValues) {
    const GameState& s = gameState();
    EXPECT_EQ(s.curSeason, 2026);
    EXPECT_EQ(s.curWeek, startWeek);
    EXPECT_EQ(s.curSeasonLength, 0);
    EXPECT_EQ(s.firedStaffFlags.size(), 5u);
    EXPECT_TRUE(s.draftRatDisplayOn);
    EXPECT_EQ(s.injurySetting, 0);
    EXPECT_EQ(s.currentGameIden.size(), 36u);
}

TEST_F(GameStateTest, ReloadTakesEveryStoredValue) {
    ASSERT_TRUE(startNewGameInSlot(1).ok);
    store().write([&](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) {
            d.season = 2031;
            d.week = 7;
            d.preSeasonWeek = 3;
            d.seasonLength = 18;
            d.draftPickIndex = 44;
            d.firedStaffOC = true;
            d.level = 2;
            d.injury = 3;
            d.scout = 0;
            d.rosterSize = 44;
            d.salaryCap = false;
            d.staffCap = false;
            d.draftRatDisplay = false;
            d.plyrDevDisplay = 2;
            d.quickResignDisplay = false;
            d.maxPotential = false;
            d.sznYearDisplay = 1;
            d.initialSeasonGame = 2024;
        });
    });
    GameState& s = gameState();
    s.salaryCapOn = true;
    s.levelSetting = 0;
    reloadGameState();
    EXPECT_EQ(s.curSeason, 2031);
    EXPECT_EQ(s.curWeek, 7);
    EXPECT_EQ(s.curPreSeasonWeek, 3);
    EXPECT_EQ(s.curSeasonLength, 18);
    EXPECT_EQ(s.curDraftPickIndex, 44);
    EXPECT_TRUE(s.firedStaffFlags.at("Off Co-ord"));
    EXPECT_FALSE(s.firedStaffFlags.at("Head Coach"));
    EXPECT_EQ(s.levelSetting, 2);
    EXPECT_EQ(s.injurySetting, 3);
    EXPECT_EQ(s.scoutSetting, 0);
    EXPECT_EQ(s.rosterSizeSetting, 44);
    EXPECT_FALSE(s.salaryCapOn);
    EXPECT_FALSE(s.staffCapOn);
    EXPECT_FALSE(s.draftRatDisplayOn);
    EXPECT_EQ(s.plyrDevDisplaySetting, 2);
    EXPECT_FALSE(s.quickResignDisplayOn);
    EXPECT_FALSE(s.maxPotentialOn);
    EXPECT_EQ(s.sznYearDisplaySetting, 1);
    EXPECT_EQ(s.initialSeason, 2024);
}

TEST_F(GameStateTest, CalendarStepsWriteTheirMirror) {
    ASSERT_TRUE(startNewGameInSlot(1).ok);
    store().write([&](WriteTx& tx) {
        setCurSeason(tx, 2027);
        setCurWeek(tx, 0);
        setCurPreSeasonWeek(tx, 6);
        setCurSeasonLength(tx, 18);
        setCurDraftPickIndex(tx, 224);
        gameState().scoutSetting = 2;
        gameState().salaryCapOn = false;
        saveSettings(tx);
    });
    auto d = firstGameDetails();
    EXPECT_EQ(d->season, 2027);
    EXPECT_EQ(d->week, 0);
    EXPECT_EQ(d->preSeasonWeek, 6);
    EXPECT_EQ(d->seasonLength, 18);
    EXPECT_EQ(d->draftPickIndex, 224);
    EXPECT_EQ(d->scout, 2);
    EXPECT_FALSE(d->salaryCap);
    EXPECT_EQ(gameState().curDraftPickIndex, 224);
}

}  // namespace
}  // namespace ostrel
