// The game-state variables and their mirror in GameDetails.
#include "records/game_state.h"

#include <gtest/gtest.h>

#include "core/save_check.h"
#include "league/save_games.h"
#include "records/field_rules.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using GameStateTest = testing::StoreTest;

TEST_F(GameStateTest, InitialValues) {
    const GameState& s = gameState();
    EXPECT_EQ(s.curSeason, 2026);
    EXPECT_EQ(s.curWeek, startWeek);
    EXPECT_EQ(s.curSeasonLength, 0);
    // The flags are a map keyed by the staff role's title, such as "Head Coach", with one entry
    // for each of the five roles.
    EXPECT_EQ(s.firedStaffFlags.size(), 5u);
    EXPECT_TRUE(s.draftRatDisplayOn);
    EXPECT_EQ(s.injurySetting, 0);
    // 36 characters is the length of a UUID as text: 32 hex digits and 4 hyphens.
    EXPECT_EQ(s.currentGameIden.size(), 36u);
}

// The stored values are picked to differ from what the variables hold before the reload, so a
// field that the reload forgets shows up as a failure.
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
    // These two are set against the stored salaryCap of false and level of 2, so the checks below
    // can pass only if the reload overwrites what is in memory.
    s.salaryCapOn = true;
    s.levelSetting = 0;
    reloadGameState();
    EXPECT_EQ(s.curSeason, 2031);
    EXPECT_EQ(s.curWeek, 7);
    EXPECT_EQ(s.curPreSeasonWeek, 3);
    EXPECT_EQ(s.curSeasonLength, 18);
    EXPECT_EQ(s.curDraftPickIndex, 44);
    // The row keeps one field for each role while the state keeps a map. One flag is set and
    // another is looked at unset, so that a mix-up between roles would be seen.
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
        // Settings work differently from the calendar: they are changed in memory first, and
        // saveSettings then writes them to the row. Without that call, or with it placed before
        // the changes, the row would keep the old values.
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
    // The setter must change the variable as well as the row, so the memory side is looked at too.
    EXPECT_EQ(gameState().curDraftPickIndex, 224);
}

// The load holds the calendar to the rules the save's look holds it to: a value the look lets
// through loads, and one past it is damage to both.
TEST_F(GameStateTest, TheLoadKeepsTheCalendarToTheLooksRules) {
    ASSERT_TRUE(startNewGameInSlot(1).ok);
    const FieldRule* first = fieldRuleOf(&GameDetails::initialSeasonGame);
    const FieldRule* season = fieldRuleOf(&GameDetails::season);
    ASSERT_TRUE(first && season);
    struct Case {
        Int initial, season;
        bool loads;
    };
    // The cases are built from the rules' own ends, so they move with them. In the third, the
    // season goes up with the first season, so that it does not fall before it; the last one
    // breaks the season's rule alone.
    const Case cases[] = {
        {first->low, first->low, true},
        {first->high, season->high, true},
        {first->high + 1, first->high + 1, false},
        {first->low - 1, first->low, false},
        {first->high, season->high + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " " + std::to_string(c.season));
        // The write accepts values past their rules; it is the reload that refuses them.
        store().write([&](WriteTx& tx) {
            updateGameDetails(tx, [&](GameDetails& d) {
                d.initialSeasonGame = c.initial;
                d.season = c.season;
            });
        });
        const GameDetails details = *firstGameDetails();
        // The rules' verdict on the values read back and the reload's behaviour below are both
        // held to the same flag, so neither can change without the other.
        EXPECT_EQ(
            !ruleBreach(*first, details.initialSeasonGame) && !ruleBreach(*season, details.season),
            c.loads);
        if (c.loads) {
            EXPECT_NO_THROW(reloadGameState());
        } else {
            EXPECT_THROW(reloadGameState(), DamagedSave);
        }
    }
}

}  // namespace
}  // namespace ostrel
