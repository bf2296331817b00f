// Yardage ranks, a club's place among rating rows and the names two lists share.
#include "league/team_queries.h"

#include <gtest/gtest.h>

#include "league/era_salaries.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "support/temp_store.h"
#include "tables/positions.h"
#include "tables/salaries.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

using TeamQueries = testing::StoreTest;
using Names = std::vector<std::string>;

// Stores season rows, clubs, players and a coach, then checks the ranks by yardage, the lookups in
// plain lists and the projected cap space. Ranks use the rows of the current season only, so that
// season is set first. The cap space compares the stored contracts with the roster the head
// coach's schemes ask for, and keeps money back for each position.
SeasonRecord seasonRow(const std::string& team, Int season, Int passFor, Int passAgainst) {
    SeasonRecord row;
    row.teamName = team;
    row.season = season;
    row.passYardsFor = passFor;
    row.passYardsAgainst = passAgainst;
    return row;
}

TEST_F(TeamQueries, YardageRanksOfTheCurrentSeason) {
    gameState().curSeason = 2027;
    store().write([&](WriteTx& tx) {
        tx.add(seasonRow("AAA", 2027, 0, 0));
        tx.add(seasonRow("BBB", 2027, 0, 0));
        tx.add(seasonRow("CCC", 2027, 0, 0));
        // With 9,999 yards this older row would push AAA off first place if seasons were mixed.
        tx.add(seasonRow("BBB", 2026, 9'999, 0));
    });
    // Before any game the ranks follow the order the rows were made in.
    for (auto rank : {passYardsForRank, rushYardsForRank, totalYardsForRank, passYardsAgainstRank,
                      rushYardsAgainstRank, totalYardsAgainstRank}) {
        EXPECT_EQ(rank("AAA"), 1);
        EXPECT_EQ(rank("CCC"), 3);
        // A club without a row in the season has rank 0, which no listed club can have.
        EXPECT_EQ(rank("XXX"), 0);
    }

    store().write([&](WriteTx& tx) {
        for (SeasonRecord* row : tx.query<SeasonRecord>(field(&SeasonRecord::season) == 2027)) {
            // AAA and CCC tie at 100 behind BBB's 300, so the ranks below show both the direction
            // and the handling of ties.
            const Int yards = row->teamName == "AAA" ? 100 : row->teamName == "BBB" ? 300 : 100;
            tx.update(*row, [&](SeasonRecord& r) {
                r.passYardsFor = yards;
                r.passYardsAgainst = yards;
            });
        }
    });
    EXPECT_EQ(passYardsForRank("BBB"), 1);
    EXPECT_EQ(passYardsForRank("AAA"), 2);
    EXPECT_EQ(passYardsForRank("CCC"), 3);
    // Yards allowed rank the other way round, fewest first. In both directions the tied clubs keep
    // the order of their rows, AAA before CCC.
    EXPECT_EQ(passYardsAgainstRank("AAA"), 1);
    EXPECT_EQ(passYardsAgainstRank("CCC"), 2);
    EXPECT_EQ(passYardsAgainstRank("BBB"), 3);
}

TEST_F(TeamQueries, TeamRatingIndexAndSharedNames) {
    std::vector<TeamRating> rows(3);
    rows[0].teamName = "AAA";
    rows[1].teamName = "BBB";
    rows[2].teamName = "BBB";
    EXPECT_EQ(teamRatingIndex(rows, "AAA"), 0);
    // Of two rows with the same name the first one counts.
    EXPECT_EQ(teamRatingIndex(rows, "BBB"), 1);
    EXPECT_EQ(teamRatingIndex(rows, "CCC"), std::nullopt);

    // The result follows the order of the first list, not the second, and keeps its repeats.
    EXPECT_EQ(namesAlsoIn({"A", "B", "C"}, {"C", "A"}), (Names{"A", "C"}));
    EXPECT_EQ(namesAlsoIn({"A", "B", "A"}, {"A"}), (Names{"A", "A"}));
    EXPECT_EQ(namesAlsoIn({"A", "B"}, {}), Names{});
}

TEST_F(TeamQueries, ProjectedCapSpaceReservesMoneyForEveryPosition) {
    applySalaryCapEra(2026);
    TeamNew club;
    club.name = "SV";
    club.capCarry = 2'000'000;
    club.deadCap = 9'000'000;  // not counted here
    StaffNew coach;
    coach.team = "SV";
    coach.role = "Head Coach";
    // These two styles must match the ones used in the loop below, or the roster would no longer
    // be exactly full.
    coach.offStyle = "Air Raid";
    coach.defStyle = "3-4 Zone";
    // A roster exactly as large as the coach's schemes want, each costing 1,500,000 this year.
    Int contracts = 0;
    store().write([&](WriteTx& tx) {
        tx.add(club);
        tx.add(coach);
        for (std::string_view position : positionList) {
            const bool offence = std::find(offPositionList.begin(), offPositionList.end(),
                                           position) != offPositionList.end();
            const bool defence = std::find(defPositionList.begin(), defPositionList.end(),
                                           position) != defPositionList.end();
            // A position in neither the offence nor the defence list takes its count from the
            // Special style, whatever the coach plays.
            const std::string_view style = offence ? "Air Raid" : defence ? "3-4 Zone" : "Special";
            for (Int i = 0; i < rosterCountsByStyle(style, position); ++i) {
                PlayerNew player;
                player.team = "SV";
                player.position = std::string(position);
                player.length = 2;
                player.salary = {1'000'000, 1'000'000};
                // This year costs 1,000,000 of salary plus 500,000 of guarantee, the 1,500,000
                // added to the total below.
                player.guarantee = {500'000, 500'000};
                tx.add(player);
                contracts += 1'500'000;
            }
        }
        PlayerNew expired;  // no contract: neither cost nor a filled place
        expired.team = "SV";
        expired.position = "QB";
        expired.salary = {50'000'000};
        tx.add(expired);
    });
    const Int cap = gameState().salaryCapAmount;
    // A full roster still keeps 1,000,000 for each of the 15 positions.
    EXPECT_EQ(projectedCapSpace(club), cap + 2'000'000 - contracts - 15 * 1'000'000);

    // Without its kicker the club must also find one at the going rate.
    store().write(
        [&](WriteTx& tx) { tx.removeAll<PlayerNew>(field(&PlayerNew::position) == "K"); });
    // One contract of 1,500,000 falls away, and the kicker's reserve of 1,000,000 gives way to the
    // allowance for the position, so 14 plain reserves remain. This relies on the roster holding a
    // single kicker.
    EXPECT_EQ(projectedCapSpace(club),
              cap + 2'000'000 - (contracts - 1'500'000) - 14 * 1'000'000 - positionAllowance("K"));
}

}  // namespace
}  // namespace ostrel
