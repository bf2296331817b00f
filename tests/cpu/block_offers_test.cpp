/*
 * Checks the offers computer clubs make for a player the user has put on the trade block. The
 * tests shape a stored league through the fixture, run aiMakeOffersForUserBlock inside a store
 * write and read the stored offers back. In the first test the order matters: the pass runs three
 * times on one store, and each run starts from the offers the run before it left.
 */
#include "cpu/block_offers.h"

#include <gtest/gtest.h>

#include <set>

#include "records/draft_pick.h"
#include "records/offer.h"
#include "trade_fixture.h"

namespace ostrel::testing {
namespace {

class BlockOffersTest : public TradeLeagueTest {
  protected:
    // The user's running back on the block; from a current rating of 101 every attempt goes on.
    PlayerNew onBlock(Int rating) {
        const PlayerNew player = playersOf(userClub(), "RB").front();
        change(player, [&](PlayerNew& p) {
            p.tradeBlock = true;
            p.curRatingOVR = rating;
            p.valRatingOVR = p.potRatingOVR = 78;
            // One entry for each contract year, so both lists take their size from length.
            p.salary.assign(static_cast<std::size_t>(p.length), 1'000'000);
            p.guarantee.assign(static_cast<std::size_t>(p.length), 0);
        });
        return reread(player);
    }
    static std::vector<OfferNew> openOffers() {
        return store().fetch<OfferNew>(field(&OfferNew::complete) == Int{offerOpen});
    }
};

TEST_F(BlockOffersTest, ABlockPlayerDrawsUpToFourOffersFromDifferentClubs) {
    const PlayerNew player = onBlock(101);
    // Six clubs without a running back, each with a first pick to pay for him.
    for (std::size_t place = 0; place < 6; ++place) {
        const TeamNew buyer = computerClub(place);
        for (const PlayerNew& p : playersOf(buyer.name, "RB")) removePlayer(p);
        changeClub(buyer.name, [](TeamNew& t) { t.capCarry = 100'000'000; });
        DraftPickNew pick;
        pick.season = tradeLeagueSeason + 1;
        pick.round = pick.pickNum = 1;
        pick.origTmIden = pick.curTmIden = buyer.iden;
        store().write([&](WriteTx& tx) { tx.add(pick); });
    }
    store().write(aiMakeOffersForUserBlock);

    std::vector<OfferNew> offers = openOffers();
    ASSERT_EQ(offers.size(), 4u);
    std::set<std::string> clubs;
    for (const OfferNew& offer : offers) {
        clubs.insert(offer.offerTeam);
        EXPECT_EQ(offer.recTeam, userClub());
        EXPECT_EQ(offer.recTeamPlayers.idens(), std::vector<std::string>{player.iden});
        // The user is the receiving side, so the asking club gets at least as much value as it
        // gives.
        EXPECT_GE(offer.recTeamValue, offer.offerTeamValue);
    }
    EXPECT_EQ(clubs.size(), 4u);
    EXPECT_FALSE(clubs.count(userClub()));
    // Compares the order too: the clubs must come in the order in which openOffers() fetched their
    // offers.
    EXPECT_EQ(teamsWithOpenOfferForPlayer(player),
              (std::vector<std::string>{offers[0].offerTeam, offers[1].offerTeam,
                                        offers[2].offerTeam, offers[3].offerTeam}));

    // Four open offers: none is added.
    store().write(aiMakeOffersForUserBlock);
    EXPECT_EQ(openOffers().size(), 4u);

    // An offer that now gives more than it gets is withdrawn, and the pass replaces it.
    ASSERT_FALSE(offers[0].recTeamPicks.empty());
    // Without the user's added picks the club would get the player alone for an unchanged price.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<OfferNew>(offers[0].iden), [](OfferNew& o) { o.recTeamPicks.clear(); });
    });
    store().write(aiMakeOffersForUserBlock);
    EXPECT_EQ(store().find<OfferNew>(offers[0].iden)->complete, offerDeclined);
    // Three offers remain from the first pass, so one of these four is new.
    EXPECT_EQ(openOffers().size(), 4u);
}

TEST_F(BlockOffersTest, APlayerRatedFiftyOrLessDrawsNoOffer) {
    onBlock(50);
    // Several passes, so that one pass that happens to make no offer does not prove the rule.
    for (int pass = 0; pass < 5; ++pass) store().write(aiMakeOffersForUserBlock);
    EXPECT_EQ(store().count<OfferNew>(), 0);
}

}  // namespace
}  // namespace ostrel::testing
