/*
 * Checks the trades computer clubs make among themselves for players on the block. A test puts one
 * running back on the block, calls aiMakeTrades and judges by its result and by the accepted
 * offers in the store. The first test follows a trade through to the player's new club and the
 * picks paid for him; the second runs a table of arrangements that must each end without a trade.
 */
#include "cpu/computer_trades.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/offer.h"
#include "trade_fixture.h"

namespace ostrel::testing {
namespace {

class ComputerTradesTest : public TradeLeagueTest {
  protected:
    void SetUp() override {
        TradeLeagueTest::SetUp();
        // Leaves the block empty, so the player a test puts there is the only candidate.
        clearTradeBlocks();
    }

    // A good running back on his club's block, on a modest contract.
    static PlayerNew blockPlayer(const std::string& club, Int rating) {
        const PlayerNew player = playersOf(club, "RB").front();
        change(player, [&](PlayerNew& p) {
            p.tradeBlock = true;
            p.curRatingOVR = p.valRatingOVR = p.potRatingOVR = rating;
            p.salary.assign(static_cast<std::size_t>(p.length), 1'000'000);
            p.guarantee.assign(static_cast<std::size_t>(p.length), 0);
        });
        return reread(player);
    }
    static Int tradesMade() {
        return store().count<OfferNew>(field(&OfferNew::complete) == Int{offerAccepted});
    }
};

TEST_F(ComputerTradesTest, AGoodBlockPlayerGoesToAnotherComputerClubForPicks) {
    const TeamNew seller = computerClub(3);
    const PlayerNew player = blockPlayer(seller.name, 84);

    ASSERT_TRUE(aiMakeTrades());

    const PlayerNew moved = reread(player);
    EXPECT_NE(moved.team, seller.name);
    EXPECT_NE(moved.team, userClub());
    EXPECT_FALSE(moved.tradeBlock);
    const std::vector<OfferNew> trades =
        store().fetch<OfferNew>(field(&OfferNew::complete) == Int{offerAccepted});
    ASSERT_EQ(trades.size(), 1u);
    // The buyer is stored as the offering club and the seller as the receiving one, so the picks
    // paid are in offerTeamPicks and must now belong to the seller.
    EXPECT_EQ(trades[0].offerTeam, moved.team);
    EXPECT_EQ(trades[0].recTeam, seller.name);
    EXPECT_FALSE(trades[0].offerTeamPicks.empty());
    for (const std::string& iden : trades[0].offerTeamPicks.idens())
        EXPECT_EQ(store().find<DraftPickNew>(iden)->curTmIden, seller.iden);

    // He has left the block: the next attempt finds nobody.
    EXPECT_FALSE(aiMakeTrades());
}

TEST_F(ComputerTradesTest, NoTradeForPlayersTheRuleLeavesAloneOrWhenNobodyCanPay) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Apart from the first case the player is rated 90, above the 84 that brings a trade in the
    // test before, so the rating cannot be what stops it. The arrangements are functions because
    // they must look up clubs and players after the league is rebuilt.
    const Case cases[] = {
        {"rated 77", [] { blockPlayer(computerClub(3).name, 77); }},
        {"a kicker",
         [] {
             const PlayerNew p = blockPlayer(computerClub(3).name, 90);
             change(p, [](PlayerNew& q) { q.basePosition = "K"; });
         }},
        {"without a contract",
         [] {
             const PlayerNew p = blockPlayer(computerClub(3).name, 90);
             change(p, [](PlayerNew& q) { q.length = 0; });
         }},
        {"retired",
         [] {
             const PlayerNew p = blockPlayer(computerClub(3).name, 90);
             change(p, [](PlayerNew& q) { q.retireYear = tradeLeagueSeason; });
         }},
        {"the user's player", [] { blockPlayer(userClub(), 90); }},
        {"no club has the cap room",
         [] {
             blockPlayer(computerClub(3).name, 90);
             for (const TeamNew& t : store().fetch<TeamNew>())
                 changeClub(t.name, [](TeamNew& c) { c.capCarry = -1'000'000'000; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so each case needs a fresh league; otherwise the
        // block player or the emptied cap room of one case would carry over into the next. The
        // rebuilt league's blocks have to be cleared again as well.
        rebuild();
        clearTradeBlocks();
        c.arrange();
        EXPECT_FALSE(aiMakeTrades());
        EXPECT_EQ(tradesMade(), 0);
    }
}

}  // namespace
}  // namespace ostrel::testing
