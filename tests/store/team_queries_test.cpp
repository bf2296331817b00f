// Yardage ranks, a club's place among rating rows and the names two lists share.
#include "store/team_queries.h"

#include <gtest/gtest.h>

#include "store/game_state.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using TeamQueries = testing::StoreTest;
using Names = std::vector<std::string>;

// Sets only the passing yards; all other yardage fields keep the record's defaults, so rows built
// with zeros tie with each other.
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
        // An earlier season with a huge total: if it were counted, BBB would lead in passing yards
        // and push AAA off rank 1.
        tx.add(seasonRow("BBB", 2026, 9'999, 0));
    });
    // Before any game the ranks follow the order the rows were made in.
    for (auto rank : {passYardsForRank, rushYardsForRank, totalYardsForRank, passYardsAgainstRank,
                      rushYardsAgainstRank, totalYardsAgainstRank}) {
        EXPECT_EQ(rank("AAA"), 1);
        EXPECT_EQ(rank("CCC"), 3);
        // Ranks start at 1, which leaves 0 to mean that the team has no row.
        EXPECT_EQ(rank("XXX"), 0);
    }

    store().write([&](WriteTx& tx) {
        for (SeasonRecord* row : tx.query<SeasonRecord>(field(&SeasonRecord::season) == 2027)) {
            // AAA and CCC tie on 100 on purpose, so that the ranks below also check how ties are
            // broken.
            const Int yards = row->teamName == "AAA" ? 100 : row->teamName == "BBB" ? 300 : 100;
            tx.update(*row, [&](SeasonRecord& r) {
                r.passYardsFor = yards;
                r.passYardsAgainst = yards;
            });
        }
    });
    // Most yards gained ranks first: BBB's 300 leads, then the tied teams in the order their rows
    // were made.
    EXPECT_EQ(passYardsForRank("BBB"), 1);
    EXPECT_EQ(passYardsForRank("AAA"), 2);
    EXPECT_EQ(passYardsForRank("CCC"), 3);
    // Yards allowed rank the other way, fewest first, yet the tie still puts AAA before CCC.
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
    // With duplicate names the first match wins.
    EXPECT_EQ(teamRatingIndex(rows, "BBB"), 1);
    // Index 0 is a real place here, so a missing team gives no value instead.
    EXPECT_EQ(teamRatingIndex(rows, "CCC"), std::nullopt);

    // The result follows the first list's order, not the second's.
    EXPECT_EQ(namesAlsoIn({"A", "B", "C"}, {"C", "A"}), (Names{"A", "C"}));
    // Repeats in the first list are kept, even though the second names "A" once.
    EXPECT_EQ(namesAlsoIn({"A", "B", "A"}, {"A"}), (Names{"A", "A"}));
    EXPECT_EQ(namesAlsoIn({"A", "B"}, {}), Names{});
}

}  // namespace
}  // namespace ostrel
