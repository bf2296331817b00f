/*
 * Checks what executeTrade does to a stored league by reading players, picks, skill sheets, offers
 * and the user's trade count back afterwards. Each test takes two clubs, builds a package with
 * twoForOne, runs the trade and looks the records up again by iden, because the players and picks
 * held in a Deal are copies from before the trade. The league stands at week 5 by default and at
 * week 1 in the derived fixture, which separates trades followed by a roster repair from those
 * that leave rosters alone.
 */
#include "cpu/trade_execution.h"

#include <gtest/gtest.h>

#include "league/contract_cap_split.h"
#include "records/draft_pick.h"
#include "records/gm.h"
#include "trade_fixture.h"

namespace ostrel::testing {
namespace {

class TradeExecutionTest : public TradeLeagueTest {
  protected:
    static DraftPickNew firstPickOf(const TeamNew& club) {
        // Dereferenced without a check, so the club must own at least one pick.
        return *store().first<DraftPickNew>(field(&DraftPickNew::curTmIden) == club.iden);
    }
    static OfferNew storedOffer(const std::string& iden) { return *store().find<OfferNew>(iden); }
    static OfferNew store_(OfferNew offer) {
        store().write([&](WriteTx& tx) { tx.add(offer); });
        return offer;
    }
    static Int gmTrades() { return store().first<GenMan>()->tradesMade; }
    static Int deadCapOf(const std::string& club) { return TradeLeagueTest::club(club).deadCap; }

    // A two-for-one: `offering` gives two of its players and a pick for one player and a pick
    // of `receiving`.
    struct Deal {
        OfferNew offer;
        PlayerNew given1, given2, asked;
        DraftPickNew givenPick, askedPick;
    };
    static Deal twoForOne(const TeamNew& offering, const TeamNew& receiving) {
        Deal deal;
        // playersOf sorts by valRatingOVR, so front and back come from opposite ends of that
        // order. Both clubs need a player at the positions asked for.
        deal.given1 = playersOf(offering.name, "WR").front();
        deal.given2 = playersOf(offering.name, "CB").back();
        deal.asked = playersOf(receiving.name, "RB").front();
        deal.givenPick = firstPickOf(offering);
        deal.askedPick = firstPickOf(receiving);
        // The offer is only filled in here, not stored. A test that needs it in the store
        // beforehand calls store_; otherwise executeTrade gets an offer the store has not seen.
        OfferNew& o = deal.offer;
        o.season = gameState().curSeason;
        o.week = gameState().curWeek;
        o.offerTeam = offering.name;
        o.offerTeamPlayers.append(deal.given1);
        o.offerTeamPlayers.append(deal.given2);
        o.offerTeamPicks.append(deal.givenPick);
        o.recTeam = receiving.name;
        o.recTeamPlayers.append(deal.asked);
        o.recTeamPicks.append(deal.askedPick);
        return deal;
    }
};

TEST_F(TradeExecutionTest, PlayersAndPicksChangeClubsInOneWriteAndBothRostersAreLegalAfter) {
    const TeamNew offering = computerClub(0), receiving = computerClub(1);
    Deal deal = twoForOne(offering, receiving);
    // A stat line under the old club's name, so the later check passes only if the trade moves
    // this season's line along with the player.
    store().write([&](WriteTx& tx) {
        GameStat line;
        line.playerIden = deal.asked.iden;
        line.season = gameState().curSeason;
        line.team = receiving.name;
        tx.add(line);
    });
    // Puts the player in the states a trade has to undo: the three flags must come back false and
    // the position must return to basePosition.
    change(deal.asked, [](PlayerNew& p) {
        p.tradeBlock = p.tradeBlockReq = p.tagHoldout = true;
        p.position = "WR";
    });
    // Other offers holding a traded player or pick on either side, and one being composed.
    auto otherOffer = [&](Int complete, auto fill) {
        OfferNew o;
        o.season = gameState().curSeason;
        o.complete = complete;
        fill(o);
        return store_(o).iden;
    };
    // The asked player stands on the offering side here and the given pick on the receiving side
    // below, so finding them must not depend on the side they hold in the trade.
    const std::string holdsPlayer =
        otherOffer(offerOpen, [&](OfferNew& o) { o.offerTeamPlayers.append(deal.asked); });
    const std::string holdsPick =
        otherOffer(offerOpen, [&](OfferNew& o) { o.recTeamPicks.append(deal.givenPick); });
    const std::string composing =
        otherOffer(offerComposing, [&](OfferNew& o) { o.recTeamPlayers.append(deal.given1); });
    // Shares no player or pick with the trade, so it has to stay open.
    const std::string unrelated = otherOffer(offerOpen, [](OfferNew&) {});
    const Int trades = gmTrades();

    ASSERT_TRUE(executeTrade(deal.offer));

    for (const PlayerNew& p : {deal.given1, deal.given2}) {
        EXPECT_EQ(reread(p).team, receiving.name);
        EXPECT_EQ(store().first<Skill>(field(&Skill::playerIden) == p.iden)->playerTeam,
                  receiving.name);
    }
    const PlayerNew asked = reread(deal.asked);
    EXPECT_EQ(asked.team, offering.name);
    EXPECT_EQ(asked.position, asked.basePosition);
    // Morale must be exactly 80, while chemistry may be anything from 1 to 30, both ends included.
    EXPECT_EQ(asked.morale, 80);
    EXPECT_TRUE(asked.chemistry >= 1 && asked.chemistry <= 30);
    EXPECT_FALSE(asked.tradeBlock || asked.tradeBlockReq || asked.tagHoldout);
    EXPECT_EQ(store().first<GameStat>(field(&GameStat::playerIden) == asked.iden)->team,
              offering.name);
    EXPECT_EQ(store().find<DraftPickNew>(deal.givenPick.iden)->curTmIden, receiving.iden);
    EXPECT_EQ(store().find<DraftPickNew>(deal.askedPick.iden)->curTmIden, offering.iden);

    EXPECT_EQ(storedOffer(deal.offer.iden).complete, offerAccepted);
    EXPECT_EQ(storedOffer(holdsPlayer).complete, offerDeclined);
    EXPECT_EQ(storedOffer(holdsPick).complete, offerDeclined);
    EXPECT_EQ(storedOffer(composing).complete, offerComposing);
    EXPECT_EQ(storedOffer(unrelated).complete, offerOpen);
    EXPECT_EQ(gmTrades(), trades);  // two computer clubs

    // 52 and 54 after the trade: from the second week each computer side is repaired.
    EXPECT_TRUE(rosterIsLegal(club(offering.name)));
    // The receiving club goes from 53 to 53 - 1 + 2 = 54. Getting back to 53 is not enough, since
    // rosterIsLegal also wants enough fit starters at each position.
    EXPECT_TRUE(rosterIsLegal(club(receiving.name)));
}

TEST_F(TradeExecutionTest, ATradeIsCarriedOutOnlyOnce) {
    const TeamNew offering = computerClub(0), receiving = computerClub(1);
    Deal deal = twoForOne(offering, receiving);
    ASSERT_TRUE(executeTrade(deal.offer));
    // Counted after the first trade and its repair, so a later difference can only come from a
    // second move of players.
    const Int offered = activeCount(offering.name);

    // The same package again, and a stored offer that was withdrawn.
    EXPECT_FALSE(executeTrade(deal.offer));
    // A new package with the clubs swapped and its own iden. Its declined state, set before it is
    // stored, is what must stop it.
    Deal withdrawn = twoForOne(receiving, offering);
    withdrawn.offer.complete = offerDeclined;
    store_(withdrawn.offer);
    EXPECT_FALSE(executeTrade(withdrawn.offer));

    EXPECT_EQ(activeCount(offering.name), offered);
    EXPECT_EQ(reread(withdrawn.given1).team, receiving.name);
    EXPECT_EQ(storedOffer(withdrawn.offer.iden).complete, offerDeclined);
    EXPECT_EQ(store().count<OfferNew>(field(&OfferNew::complete) == Int{offerAccepted}), 1);
}

class FirstWeekTradeTest : public TradeExecutionTest {
  protected:
    // SetUp reads week when it builds the league, and the constructor runs before SetUp, so the
    // value is set in time.
    FirstWeekTradeTest() { week = 1; }
};

TEST_F(FirstWeekTradeTest, TheUsersTradeCountsMovesDepthAndLeavesRostersAsTheyAre) {
    const TeamNew computer = computerClub(0), user = club(userClub());
    // The user's club receives the offer: it gives one player, the computer club two.
    Deal deal = twoForOne(computer, user);
    // A depth place other than 0 makes the reset checked below visible.
    change(deal.asked, [](PlayerNew& p) { p.posOrder = 3; });
    store_(deal.offer);
    // Worked out from the contract as it stood before the trade. The kept part is what the old
    // club must carry as dead cap on top of what it had.
    const CapSplit split = contractCapSplit(deal.asked);
    const Int userDeadCap = deadCapOf(user.name);
    const Int trades = gmTrades();
    const Int computerRoster = activeCount(computer.name);

    ASSERT_TRUE(executeTrade(deal.offer));

    const PlayerNew left = reread(deal.asked);
    EXPECT_EQ(left.posOrder, 0);
    // The salaries travel unchanged, but the guarantee becomes one zero for each year: a length of
    // 3 expects {0, 0, 0}.
    EXPECT_EQ(left.guarantee, std::vector<Int>(static_cast<std::size_t>(left.length), 0));
    EXPECT_EQ(left.salary, deal.asked.salary);
    EXPECT_EQ(deadCapOf(user.name), userDeadCap + split.kept);
    EXPECT_GT(reread(deal.given1).posOrder, 0);  // placed in the user's depth order
    EXPECT_EQ(gmTrades(), trades + 1);
    // A stored offer is updated, not stored twice.
    EXPECT_EQ(store().count<OfferNew>(), 1);
    EXPECT_EQ(storedOffer(deal.offer.iden).complete, offerAccepted);
    // No repair before the second week.
    EXPECT_EQ(activeCount(computer.name), computerRoster - 1);
}

}  // namespace
}  // namespace ostrel::testing
