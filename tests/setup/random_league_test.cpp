// The random league in memory: its clubs, staff pool and players, the clubs' squads at their
// players' expected terms, the progress it reports, and a stop.
#include "setup/random_league.h"

#include <gtest/gtest.h>

#include <map>

#include "core/random.h"
#include "players/roster_generation.h"
#include "setup_fixture.h"
#include "tables/league_layout.h"
#include "tables/staff.h"

namespace ostrel::testing {
namespace {

using RandomLeagueTest = SetupTest;

TEST_F(RandomLeagueTest, ALeagueOfThirtyTwoFullSquadsAndItsFreeAgents) {
    const SetupRosters league = generateRandomLeague();
    // Generating ends at 26396 in stage 3; a finished default league build, which also stores
    // everything, ends at 28396 in stage 4.
    EXPECT_FLOAT_EQ(setupProgress().progress.load(), 26396);
    EXPECT_EQ(setupProgress().stage.load(), 3);

    ASSERT_EQ(league.teams.size(), 32u);
    for (std::size_t i = 0; i < league.teams.size(); ++i) {
        EXPECT_EQ(league.teams[i].name, teamNameList[i]);
        // Whole-number division puts four clubs in each division: 0 to 3 in the first, 28 to 31 in
        // the eighth. The list of club names therefore has to be ordered by division.
        EXPECT_EQ(league.teams[i].division, divisionNames[i / 4]);
        EXPECT_EQ(league.teams[i].color, teamColors(teamNameList[i]));
    }

    std::map<std::string, int> roles;
    for (const StaffSimple& s : league.staff) {
        ++roles[s.role];
        // Staff are only a pool at this point; they get their clubs when the league is committed.
        EXPECT_EQ(s.teamID, "Unallocated");
    }
    EXPECT_EQ(roles.size(), staffRoleList.size());
    for (const auto& [role, count] : roles) EXPECT_EQ(count, 48) << role;

    // 32 squads of 53 make 1696, and 448 free agents bring that to 2144.
    ASSERT_EQ(league.players.size(), 2144u);
    std::map<std::string, int> squads;
    for (const PlayerSimple& p : league.players) {
        ++squads[p.teamID];
        if (p.teamID == "Free Agent") {
            EXPECT_EQ(p.length + p.salary + p.guarantee, 0);
        } else {
            // A squad player signs for exactly the terms he expects, while a free agent has no
            // contract at all.
            EXPECT_EQ(p.length, p.eLength);
            EXPECT_EQ(p.salary, p.eSalary);
            EXPECT_EQ(p.guarantee, p.eGuarantee);
        }
    }
    EXPECT_EQ(squads["Free Agent"], 448);
    for (std::string_view code : teamNameList) EXPECT_EQ(squads[std::string(code)], 53) << code;
    // The clubs and "Free Agent" account for all 33 keys, so no player has any other team value.
    EXPECT_EQ(squads.size(), 33u);
    // The list comes best rating first; equal ratings may stand side by side.
    for (std::size_t i = 1; i < league.players.size(); ++i)
        EXPECT_GE(league.players[i - 1].rating, league.players[i].rating);
}

TEST_F(RandomLeagueTest, AClubStartsWithFirstYearPlayersAndTakesWhatItCanAfford) {
    // Eight players, one of each kind per entry, so half of them are in their first year.
    std::vector<PlayerSimple> players;
    for (std::string_view position : {"QB", "QB", "K", "CB"})
        for (bool rookie : {false, true})
            players.push_back(generateRosterPlayer(position, rookie, false));
    // The result is a position in the list, not a player, and is empty when nobody can be taken.
    const std::optional<std::size_t> first = pickPlayerForTeam("HBR", players);
    ASSERT_TRUE(first);
    // Only the draft season is checked; which of the first-year players is chosen stays open.
    EXPECT_EQ(players[*first].draftSeason, 2026);

    // With nobody free it takes nobody.
    for (PlayerSimple& p : players) p.teamID = "KPT";
    EXPECT_FALSE(pickPlayerForTeam("HBR", players));
}

TEST_F(RandomLeagueTest, AStopLeavesNoPlayersAndNoProgress) {
    // Set before generating, so the clubs are still made but no player is handed back.
    setSetupStopped(true);
    const SetupRosters league = generateRandomLeague();
    EXPECT_TRUE(league.players.empty());
    EXPECT_EQ(league.teams.size(), 32u);
    // Called directly as well: the allocation heeds the stop itself and returns nothing, even
    // though it was given a player.
    EXPECT_TRUE(
        allocateSetupPlayers(league.teams, {generateRosterPlayer("QB", true, false)}).empty());
    EXPECT_FLOAT_EQ(setupProgress().progress.load(), 0);
}

}  // namespace
}  // namespace ostrel::testing
