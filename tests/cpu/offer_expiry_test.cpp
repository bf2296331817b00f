/*
 * Checks which trade offers outlive the expiry run and how many trades count as made in the
 * current week. Offers are written straight to the store and the date is set in the game state;
 * the functions under test take no arguments, so the tests steer them through those two. The
 * expiry result is read back as the team names of the offers still stored.
 */
#include "cpu/offer_expiry.h"

#include <gtest/gtest.h>

#include "records/game_state.h"
#include "records/offer.h"
#include "store/store.h"
#include "support/temp_store.h"

namespace ostrel::testing {
namespace {

constexpr Int season = 2026;

class OfferExpiryTest : public StoreTest {
  protected:
    static void addOffer(const std::string& name, Int offerSeason, Int week, Int complete) {
        OfferNew offer;
        offer.offerTeam = name;  // the name tells the offers apart
        offer.season = offerSeason;
        offer.week = week;
        offer.complete = complete;
        store().write([&](WriteTx& tx) { tx.add(offer); });
    }
    static std::vector<std::string> survivors() {
        std::vector<std::string> names;
        for (const OfferNew& offer : store().fetch<OfferNew>()) names.push_back(offer.offerTeam);
        return names;
    }
};

TEST_F(OfferExpiryTest, OffersNotCarriedOutLastTwoWeeksAndAllGoAtTheDeadline) {
    struct Case {
        Int week;
        std::vector<std::string> survivors;
    };
    const Case cases[] = {
        {0, {"now w0", "now w2", "now w3", "now w5", "now w6", "now w9 composing", "carried"}},
        {5, {"now w3", "now w5", "now w6", "now w9 composing", "carried"}},
        {8, {"now w6", "now w9 composing", "carried"}},
        {9, {"carried"}},
    };
    // In week 5 the oldest open offer kept is from week 5 - 2 = 3; in week 8 it is from week 6, so
    // the one of week 5 goes. In week 9 even an offer of that same week goes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        store().write([](WriteTx& tx) { tx.removeAll(Query<OfferNew>{}); });
        // Only its season can condemn this offer: week 17 is later than the current weeks tried
        // here, so an age check on the week alone would keep it.
        addOffer("last w17", season - 1, 17, offerOpen);
        addOffer("now w0", season, 0, offerDeclined);
        addOffer("now w2", season, 2, offerOpen);
        addOffer("now w3", season, 3, offerOpen);
        addOffer("now w5", season, 5, offerDeclined);
        addOffer("now w6", season, 6, offerOpen);
        addOffer("now w9 composing", season, 9, offerComposing);
        addOffer("carried", season - 3, 4, offerAccepted);
        gameState().curSeason = season;
        gameState().curWeek = c.week;
        expireTradeOffers();
        EXPECT_EQ(survivors(), c.survivors);
    }
}

TEST_F(OfferExpiryTest, TheWeeksTradesAreTheCarriedOutOffersOfThisSeasonAndWeek) {
    gameState().curSeason = season;
    gameState().curWeek = 0;
    addOffer("a", season, 0, offerAccepted);
    addOffer("b", season, 0, offerAccepted);
    // This offer and the next two each miss one condition: the status, the season, the week.
    addOffer("open", season, 0, offerOpen);
    addOffer("last season", season - 1, 0, offerAccepted);
    addOffer("week one", season, 1, offerAccepted);
    EXPECT_EQ(tradesMadeThisWeek(), 2);
}

}  // namespace
}  // namespace ostrel::testing
