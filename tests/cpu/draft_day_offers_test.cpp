// The offers computer clubs make for the user's pick on the clock: a package of at most four of
// their own picks worth more than 90 % of what they ask, the request the pick itself and
// perhaps one of the user's later-round picks of this draft, ordered by value; never an offer
// for a club's own pick, and none from a club with a single pick.
#include <gtest/gtest.h>

#include "core/random.h"
#include "cpu/draft_day_offers.h"
#include "draft_fixture.h"
#include "league/trade_values.h"
#include "records/draft_pick.h"
#include "records/offer.h"

namespace ostrel::testing {
namespace {

class DraftDayOffers : public DraftTest {
  protected:
    void SetUp() override {
        DraftTest::SetUp();
        // Draft day.
        gameState().curWeek = 0;
        gameState().curPreSeasonWeek = 6;
        user = addClub("Users");
        buyer = addClub("Buyers");
    }
    DraftPickNew addPick(const TeamNew& club, Int pickSeason, Int round, Int number) {
        DraftPickNew pick;
        pick.season = pickSeason;
        pick.round = round;
        pick.pickNum = number;
        pick.origTmIden = pick.curTmIden = club.iden;
        store().write([&](WriteTx& tx) { tx.add(pick); });
        return pick;
    }
    std::vector<OfferNew> offers() { return store().fetch<OfferNew>(); }
    static Int valueOf(const RecordList<DraftPickNew>& list) {
        Int total = 0;
        for (const std::string& iden : list.idens()) total += pickTradeValue(*store().find<DraftPickNew>(iden));
        return total;
    }

    TeamNew user, buyer;
};

TEST_F(DraftDayOffers, EveryOfferIsAPackageWorthNinetyPercentOfTheRequest) {
    const DraftPickNew onClock = addPick(user, season, 1, 10);
    for (Int round = 2; round <= 7; ++round) addPick(user, season, round, 10);
    for (Int round = 1; round <= 7; ++round) {
        addPick(buyer, season, round, 20);
        addPick(buyer, season + 1, round, 20);
    }
    int made = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        store().write([](WriteTx& tx) { tx.removeAll<OfferNew>(field(&OfferNew::complete) >= Int{0}); });
        if (!generateDraftDayTradeOffers(buyer.iden, buyer.name, onClock)) continue;
        ++made;
        const std::vector<OfferNew> stored = offers();
        ASSERT_EQ(stored.size(), 1u);
        const OfferNew& offer = stored.front();
        EXPECT_EQ(offer.complete, offerOpen);
        EXPECT_EQ(offer.offerTeam, buyer.name);
        EXPECT_EQ(offer.recTeam, user.name);
        EXPECT_TRUE(offer.offerTeamPlayers.empty());
        ASSERT_GE(offer.offerTeamPicks.size(), 1u);
        EXPECT_LE(offer.offerTeamPicks.size(), 4u);
        EXPECT_EQ(offer.offerTeamValue, valueOf(offer.offerTeamPicks));
        EXPECT_EQ(offer.recTeamValue, valueOf(offer.recTeamPicks));
        EXPECT_GT(offer.offerTeamValue, offer.recTeamValue * 9 / 10) << "seed " << seed;
        // The request: the pick on the clock, and at most one later-round pick of this draft.
        ASSERT_GE(offer.recTeamPicks.size(), 1u);
        ASSERT_LE(offer.recTeamPicks.size(), 2u);
        bool asksForIt = false;
        for (const std::string& iden : offer.recTeamPicks.idens()) {
            const DraftPickNew pick = *store().find<DraftPickNew>(iden);
            EXPECT_EQ(pick.curTmIden, user.iden);
            if (iden == onClock.iden) asksForIt = true;
            else EXPECT_TRUE(pick.round > 1 && pick.season == season);
        }
        EXPECT_TRUE(asksForIt);
        // Highest value first on both sides.
        for (const RecordList<DraftPickNew>* side : {&offer.offerTeamPicks, &offer.recTeamPicks})
            for (std::size_t i = 1; i < side->size(); ++i)
                EXPECT_GE(pickTradeValue(*store().find<DraftPickNew>((*side)[i - 1])),
                          pickTradeValue(*store().find<DraftPickNew>((*side)[i])));
    }
    EXPECT_GT(made, 0);
}

TEST_F(DraftDayOffers, NoOfferForAClubsOwnPickNorFromASinglePick) {
    const DraftPickNew onClock = addPick(user, season, 1, 10);
    for (Int round = 1; round <= 7; ++round) addPick(user, season + 1, round, 10);
    addPick(buyer, season, 3, 20);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        // The holder is not offered its own picks for it.
        EXPECT_FALSE(generateDraftDayTradeOffers(user.iden, user.name, onClock));
        // One pick alone never makes a package.
        EXPECT_FALSE(generateDraftDayTradeOffers(buyer.iden, buyer.name, onClock));
    }
    EXPECT_TRUE(offers().empty());
}

}  // namespace
}  // namespace ostrel::testing
