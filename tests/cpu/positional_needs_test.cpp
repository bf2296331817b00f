#include "cpu/positional_needs.h"

#include <gtest/gtest.h>

#include "draft_fixture.h"
#include "tables/positions.h"

namespace ostrel::testing {
namespace {

using PositionalNeedsTest = DraftTest;

// One squad read under three pairs of schemes. Needs, (99 - depth average) x value weight:
//                     Smashmouth/4-2 Man   Air Raid/3-4 Zone   no coach (West Coast/Hybrid Man)
// RB 90 90              n3: 85 -> 238        n2: 92 -> 119        n2: 119
// WR 90 90 90 90        n4: 94 -> 95         n5: 91 -> 152        n5: 152
// TE 95 (a WR there)    n2: 76 -> 391        391                  391
// DT 80 80              n3: 76 -> 437        n2: 82 -> 323        n3: 437
// OLB 80 80             n2: 82 -> 340        n3: 76 -> 460        n3: 460
// Nobody at QB or C (a depth of 1) averages 40: 59 x w, 1475 and 1062. Nobody at a depth of 2
// to 5 averages 41, the divisors being smaller than the sums of the weights: OT and DE 1160,
// OG, MLB, CB and S 1044. A QB of 99 without a contract counts for nothing. The smallest need
// is left out.
TEST_F(PositionalNeedsTest, RanksTheContractedDepthUnderTheHeadCoachsSchemes) {
    struct Case {
        std::string off, def;
        std::vector<std::string> ranked;
    };
    const Case cases[] = {
        {"Smashmouth",
         "4-2 Man",
         {"QB", "OT", "DE", "C", "OG", "MLB", "CB", "S", "DT", "TE", "OLB", "RB"}},
        {"Air Raid",
         "3-4 Zone",
         {"QB", "OT", "DE", "C", "OG", "MLB", "CB", "S", "OLB", "TE", "DT", "WR"}},
        {"", "", {"QB", "OT", "DE", "C", "OG", "MLB", "CB", "S", "OLB", "DT", "TE", "WR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off + " " + c.def);
        store().deleteAll();
        const TeamNew club = addClub("NH", c.off, c.def);
        for (const auto& [position, rating, count] :
             {std::tuple{"RB", 90, 2}, {"WR", 90, 4}, {"DT", 80, 2}, {"OLB", 80, 2}})
            for (int i = 0; i < count; ++i) addPlayer("NH", position, rating);
        addPlayer("NH", "TE", 95, [](PlayerNew& p) { p.basePosition = "WR"; });
        addPlayer("NH", "QB", 99, [](PlayerNew& p) { p.length = 0; });
        addPlayer("KPT", "QB", 99);
        EXPECT_EQ(rankTeamNeeds(club), c.ranked);
    }
}

// The divisors are smaller than the sums of the weights, so a full position can average above
// 99 and its need turn negative: it still takes part, ranked last.
TEST_F(PositionalNeedsTest, AnOverfullPositionHasANegativeNeed) {
    const TeamNew club = addClub("NH", "West Coast", "4-3 Man");
    for (const std::string position :
         {"QB", "RB", "WR", "TE", "OG", "C", "DT", "DE", "OLB", "MLB", "CB", "S"})
        for (int i = 0; i < 5; ++i) addPlayer("NH", position, 95);
    addPlayer("NH", "OT", 99);
    addPlayer("NH", "OT", 99);
    const auto ranked = rankTeamNeeds(club);
    ASSERT_EQ(ranked.size(), 12u);
    EXPECT_EQ(std::count(ranked.begin(), ranked.end(), "OT"), 0);
}

// The draft variant, per position: the rotation depth of the club's contracted players by
// draft value, weights 100 100 50 30 20 over their running sums, empty slots 40.
TEST_F(PositionalNeedsTest, DraftStarterValuesCountThisSeasonsDraftees) {
    struct Case {
        const char* what;
        Int draftSeason;  // of a QB valued 60 with a league draft score of 1,500 (81.8 scaled)
        Int expectedQB;
    };
    const Case cases[] = {
        // Ahead of the veteran of 75 and counted at his scaled score.
        {"drafted this season", season, 81},
        // Still sorted ahead by draft value, but counted at his value rating.
        {"drafted last season", season - 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().deleteAll();
        const TeamNew club = addClub("NH", "West Coast", "4-3 Man");
        addPlayer("NH", "QB", 75);
        addPlayer("NH", "QB", 60, [&](PlayerNew& p) {
            p.draftSeason = c.draftSeason;
            p.leagueDraftScore = 1500;
        });
        addPlayer("NH", "WR", 80);
        addPlayer("NH", "WR", 80);
        addPlayer("NH", "WR", 99, [](PlayerNew& p) { p.length = 0; });
        calcDraftStarterValues(club);
        EXPECT_EQ(draftPosCount()["QB"], c.expectedQB);
        // Five WR slots under "West Coast": (80 x 200 + 40 x 100) / 300.
        EXPECT_EQ(draftPosCount()["WR"], 66);
        EXPECT_EQ(draftPosCount()["K"], 40);
        EXPECT_EQ(draftPosCount().size(), positionList.size());
    }
}

}  // namespace
}  // namespace ostrel::testing
