// Week names counted from the current week, and the phrases for a player's standing.
#include "league/week_names.h"

#include <gtest/gtest.h>

#include "records/game_state.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using WeekNames = testing::StoreTest;

TEST_F(WeekNames, NamesRegularWeeksThenPlayoffRoundsThenNextSeason) {
    struct Case {
        Int week, offset;
        const char* name;
    };
    // The named week is the current week plus the offset. With 18 regular weeks, 16 + 2 is still
    // "week 18", 19 to 22 are the four playoff rounds, and 23 (19 + 4) or 40 (10 + 30) is next
    // season. Weeks before the first are simply counted on: 1 - 3 gives "week -2".
    const Case cases[] = {
        {5, 2, "week 7"},           {0, 0, "week 0"},         {1, -3, "week -2"},
        {16, 2, "week 18"},         {19, 0, "Wildcard week"}, {17, 3, "Division week"},
        {19, 2, "Conference week"}, {19, 3, "Bowl week"},     {19, 4, "next season"},
        {10, 30, "next season"},
    };
    gameState().curSeasonLength = 18;
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        EXPECT_EQ(makeWeekName(c.offset), c.name) << c.week << " + " << c.offset;
    }
}

TEST_F(WeekNames, ANewLeagueWithoutScheduleCountsARegularSeason) {
    // A season length of 0 has to be taken as 18 weeks, so that 18 + 1 is the first playoff round.
    // Taken literally, week 19 would lie far beyond the playoffs.
    gameState().curSeasonLength = 0;
    gameState().curWeek = 18;
    EXPECT_EQ(makeWeekName(1), "Wildcard week");
}

TEST_F(WeekNames, RolePhraseFollowsTheRatingExceptForFreeAgents) {
    struct Case {
        const char* team;
        Int rating;
        const char* phrase;
    };
    // The ratings sit on both sides of each limit: above 90, above 80 and above 70, with the rest
    // as backup. The team is looked at before the rating, so a free agent rated 95 still gets an
    // empty phrase.
    const Case cases[] = {
        {"HBR", 91, "s star"},   {"HBR", 90, "s top"},   {"HBR", 81, "s top"},
        {"HBR", 80, "s solid"},  {"HBR", 71, "s solid"}, {"HBR", 70, "s backup"},
        {"HBR", 40, "s backup"}, {"Free Agent", 95, ""},
    };
    for (const Case& c : cases) {
        PlayerNew player;
        player.team = c.team;
        player.curRatingOVR = c.rating;
        EXPECT_EQ(makeRosterRolePhrase(player), c.phrase) << c.team << " " << c.rating;
    }
}

}  // namespace
}  // namespace ostrel
