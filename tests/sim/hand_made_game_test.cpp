// Whole games between the hand-made clubs, stepped as the week-results screen steps them.
#include <gtest/gtest.h>

#include "core/random.h"
#include "engine_support.h"
#include "records/game_state.h"

namespace ostrel {
namespace {

// Plays one game from the opening kickoff; false when it does not end.
bool playToTheEnd(GameEngine& engine) {
    // The limit turns a game that never finishes into a failed test instead of a hang. The flag is
    // read before each step, so a finished game is not stepped again.
    for (int step = 0; step < 2000; ++step) {
        if (engine.gameOverFlag) return true;
        engine.playStep();
    }
    return false;
}

class HandMadeGames : public ::testing::Test {
  protected:
    void SetUp() override {
        // Game state is shared by the whole program, so each test starts from a reset one, set to
        // an ordinary week of the season.
        resetGameState();
        gameState().curSeasonLength = 18;
        gameState().curWeek = 5;
    }
};

TEST_F(HandMadeGames, GamesRunToTheirEndWithAConsistentLog) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeded before the engine is built, so that set-up draws repeat as well as those of the
        // plays.
        seedRandom(seed);
        GameEngine e;
        testing::setUpHandMadeGame(e);
        // Both indexes are set together to keep possession and opening club in step. Even seeds
        // open with club 0 and odd seeds with club 1.
        e.possessionIdx = e.openingKickoffIdx = static_cast<Int>(seed % 2);
        ASSERT_TRUE(playToTheEnd(e)) << "seed " << seed;

        EXPECT_EQ(e.quarterScores[4], e.gameScore);
        ASSERT_FALSE(e.gameLogRows.empty());
        EXPECT_EQ(e.gameLogRows.front().playType, "KICKOFF");
        for (std::size_t i = 0; i < e.gameLogRows.size(); ++i)
            EXPECT_EQ(e.gameLogRows[i].playNum, Int(i));
        EXPECT_EQ(e.playCounter, Int(e.gameLogRows.size()));
        int periodEnds = 0;
        for (const GameLogNew& row : e.gameLogRows) periodEnds += row.logType == "Time";
        // A game in the fifth period has four period ends behind it; one that stops in the fourth
        // has at least three.
        EXPECT_GE(periodEnds, e.curQuarter >= 5 ? 4 : 3) << "seed " << seed;
        EXPECT_LE(e.curQuarter, 5);
        const Int played = e.teamStat(TeamStat::TimePoss, 0) + e.teamStat(TeamStat::TimePoss, 1);
        EXPECT_GE(played, 3000);
        // Four quarters of 900 seconds, ten minutes of overtime and a minute of leeway.
        EXPECT_LE(played, 3600 + 600 + 60);
        EXPECT_GE(e.gameScore[0] + e.gameScore[1], 0);
        // Overtime may also end with time left, so the closing row is required just when the clock
        // has run out.
        if (e.curQuarter == 5 && e.quarterSecsLeft == 0) {
            EXPECT_EQ(e.gameLogRows.back().downPosition, "END OF GAME");
        }
    }
}

TEST_F(HandMadeGames, TheSameSeedPlaysTheSameGame) {
    auto play = [] {
        seedRandom(99);
        GameEngine e;
        testing::setUpHandMadeGame(e);
        playToTheEnd(e);
        std::string log;
        for (const GameLogNew& row : e.gameLogRows)
            log += row.timeOnClock + "|" + row.downPosition + "|" + row.playDetail + "|" +
                   row.playerStats + "\n";
        return log;
    };
    const std::string first = play();
    EXPECT_EQ(first, play());
    // Two empty logs would also be equal, so the text must be long enough to be a real game.
    EXPECT_GT(first.size(), 5000u);
}

}  // namespace
}  // namespace ostrel
