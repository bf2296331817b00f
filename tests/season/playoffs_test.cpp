// The playoff rounds: pairings by seed, the better seed at home, each round built once.
#include "season/playoffs.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace ostrel {
namespace {

// Each test builds a round from seeded season rows, plays it with win() and builds the next one
// from the results. Every create call is made twice where a resumed step has to leave the round
// unchanged.
class PlayoffsTest : public testing::LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        // Seeds run against the club order, so only sorting by seed can pair them right.
        for (int c = 0; c < 2; ++c)
            for (Int i = 0; i < 16; ++i)
                changeRow(std::string(conferenceTeams[c][i]), [&](SeasonRecord& r) {
                    // The first club of each conference gets seed 16 and the last gets seed 1.
                    // Status 2 puts seed 1 a step ahead of seeds 2 to 7, which have 1, and seeds 8
                    // to 16 stay out with 0.
                    r.seeding = 16 - i;
                    r.playoffStatus = r.seeding == 1 ? 2 : r.seeding <= 7 ? 1 : 0;
                });
    }
    // The club of a conference ("A" or "N") with a seed.
    static std::string seed(const std::string& conf, Int seeding) {
        return std::string(
            conferenceTeams[conf == "A" ? 0 : 1][static_cast<std::size_t>(16 - seeding)]);
    }
    // Games come back in store order, and the tests pick them by index, so the order in which a
    // round adds its games matters too.
    static std::vector<GameNew> week(Int w) {
        return store().fetch<GameNew>(field(&GameNew::season) == 2026 &&
                                      field(&GameNew::week) == w);
    }
    static void expectGame(const GameNew& g, const std::string& conf, Int awaySeed, Int homeSeed) {
        const std::string letter = conf == "Bowl" ? "A" : conf;
        EXPECT_EQ(g.playoffConf, conf);
        EXPECT_EQ(g.teamAway, seed(letter, awaySeed))
            << conf << " " << awaySeed << " at " << homeSeed;
        EXPECT_EQ(g.teamHome, seed(letter, homeSeed))
            << conf << " " << awaySeed << " at " << homeSeed;
        EXPECT_FALSE(g.complete);
    }
    // Stores the result of the game between two seeds, the first one winning.
    static void win(const std::string& conf, Int winner, Int loser) {
        store().write([&](WriteTx& tx) {
            for (GameNew* g : tx.query<GameNew>(field(&GameNew::season) == 2026 &&
                                                field(&GameNew::complete) == false &&
                                                field(&GameNew::playoffConf) != "")) {
                const std::string w = seed(conf, winner), l = seed(conf, loser);
                if (g->teamAway == w && g->teamHome == l) play(tx, *g, 24, 10);
                if (g->teamHome == w && g->teamAway == l) play(tx, *g, 10, 24);
            }
        });
    }
};

TEST_F(PlayoffsTest, WildcardPairsSevenAtTwoSixAtThreeFiveAtFour) {
    createWildcardRound();
    createWildcardRound();  // a resumed step adds nothing
    auto games = week(19);
    ASSERT_EQ(games.size(), 6u);
    for (std::size_t c = 0; c < 2; ++c) {
        const std::string conf = c == 0 ? "A" : "N";
        expectGame(games[c * 3], conf, 7, 2);
        expectGame(games[c * 3 + 1], conf, 6, 3);
        expectGame(games[c * 3 + 2], conf, 5, 4);
        // Seed 1 must not appear in this round, since it waits for the divisional one.
        for (const GameNew& g : games)
            EXPECT_TRUE(g.teamAway != seed(conf, 1) && g.teamHome != seed(conf, 1));
    }
}

TEST_F(PlayoffsTest, TheBestSeedLeftMeetsTheWorstInTheDivisionalRound) {
    createWildcardRound();
    // Seeds 7, 3 and 4 go through and join seed 1. The best meets the worst, so 7 plays at 1 and 4
    // plays at 3.
    for (const std::string conf : {"A", "N"}) {
        win(conf, 7, 2);
        win(conf, 3, 6);
        win(conf, 4, 5);
    }
    createDivisionalRound();
    createDivisionalRound();
    auto games = week(20);
    ASSERT_EQ(games.size(), 4u);
    expectGame(games[0], "A", 7, 1);
    expectGame(games[1], "A", 4, 3);
    expectGame(games[2], "N", 7, 1);
    expectGame(games[3], "N", 4, 3);

    for (const std::string conf : {"A", "N"}) {
        // With seed 1 beaten, seed 3 is the best one left and becomes the home side against 7.
        win(conf, 7, 1);
        win(conf, 3, 4);
    }
    createConferenceRound();
    createConferenceRound();
    games = week(21);
    ASSERT_EQ(games.size(), 2u);
    expectGame(games[0], "A", 7, 3);
    expectGame(games[1], "N", 7, 3);
}

TEST_F(PlayoffsTest, TheFinalIsPlayedAtTheBetterConferenceSeed) {
    // Status 4 marks the winner of a conference, so setting it by hand spares the test the earlier
    // rounds. Seed 1 comes from N, which shows that the home side follows the seed and not the
    // order of the conferences.
    changeRow(seed("A", 3), [](SeasonRecord& r) { r.playoffStatus = 4; });
    changeRow(seed("N", 1), [](SeasonRecord& r) { r.playoffStatus = 4; });
    createChampsBowlGame();
    createChampsBowlGame();
    auto games = week(22);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].playoffConf, "Bowl");
    EXPECT_EQ(games[0].teamHome, seed("N", 1));
    EXPECT_EQ(games[0].teamAway, seed("A", 3));
}

TEST_F(PlayoffsTest, PlayoffWeeksFollowTheStoredSeasonLengthBeforeItIsLoaded) {
    // A length of 0 stands for a state not yet loaded. The round must take 18 from the stored
    // details and land in week 19; counting from 0 would put it in week 1.
    gameState().curSeasonLength = 0;
    store().write(
        [](WriteTx& tx) { updateGameDetails(tx, [](GameDetails& d) { d.seasonLength = 18; }); });
    createWildcardRound();
    EXPECT_EQ(week(19).size(), 6u);
}

}  // namespace
}  // namespace ostrel
