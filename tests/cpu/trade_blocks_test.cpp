/*
 * Checks how players get on and off the trade block: surplus players of one position, the rebuild
 * of the computer clubs' blocks, and stars of the user's club who demand a trade. Tests shape a
 * few players of a generated league, run the step under test and read the flags back from the
 * store. The demand tests build on the block fixture and also look at the mail sent to the user.
 * Records held in test variables are copies from before the step, so results are reread or fetched
 * anew.
 */
#include "cpu/trade_blocks.h"

#include <gtest/gtest.h>

#include <functional>

#include "draft_league.h"
#include "records/news.h"
#include "trade_fixture.h"

namespace ostrel::testing {
namespace {

// Starts a test from a league with an empty trade block, so a flag found later was set by the test
// or by the step it runs.
class TradeBlocksTest : public TradeLeagueTest {
  protected:
    void SetUp() override {
        TradeLeagueTest::SetUp();
        clearTradeBlocks();
    }

    static std::vector<std::string> blockedOf(const std::string& club) {
        std::vector<std::string> idens;
        for (const PlayerNew& p : store().fetch<PlayerNew>(field(&PlayerNew::team) == club &&
                                                           field(&PlayerNew::tradeBlock) == true))
            idens.push_back(p.iden);
        return idens;
    }
    static Int blockedCount() {
        return store().count<PlayerNew>(field(&PlayerNew::tradeBlock) == true);
    }
    // Edits the player's Skill record, found by his iden. The player must have one, as the result
    // of the lookup is dereferenced directly.
    static void changeSheet(const PlayerNew& player, const std::function<void(Skill&)>& edit) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<Skill>(field(&Skill::playerIden) == player.iden), edit);
        });
    }
};

TEST_F(TradeBlocksTest, SurplusPlayersRatedEightyOrMoreBehindTheStartersGoOnTheBlock) {
    struct Case {
        std::vector<std::pair<Int, Int>> quarterbacks;  // (value, current) ratings
        std::vector<std::size_t> blocked;               // places in value order
    };
    const Case cases[] = {
        {{{85, 85}, {82, 82}, {81, 81}, {70, 70}}, {1, 2}},
        // Ranked by value rating, judged by current rating.
        {{{90, 85}, {89, 82}, {88, 79}, {87, 81}}, {1, 3}},
    };
    // With one starter, place 0 is spared. In the second case the value order is 90, 89, 88, 87,
    // and the current ratings behind the starter are 82, 79 and 81: the 79 falls short of 80, so
    // places 1 and 3 are blocked.
    for (const Case& c : cases) {
        rebuild();
        const TeamNew team = computerClub(2);
        // The expected places hold only if the scheme starts a single quarterback; with two, place
        // 1 would be spared as well.
        ASSERT_EQ(starterCountsByStyle(team.hcOffStyle(), "QB"), 1);
        for (const PlayerNew& p : playersOf(team.name, "QB")) removePlayer(p);
        std::vector<std::string> quarterbacks;
        store().write([&](WriteTx& tx) {
            for (const auto& [value, current] : c.quarterbacks) {
                PlayerNew& p = addClubPlayer(tx, team.name, "QB");
                tx.update(p, [&](PlayerNew& q) {
                    q.valRatingOVR = value;
                    q.curRatingOVR = current;
                    // Cleared by hand, so that a set flag can only come from the call below.
                    q.tradeBlock = false;
                });
                quarterbacks.push_back(p.iden);
            }
            blockSurplusAtPosition(tx, team, "QB");
        });
        std::vector<std::string> expected;
        for (std::size_t place : c.blocked) expected.push_back(quarterbacks[place]);
        EXPECT_EQ(blockedOf(team.name), expected);
    }
}

TEST_F(TradeBlocksTest, ComputerBlocksAreRebuiltOnlyWhileTheUsersBlockIsEmpty) {
    // Players rated 75 to 79 in their last year always go on the block.
    const TeamNew team = computerClub(0);
    const PlayerNew expiring = playersOf(team.name, "WR").back();
    change(expiring, [](PlayerNew& p) {
        p.curRatingOVR = 77;
        p.length = 1;
    });
    const PlayerNew onUsersBlock = playersOf(userClub()).front();
    change(onUsersBlock, [](PlayerNew& p) { p.tradeBlock = true; });

    store().write(aiSetTradeBlocks);
    // The one flag is the user's own: the expiring player qualifies, yet no computer club's block
    // was touched.
    EXPECT_EQ(blockedCount(), 1);

    change(onUsersBlock, [](PlayerNew& p) { p.tradeBlock = false; });
    store().write(aiSetTradeBlocks);
    EXPECT_TRUE(reread(expiring).tradeBlock);
    EXPECT_TRUE(blockedOf(userClub()).empty());
}

class TradeDemandsTest : public TradeBlocksTest {
  protected:
    // The constructor runs before SetUp, so the week is already in place when the league is built.
    TradeDemandsTest() { week = 0; }

    void SetUp() override {
        TradeBlocksTest::SetUp();
        gameState().curPreSeasonWeek = 2;
        // The user's club last in the standings: established stars lose faith in it.
        store().write([&](WriteTx& tx) {
            const TeamNew user = club(userClub());
            tx.update(*tx.first<SeasonRecord>(field(&SeasonRecord::teamIden) == user.iden),
                      [](SeasonRecord& r) { r.ovrPower = 100; });
        });
    }

    // A star of the club drafted long ago, who has given up on it or not.
    PlayerNew star(const std::string& club, std::size_t place, bool givenUp) {
        const PlayerNew player = playersOf(club)[place];
        change(player, [&](PlayerNew& p) {
            p.curRatingOVR = p.potRatingOVR = 85;
            p.draftSeason = tradeLeagueSeason - 5;
            p.morale = givenUp ? 0 : 100;
            p.injuryFlag = p.irFlag = p.suspFlag = false;
        });
        setFaith(player, givenUp);
        return reread(player);
    }
    // Pushes morale, ambition and loyalty to their extremes together, so the outcome does not hang
    // on where exactly the threshold for losing faith lies.
    void setFaith(const PlayerNew& player, bool givenUp) {
        change(player, [&](PlayerNew& p) { p.morale = givenUp ? 0 : 100; });
        changeSheet(player, [&](Skill& s) {
            s.ambition = givenUp ? 100 : 0;
            s.loyalty = givenUp ? 0 : 100;
        });
    }
    static std::vector<MailSocial> tradeMails() {
        return store().fetch<MailSocial>(field(&MailSocial::detail) == "Trade");
    }
};

TEST_F(TradeDemandsTest, AtMostTwoStarsDemandATradeAndWithdrawOnceTheirFaithReturns) {
    for (std::size_t place : {0, 1, 2}) star(userClub(), place, true);
    // Like the three stars before him except for his draft season, three years back instead of
    // five, which alone must keep him from demanding a trade.
    const PlayerNew rookie = star(userClub(), 3, true);
    change(rookie, [](PlayerNew& p) { p.draftSeason = tradeLeagueSeason - 3; });

    checkTradeDemands();
    // Sorted by iden so that the first player here can be matched with the first mail below.
    std::vector<PlayerNew> demanding =
        store().fetch<PlayerNew>(field(&PlayerNew::tradeBlockReq) == true, {by(&PlayerNew::iden)});
    ASSERT_EQ(demanding.size(), 2u);
    for (const PlayerNew& p : demanding) {
        EXPECT_NE(p.iden, rookie.iden);
        EXPECT_TRUE(p.tradeBlock && p.tagHoldout);
    }
    std::vector<MailSocial> mails = tradeMails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].subject, demanding[0].fullName() + " Trade Demand");
    EXPECT_EQ(mails[0].senderIden, demanding[0].iden);
    EXPECT_EQ(mails[0].type, "Mail");

    // In the season, faith restored withdraws the demand; a computer club's player is not
    // heard of.
    gameState().curWeek = 1;
    gameState().curPreSeasonWeek = 0;
    // His demand is set by hand and he is content, so the next check should clear his flags, but
    // without a mail.
    const PlayerNew computerStar = star(computerClub(0).name, 0, false);
    change(computerStar,
           [](PlayerNew& p) { p.tradeBlockReq = p.tradeBlock = p.tagHoldout = true; });
    setFaith(demanding[0], false);
    checkTradeDemands();
    EXPECT_FALSE(reread(demanding[0]).tradeBlockReq || reread(demanding[0]).tagHoldout);
    EXPECT_TRUE(reread(demanding[1]).tradeBlockReq);
    EXPECT_FALSE(reread(computerStar).tradeBlockReq || reread(computerStar).tradeBlock);
    mails = tradeMails();
    // Two demands and one withdrawal. The third star of the user's club still has no faith, but
    // this check in week 1 brings no new demand from him, which would have added a mail.
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[2].subject, demanding[0].fullName() + " Happy To Stay");
}

}  // namespace
}  // namespace ostrel::testing
