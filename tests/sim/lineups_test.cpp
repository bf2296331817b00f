// Lineups: who takes part, the cumulative weights by depth order and scheme, and the passers.
#include <gtest/gtest.h>

#include "records/game_state.h"
#include "store/store.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

// Builds small clubs of a few players each, prepares an engine and reads the weights on the
// players' lines. A weight decides how often a player is picked, and a player outside his
// position's rotation has no line at all, so lookups by player give null for him. Depth order,
// head coach schemes and skill sheets all feed the weights and must be in the store before
// prepare. The expected numbers are worked by hand, with each division cut to a whole number.
class Lineups : public testing::GameFixture {
  protected:
    GameStatTemp* lineOf(GameEngine& e, const PlayerNew& player) {
        return e.gameLineOfPlayer(player.iden);
    }
    // A computer club's quarterbacks, the better one second in the store.
    void addQuarterbacks(const std::string& club) {
        backup = addPlayer(club, "QB", 70);
        starter = addPlayer(club, "QB", 85, [](PlayerNew&, Skill& s) { s.QBmanager = 85; });
    }
    PlayerNew backup, starter;
};

TEST_F(Lineups, TheStarterHasTheWorkedWeightsAndTheBackupNoLine) {
    addQuarterbacks("HHH");
    const PlayerNew receiver = addPlayer("HHH", "WR", 70, [](PlayerNew&, Skill& s) {
        s.WRposs = 80;  // "SRec" 40
        s.RBreceiving = s.TEreceiving = 0;
    });
    GameEngine e;
    prepare(e);
    ASSERT_NE(lineOf(e, starter), nullptr);
    // The division comes before the multiplication: 614125 / 1000 is cut to 614, which gives 6140
    // and not 6141.
    EXPECT_EQ(lineOf(e, starter)->probPass, 6140);  // 85^3 / 1000 x 10
    EXPECT_EQ(lineOf(e, backup), nullptr);          // a rotation of one quarterback
    // 40^2.5 / 100 is cut to 101, and 404 is four times that.
    EXPECT_EQ(lineOf(e, receiver)->probVShortRec, 404);
    EXPECT_EQ(e.passerLines[1], lineOf(e, starter));
    EXPECT_EQ(lineOf(e, starter)->team, "HHH");
    EXPECT_EQ(lineOf(e, starter)->oppo, "AAA");
    EXPECT_EQ(lineOf(e, starter)->playerName, "QB HHH1");
}

TEST_F(Lineups, TheUsersDepthChartChoosesHisStarter) {
    // In the user's club the higher depth order starts, so 2 goes ahead of 1 although the other is
    // rated 20 points better.
    const PlayerNew chosen =
        addPlayer("AAA", "QB", 70, [](PlayerNew& p, Skill&) { p.posOrder = 2; });
    const PlayerNew better =
        addPlayer("AAA", "QB", 90, [](PlayerNew& p, Skill&) { p.posOrder = 1; });
    GameEngine e;
    prepare(e);
    EXPECT_EQ(e.passerLines[0], lineOf(e, chosen));
    EXPECT_EQ(lineOf(e, better), nullptr);
}

TEST_F(Lineups, AnInjuredStarterIsReplacedAndKeepsHisFigures) {
    addQuarterbacks("HHH");
    GameEngine e;
    prepare(e);
    // This pointer is used again after the rebuild has added the backup's line, so building
    // lineups must not move existing lines in memory.
    GameStatTemp* first = lineOf(e, starter);
    first->passYd = 120;
    first->injured = true;
    e.buildGameLineups();
    ASSERT_NE(lineOf(e, backup), nullptr);
    EXPECT_EQ(e.passerLines[1], lineOf(e, backup));
    EXPECT_EQ(first->passYd, 120);
    // His weights go to zero while his yards stay: he cannot be picked or hurt again, but his
    // figures still belong to the game.
    EXPECT_EQ(first->probPass, 0);
    EXPECT_EQ(first->probInjury, 0);
}

TEST_F(Lineups, WithoutAQuarterbackAnotherPlayerThrows) {
    const PlayerNew back = addPlayer("HHH", "RB", 70);
    addPlayer("HHH", "K", 70);
    GameEngine e;
    prepare(e);
    GameStatTemp* passer = e.passerLines[1];
    ASSERT_EQ(passer, lineOf(e, back));
    // He is turned into a quarterback for this game and keeps none of his running or receiving
    // weights, so he cannot be picked for his old role as well.
    EXPECT_EQ(passer->playerPos, "QB");
    EXPECT_EQ(passer->probPass, 100);
    EXPECT_EQ(passer->probRush + passer->probVShortRec + passer->probShortRec + passer->probDeepRec,
              0);
    EXPECT_EQ(passer->ballSecurity, 0);
    EXPECT_EQ(passer->qbIntRating, 0);
}

TEST_F(Lineups, AClubWithNobodyToThrowHasABlankPasser) {
    addPlayer("HHH", "K", 70);
    addPlayer("HHH", "P", 70);
    GameEngine e;
    GameStatTemp stale;
    // Left pointing at a line that is not the engine's, so prepare must clear both. The away club
    // has no players at all and the home club just its kickers.
    e.passerLines = {&stale, &stale};
    prepare(e);
    EXPECT_EQ(e.passerLines[1], nullptr);
    EXPECT_EQ(e.passerLines[0], nullptr);
}

TEST_F(Lineups, RunAndSackWeightsFollowTheSchemes) {
    addStaff("HHH", "Head Coach", 70, [](StaffNew& s, StaffSkill&) {
        s.offStyle = "Option";
        s.defStyle = "3-4 Man";
    });
    const PlayerNew qb = addPlayer("HHH", "QB", 70, [](PlayerNew&, Skill& s) {
        s.RBpower = 30;  // "Rush" 60 - 40 = 20 for the unit; 20^2.5 / 100 = 17
        s.QBmobile = 30;
        s.WRdeep = 0;
    });
    const PlayerNew end =
        addPlayer("HHH", "DE", 70, [](PlayerNew&, Skill& s) { s.Dpass = 60; });  // "Sack" 20
    // Same rating as the end, so the difference between the two comes from the scheme's weight for
    // the position.
    const PlayerNew outside =
        addPlayer("HHH", "OLB", 70, [](PlayerNew&, Skill& s) { s.Dpass = 60; });
    GameEngine e;
    prepare(e);
    // 20^2.5 / 100 is 17.9, cut to 17 before the scheme's 14 is applied, so the weight is 238 and
    // not 250.
    EXPECT_EQ(lineOf(e, qb)->probRush, 17 * 14);
    EXPECT_EQ(lineOf(e, end)->probSack, 17 * 7);
    // The end takes 119 and this total is 289, so the linebacker's own share is 170.
    EXPECT_EQ(lineOf(e, outside)->probSack, 17 * 7 + 17 * 10);  // cumulative after the end
}

TEST_F(Lineups, APlayerOutOfPositionFillsThatRotationWithPlainRatings) {
    const PlayerNew safety = addPlayer("HHH", "S", 80, [](PlayerNew& p, Skill& s) {
        p.position = "CB";
        // High values that must not reach the line, since a player out of position gets the plain
        // figures checked below.
        s.Kleg = s.Kfg = s.ballSecurity = 99;
    });
    for (Int rating : {79, 78, 77}) addPlayer("HHH", "CB", rating);
    // The three places go to the 80, 79 and 78, which leaves this one without a line.
    const PlayerNew fourth = addPlayer("HHH", "CB", 76);
    GameEngine e;
    prepare(e);  // "3-4 Man" by default: three corners rotate
    GameStatTemp* line = lineOf(e, safety);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->playerPos, "S");
    EXPECT_EQ(line->kickPower, 40);
    EXPECT_EQ(line->kickAccuracy, 40);
    EXPECT_EQ(line->ballSecurity, 0);
    EXPECT_EQ(lineOf(e, fourth), nullptr);
}

TEST_F(Lineups, ReturnersAreWeightedByTheirReturnRating) {
    const PlayerNew slow = addPlayer("HHH", "RB", 70, [](PlayerNew&, Skill& s) { s.STret = 40; });
    const PlayerNew fast = addPlayer("HHH", "WR", 70, [](PlayerNew&, Skill& s) {
        s.STret = 99;  // h = 396 - 140 - 120 = 136; 136^4 / 100000 = 3421
    });
    const PlayerNew tight = addPlayer("HHH", "TE", 70, [](PlayerNew&, Skill& s) { s.STret = 0; });
    GameEngine e;
    prepare(e);
    // By the same sum 4 x 40 - 140 - 120 is -100. Its fourth power would be positive and give
    // 1000, so a negative value has to be raised to 1 first, and times 10 that makes 10.
    EXPECT_EQ(lineOf(e, slow)->probReturn, 10);
    EXPECT_EQ(lineOf(e, fast)->probReturn, 3421 * 10);
    // Also raised to 1, but a tight end's weight is not multiplied by 10 as those of the back and
    // the receiver are.
    EXPECT_EQ(lineOf(e, tight)->probReturn, 1);
}

}  // namespace
}  // namespace ostrel
