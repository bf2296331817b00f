// The final: the champion and the final's most valuable player from the winner's conference,
// and the review request, asked only of a champion after the save's first season and no more
// once put off three times or declined.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "league/season_label.h"
#include "records/game.h"
#include "season/players_of_week.h"
#include "season/post_game.h"
#include "season_end_fixture.h"
#include "sim/game_engine.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/seasonend/awards_vc.h"
#include "ui/seasonend/champs_bowl_final_vc.h"
#include "ui/shell/home_vc.h"

namespace ostrel::testing {
namespace {

// Plays one real final in SetUp, so that player statistics exist for the week, and then lets each
// test rewrite only the score through finish(). The screen reads the champion from that score, so
// a test sets it first and opens the screen afterwards. The user is the away side, which makes the
// first argument of finish() his points. The tests also change the shared game state and the
// stored review count, and set both again wherever a case depends on them.
class ChampsBowlFinal : public SeasonEndTest {
  protected:
    // The user's club plays the final against the first club of the other conference.
    void SetUp() override {
        SeasonEndTest::SetUp();
        const GameState& gs = gameState();
        // The first letter of a division stands for its conference. The search compares with the
        // first club in the list, so the user's club must be in that club's conference for the two
        // finalists to come from different sides.
        for (const TeamNew& club : clubs)
            if (club.division.front() != clubs.front().division.front()) {
                opponent = club.name;
                break;
            }
        GameNew final;
        final.season = gs.curSeason;
        final.week = gs.curSeasonLength + 4;
        final.teamAway = user;
        final.teamHome = opponent;
        final.playoffConf = std::string(bowlConf);
        // The game is stored before it is played, and its iden is kept so that finish() can find
        // the same record later.
        store().write([&](WriteTx& tx) { tx.add(final); });
        GameEngine engine;
        storeGameResult(engine.playGame(GameSetup::of(final)));
        finalIden = final.iden;
    }
    void finish(Int away, Int home) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<GameNew>(finalIden), [&](GameNew& g) {
                g.aPoints = away;
                g.hPoints = home;
            });
        });
    }
    std::string text(ChampsBowlFinalVC& s, const char* name) { return s.outlet<Label>(name)->text; }

    std::string opponent;
    std::string finalIden;
};

TEST_F(ChampsBowlFinal, TheChampionAndTheMostValuablePlayerOfHisSide) {
    GameState& gs = gameState();
    // Picked once for both rounds: finish() changes the points and not the players' statistics, so
    // the best of each side stay the same whoever wins.
    const PlayersOfWeek best = pickPlayersOfWeek(gs.curWeek, gs.curSeason);
    // Both picks must hold a player, since each side wins once in the loop; the age serves as the
    // sign of a filled pick.
    ASSERT_GE(best[overallA].age, 1);
    ASSERT_GE(best[overallN].age, 1);
    for (const std::string& champion : {user, opponent}) {
        finish(champion == user ? 30 : 10, champion == user ? 10 : 30);
        auto& s = open<ChampsBowlFinalVC>();
        EXPECT_EQ(text(s, "yearChamps"), sznYearLabel(gs.curSeason) + " WORLD CHAMPIONS");
        EXPECT_EQ(text(s, "champsName"), champion);
        // The champion's side decides which of the two picks is shown, so a better performance by
        // the loser's man doesn't count.
        const PlayerNew& mvp = best[overallA].team == champion ? best[overallA] : best[overallN];
        EXPECT_EQ(mvp.team, champion);
        // The 3 covers the space, dash and space after the position: for "QB" the first five
        // characters must be "QB - ".
        EXPECT_EQ(text(s, "plyrChampsMVPName").substr(0, mvp.position.size() + 3),
                  mvp.position + " - ");
        EXPECT_NE(text(s, "plyrChampsMVPName").find("(" + champion + ")"), std::string::npos);
        const auto lines = makeAwardStatLine(mvp, gs.curWeek, gs.curSeason);
        EXPECT_EQ(text(s, "plyrChampsHeader1"), lines[0]);
        EXPECT_EQ(text(s, "plyrChampsSubb2"), lines[5]);
        EXPECT_TRUE(s.playerShirtBase->tintColor.has_value());
        EXPECT_TRUE(nav->navigationBarHidden);
    }
    // A drawn final has no champion: "Tie", and no review.
    gs.initialSeason = gs.curSeason - 1;
    finish(20, 20);
    auto& tie = open<ChampsBowlFinalVC>();
    EXPECT_EQ(text(tie, "champsName"), "Tie");
    EXPECT_FALSE(tie.reviewRequested());

    // On to the awards, with the bar back.
    tie.outlet<Button>("continueBut")->sendTap();
    EXPECT_TRUE(dynamic_cast<AwardsVC*>(top()));
    EXPECT_FALSE(nav->navigationBarHidden);
}

TEST_F(ChampsBowlFinal, TheReviewIsAskedOfALaterChampionUntilPutOffThreeTimes) {
    GameState& gs = gameState();
    struct Case {
        Int initialSeason;
        bool userWins;
        std::optional<std::int64_t> putOff;
        bool asked;
    };
    const Int season = gs.curSeason;
    // The cases change one condition at a time: first season, later season, final lost, and then
    // put off twice and three times. Two still asks and three no longer does.
    for (const Case c :
         {Case{season, true, std::nullopt, false}, Case{season - 1, true, std::nullopt, true},
          Case{season - 1, false, std::nullopt, false}, Case{season - 3, true, 2, true},
          Case{season - 3, true, 3, false}}) {
        gs.initialSeason = c.initialSeason;
        if (c.putOff)
            userDefaults().set(kReviewCountKey, *c.putOff);
        else
            userDefaults().remove(kReviewCountKey);
        // Score and count are both in place before the screen is opened, because the request is
        // read from it straight afterwards.
        finish(c.userWins ? 24 : 3, c.userWins ? 3 : 24);
        auto& s = open<ChampsBowlFinalVC>();
        EXPECT_EQ(s.reviewRequested(), c.asked) << c.initialSeason << " " << c.userWins;
        EXPECT_EQ(s.outlet<View>("reviewView")->hidden, !c.asked);
    }

    // Later twice counts two; never stops it at once, whatever the count.
    gs.initialSeason = season - 1;
    finish(24, 3);
    // The last case left a count of 3, which would keep the request from appearing at all.
    userDefaults().remove(kReviewCountKey);
    for (int visit = 0; visit < 2; ++visit) {
        auto& s = open<ChampsBowlFinalVC>();
        ASSERT_TRUE(s.reviewRequested());
        s.feedbackButAct();
        // Opening the feedback link doesn't answer the request; it stays up until one of the other
        // buttons is used.
        EXPECT_FALSE(s.outlet<View>("reviewView")->hidden);
        s.laterButAct();
        EXPECT_TRUE(s.outlet<View>("reviewView")->hidden);
    }
    // Each visit added one for "later" and nothing for the feedback button, otherwise the count
    // would be 4.
    EXPECT_EQ(userDefaults().integer(kReviewCountKey), 2);
    EXPECT_EQ(application().openedURLs().back(), HomeVC::kCommunityAddress);
    open<ChampsBowlFinalVC>().neverButAct();
    // Three is the count that silenced the request in the table above, so declining needs no flag
    // of its own.
    EXPECT_EQ(userDefaults().integer(kReviewCountKey), 3);
    // The user is still the champion of a later season here, so the count alone holds the request
    // back.
    EXPECT_FALSE(open<ChampsBowlFinalVC>().reviewRequested());
}

}  // namespace
}  // namespace ostrel::testing
