// Power rankings: ratings early, results from the play-offs on, and the previous places.
#include "season/power_rankings.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace ostrel {
namespace {

// Ranks the clubs of the league fixture by overall, offence and defence and checks the places
// written to their season records. Set-up makes ratings and results disagree about the overall
// order, so the club in first place shows which of them was used. Each test sets the current week,
// runs the computation and reads the rows back; previous places depend on how often it has run.
class PowerRankingsTest : public testing::LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        // Ratings: HBR strongest overall (fixture); on offence and defence the reverse order.
        store().write([&](WriteTx& tx) {
            for (TeamRating* r : tx.query<TeamRating>())
                tx.update(*r, [](TeamRating& t) { t.offense = t.defense = 100 - t.overall; });
        });
        // Results: SRR best by score, points for and fewest points against.
        Int i = 0;
        // The figures follow the stored order: the first club gets score 0, 100 points for and 500
        // against, and each later one is a step better in all three.
        for (const TeamNew& club : store().fetch<TeamNew>()) {
            changeRow(club.name, [&](SeasonRecord& r) {
                r.seasonScore = static_cast<double>(i);
                r.pointsFor = 100 + i;
                r.pointsAgainst = 500 - i;
            });
            ++i;
        }
    }
};

TEST_F(PowerRankingsTest, RatingsDecideEarlyAndResultsFromThePlayoffsOn) {
    struct Case {
        Int week;
        const char* firstOverall;
        const char* firstOffense;
        const char* firstDefense;
    };
    // Only the overall place tells the two methods apart. SRR leads offence and defence either
    // way, as the reversed ratings and the results both favour it.
    for (const Case& c : {Case{1, "HBR", "SRR", "SRR"}, Case{0, "HBR", "SRR", "SRR"},
                          Case{19, "SRR", "SRR", "SRR"}, Case{23, "SRR", "SRR", "SRR"}}) {
        gameState().curWeek = c.week;
        updatePowerRankings();
        EXPECT_EQ(row(c.firstOverall).ovrPower, 1) << c.week;
        EXPECT_EQ(row(c.firstOffense).offPower, 1) << c.week;
        EXPECT_EQ(row(c.firstDefense).defPower, 1) << c.week;
    }
    // At week 19 the worst by results is HBR.
    gameState().curWeek = 19;
    updatePowerRankings();
    EXPECT_EQ(row("HBR").ovrPower, 32);
}

TEST_F(PowerRankingsTest, PreviousPlacesMoveOnWithEveryComputation) {
    gameState().curWeek = 1;
    updatePowerRankings();
    // A first ranking shows no change.
    EXPECT_EQ(row("HBR").ovrPower, 1);
    EXPECT_EQ(row("HBR").prevOvrPower, 1);
    gameState().curWeek = 19;
    updatePowerRankings();
    EXPECT_EQ(row("HBR").ovrPower, 32);
    EXPECT_EQ(row("HBR").prevOvrPower, 1);
    // Run again in the same week with nothing changed: the previous place still moves from 1 to
    // 32, so it records the last computation and not the last week.
    updatePowerRankings();
    EXPECT_EQ(row("HBR").prevOvrPower, 32);
}

TEST_F(PowerRankingsTest, EqualRatingsAndResultsKeepTheClubsStoredOrder) {
    store().write([&](WriteTx& tx) {
        for (TeamRating* r : tx.query<TeamRating>())
            tx.update(*r, [](TeamRating& t) { t.overall = t.offense = t.defense = 70; });
    });
    for (const TeamNew& club : store().fetch<TeamNew>())
        changeRow(club.name, [](SeasonRecord& r) {
            r.seasonScore = 0.5;
            r.pointsFor = r.pointsAgainst = 200;
        });
    // Weeks on both sides of the switch are tried, since each way of ranking must keep the stored
    // order when all values are equal.
    for (Int week : {1, 10, 19}) {
        gameState().curWeek = week;
        updatePowerRankings();
        Int place = 1;
        for (const TeamNew& club : store().fetch<TeamNew>()) {
            EXPECT_EQ(row(club.name).ovrPower, place) << club.name << " week " << week;
            EXPECT_EQ(row(club.name).offPower, place) << club.name << " week " << week;
            EXPECT_EQ(row(club.name).defPower, place) << club.name << " week " << week;
            ++place;
        }
    }
}

}  // namespace
}  // namespace ostrel
