// Who takes part in a play.
#include <gtest/gtest.h>

#include <map>

#include "core/random.h"
#include "engine_support.h"

namespace ostrel {
namespace {

// Checks who is picked for a play, using a small engine whose player lines carry hand-set weights.
// The fixture gives the away side three receivers with running totals of 10, 30 and 60, and
// selectPlayParticipants is either called thousands of times to compare frequencies or once to
// check single roles. The pointers to the three lines are kept while further lines are added, so
// they rely on addLine's references staying valid.
class Participants : public ::testing::Test {
  protected:
    void SetUp() override {
        seedRandom(3);
        e.gameTeamNames = {"AWY", "HOM"};
        using G = GameStatTemp;
        first = &testing::addLine(e, "AWY", "WR", "First", {{&G::probShortRec, 10}});
        middle = &testing::addLine(e, "AWY", "WR", "Middle", {{&G::probShortRec, 30}});
        last = &testing::addLine(e, "AWY", "WR", "Last", {{&G::probShortRec, 60}});
        // The weight of 500 would swamp the other three if the defending side's lines entered the
        // draw.
        testing::addLine(e, "HOM", "WR", "Opponent", {{&G::probShortRec, 500}});
        e.curPlayType = PlayType::spass;
    }
    // How often each receiver is drawn in n plays.
    std::map<std::string, int> receivers(int n) {
        std::map<std::string, int> counts;
        for (int i = 0; i < n; ++i)
            counts[e.selectPlayParticipants()[Role::passRec]->playerName] += 1;
        return counts;
    }
    GameEngine e;
    GameStatTemp* first = nullptr;
    GameStatTemp* middle = nullptr;
    GameStatTemp* last = nullptr;
};

TEST_F(Participants, EachLineWinsByItsOwnShareOfTheCumulativeWeight) {
    auto counts = receivers(6000);
    // The weights are running totals, so Middle's share is 30 - 10 = 20 of 60 and Last's is 60 -
    // 30 = 30.
    EXPECT_NEAR(counts["First"] / 6000.0, 10.0 / 60, 0.02);
    EXPECT_NEAR(counts["Middle"] / 6000.0, 20.0 / 60, 0.02);
    EXPECT_NEAR(counts["Last"] / 6000.0, 30.0 / 60, 0.02);
    EXPECT_EQ(counts.count("Opponent"), 0u);
}

TEST_F(Participants, AnInjuredLineLeavesItsShareToTheNextOneUp) {
    middle->injured = true;
    auto counts = receivers(6000);
    EXPECT_NEAR(counts["First"] / 6000.0, 10.0 / 60, 0.02);
    // With Middle out, Last takes everything above 10, which is 50 of 60.
    EXPECT_NEAR(counts["Last"] / 6000.0, 50.0 / 60, 0.02);

    middle->injured = false;
    last->injured = true;
    counts = receivers(6000);
    // The highest total still eligible is now Middle's 30, so the draw runs over 30 instead of 60.
    EXPECT_NEAR(counts["First"] / 6000.0, 10.0 / 30, 0.02);
    EXPECT_NEAR(counts["Middle"] / 6000.0, 20.0 / 30, 0.02);
}

TEST_F(Participants, RolesWithoutCandidatesAreAbsent) {
    // The qualified name is needed because the fixture class hides the engine's Participants type
    // here.
    const ostrel::Participants roles = e.selectPlayParticipants();
    EXPECT_EQ(roles[Role::passPass], nullptr);  // no passer line
    EXPECT_EQ(roles[Role::passSack], nullptr);
    EXPECT_EQ(roles[Role::passInt], nullptr);
    EXPECT_NE(roles[Role::passRec], nullptr);
    e.passerLines = {first, nullptr};
    EXPECT_EQ(e.selectPlayParticipants()[Role::passPass], first);
}

TEST_F(Participants, TheReturnerHasTheHighestWeightTheEarliestAmongEquals) {
    using G = GameStatTemp;
    testing::addLine(e, "HOM", "RB", "Low", {{&G::probReturn, 25}});
    testing::addLine(e, "HOM", "WR", "EarlyForty", {{&G::probReturn, 40}});
    testing::addLine(e, "HOM", "WR", "LateForty", {{&G::probReturn, 40}});
    // The kicking side's 90 beats both forties, so this fails if the returner is taken from the
    // wrong team.
    testing::addLine(e, "AWY", "WR", "KickingSide", {{&G::probReturn, 90}});
    e.curPlayType = PlayType::kick;
    EXPECT_EQ(e.selectPlayParticipants()[Role::kickReturn]->playerName, "EarlyForty");
    e.curPlayType = PlayType::punt;
    EXPECT_EQ(e.selectPlayParticipants()[Role::kickReturn]->playerName, "EarlyForty");
}

TEST_F(Participants, ARunHasThePasserAndItsThreeRoles) {
    GameEngine game;
    testing::setUpHandMadeGame(game);
    game.curPlayType = PlayType::rush;
    const ostrel::Participants roles = game.selectPlayParticipants();
    EXPECT_EQ(roles[Role::passPass]->playerName, "AWY Passer");
    EXPECT_EQ(roles[Role::rushRun]->team, "AWY");
    EXPECT_EQ(roles[Role::rushTackle]->team, "HOM");
    EXPECT_EQ(roles[Role::rushBlock]->team, "AWY");
    EXPECT_EQ(roles[Role::passRec], nullptr);
}

}  // namespace
}  // namespace ostrel
