// Generated league players: careers, growth schedules, draft slots, asks, and valid forms.
#include "players/roster_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/random.h"
#include "league/era_salaries.h"
#include "players/player_contracts.h"
#include "records/game_state.h"
#include "tables/positions.h"
#include "tables/salaries.h"

namespace ostrel {
namespace {

// Generates league players and checks that their ages, draft seasons, growth and asks fit
// together. No store is involved: the functions work from the global game state, which SetUp
// resets and sets to 2026 after fixing the random seed. Because the players are drawn at random,
// the tests repeat over positions and mostly check ranges rather than exact values.
class RosterGeneration : public ::testing::Test {
  protected:
    void SetUp() override {
        seedRandom(99);
        resetGameState();
        applySalaryCapEra(2026);
        gameState().initialSeason = gameState().curSeason = 2026;
        gameState().curWeek = 0;
    }
};

TEST_F(RosterGeneration, RookiesAreFirstYearPlayersOnTheRookieScale) {
    for (std::string_view position : positionList) {
        for (int i = 0; i < 20; ++i) {
            PlayerSimple rookie = generateRosterPlayer(position, true, false);
            EXPECT_EQ(rookie.draftSeason, 2026);
            EXPECT_GE(rookie.age, 20);
            EXPECT_LE(rookie.age, 23);
            EXPECT_EQ(rookie.length, 0);
            EXPECT_EQ(rookie.teamID, "Unallocated");
            EXPECT_EQ(rookie.position, position);
            EXPECT_EQ(rookie.growthType.size(), playerGrowthYears);
            // Rookies taken within the draft ask for four years. Those numbered past the last pick
            // are checked instead for a salary in whole steps of 100,000.
            if (rookie.draftNum <= lastDraftPick) {
                EXPECT_EQ(rookie.eLength, 4) << position << " pick " << rookie.draftNum;
            } else {
                EXPECT_EQ(rookie.eSalary % 100'000, 0);
            }
        }
    }
}

TEST_F(RosterGeneration, VeteransEnteredTheLeagueAtAnEntryAge) {
    for (std::string_view position : positionList) {
        for (int i = 0; i < 20; ++i) {
            PlayerSimple veteran = generateRosterPlayer(position, false, false);
            // Takes the seasons since the draft off the age: a veteran of 29 drafted in 2020
            // entered at 29 - (2026 - 2020) = 23.
            const Int entryAge = veteran.age - (2026 - veteran.draftSeason);
            EXPECT_GE(entryAge, 20);
            EXPECT_LE(entryAge, 23);
            EXPECT_LT(veteran.draftSeason, 2026);
            EXPECT_LE(veteran.age, positionRetireAge[position]);
            EXPECT_GE(veteran.potential, 0);
            EXPECT_LE(veteran.potential, 30);
        }
    }
}

TEST_F(RosterGeneration, LowPotentialRookiesAndGrowthSchedules) {
    for (int i = 0; i < 100; ++i) {
        PlayerSimple weak = generateRosterPlayer("WR", true, true);
        EXPECT_LE(weak.potential, 5);
        EXPECT_LE(weak.rating, 62);  // a ceiling of 55 to 60, fitted to within a point or two
        // Outside quarterbacks, growth ends after the fourth year: later entries only decline.
        for (std::size_t year = 4; year < playerGrowthYears; ++year)
            EXPECT_LE(weak.growthType[year], 0);
    }
    // A veteran near the end has his decline in his schedule.
    bool sawDecline = false;
    // A single veteran may be too young to show a decline, so up to 50 are drawn and the loop
    // stops at the first one found.
    for (int i = 0; i < 50 && !sawDecline; ++i) {
        PlayerSimple veteran = generateRosterPlayer("RB", false, false);
        sawDecline = std::any_of(veteran.growthType.begin(), veteran.growthType.end(),
                                 [](Int v) { return v < 0; });
    }
    EXPECT_TRUE(sawDecline);
}

TEST_F(RosterGeneration, DraftSlots) {
    for (int i = 0; i < 100; ++i) {
        // For kickers and punters the slot depends on the rating: 80 always gives 224, while the
        // higher ratings below draw from ranges that end at 223.
        EXPECT_EQ(rosterDraftNum(2020, 80, "K"), 224);
        const Int star = rosterDraftNum(2020, 95, "P");
        EXPECT_GE(star, 180);
        EXPECT_LE(star, 223);
        const Int good = rosterDraftNum(2020, 85, "K");
        EXPECT_GE(good, 200);
        EXPECT_LE(good, 223);
        const Int any = rosterDraftNum(2026, 90, "QB");
        EXPECT_GE(any, 0);
        EXPECT_LE(any, 224);
    }
    // A rating above 72 + years in the league picks in the first two rounds or at random.
    std::set<Int> picks;
    // An entrant of 2026 has no years in the league, so 90 is above 72 + 0. The set is sorted, so
    // its ends are the lowest and highest pick. One must lie below 64 and the other beyond 63,
    // which shows that both ways of drawing occur.
    for (int i = 0; i < 300; ++i) picks.insert(rosterDraftNum(2026, 90, "QB"));
    EXPECT_TRUE(picks.count(224) || *picks.rbegin() > 63);
    EXPECT_LT(*picks.begin(), 64);
}

TEST_F(RosterGeneration, EveryGeneratedPlayerIsAValidForm) {
    std::vector<PlayerSimple> players;
    for (std::string_view position : positionList)
        for (bool rookie : {true, false})
            players.push_back(generateRosterPlayer(position, rookie, false));
    // Passing through text makes the check cover dumping and parsing as well as the two
    // conversions.
    Json document = Json::parse(encodePlayerSimpleArray(players).dump());
    EXPECT_EQ(decodePlayerSimpleArray(document), players);
}

}  // namespace
}  // namespace ostrel
