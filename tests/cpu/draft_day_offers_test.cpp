// The offers computer clubs make for the user's pick on the clock: a package of at most four of
// their own picks worth more than 90 % of what they ask, the request the pick itself and
// perhaps one of the user's later-round picks of this draft, ordered by value; never an offer
// for a club's own pick, and none from a club with a single pick.
#include "cpu/draft_day_offers.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/random.h"
#include "draft_fixture.h"
#include "league/trade_values.h"
#include "records/draft_pick.h"
#include "records/offer.h"
#include "tables/positions.h"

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
        for (const std::string& iden : list.idens())
            total += pickTradeValue(*store().find<DraftPickNew>(iden));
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
        store().write(
            [](WriteTx& tx) { tx.removeAll<OfferNew>(field(&OfferNew::complete) >= Int{0}); });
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
            if (iden == onClock.iden)
                asksForIt = true;
            else
                EXPECT_TRUE(pick.round > 1 && pick.season == season);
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

// The request while the user is on the clock: the positions of the five best prospects still
// in this draft, the clubs holding one of the 19 picks after his whose three greatest needs
// include one of them, at most four of them asked.
class DraftDayRequest : public DraftDayOffers {
  protected:
    static constexpr Int onClock = 40;  // round 2, pick 9

    // A club whose three greatest needs are `needs`: every other ranked position is five deep
    // in players rated 99. It holds late picks of this draft and every round of the next, so it
    // has the makings of a package.
    TeamNew needyClub(const std::string& name, std::array<std::string_view, 3> needs) {
        const TeamNew club = addClub(name, "West Coast", "4-3 Man");
        for (std::string_view position : positionList) {
            if (position == "K" || position == "P" ||
                std::find(needs.begin(), needs.end(), position) != needs.end())
                continue;
            for (int i = 0; i < 5; ++i) addPlayer(name, std::string(position), 99);
        }
        for (Int round = 1; round <= 7; ++round) addPick(club, season + 1, round, 16);
        for (Int round = 5; round <= 7; ++round) addPick(club, season, round, 16 + clubs_++);
        return club;
    }

    // The top five positions are QB, RB, WR, TE and OT; OG comes sixth. A CB already drafted
    // and an S of next year's class rank above them all and do not count.
    static void prospects(std::initializer_list<std::string_view> positions = {"QB", "RB", "WR",
                                                                               "TE", "OT", "OG"}) {
        Int score = 900;
        for (std::string_view position : positions) {
            PlayerNew p = addProspect(std::string(position), 1'000);
            store().write([&](WriteTx& tx) {
                tx.update(*tx.find<PlayerNew>(p.iden),
                          [&](PlayerNew& x) { x.projDraftScore = score; });
            });
            score -= 10;
        }
        for (auto [position, draftSeason, draftNum] :
             {std::tuple{"CB", season, Int{3}}, {"S", season + 1, Int{-1}}}) {
            PlayerNew p = addProspect(position, 1'000, draftSeason);
            store().write([&](WriteTx& tx) {
                tx.update(*tx.find<PlayerNew>(p.iden), [&](PlayerNew& x) {
                    x.projDraftScore = 990;
                    x.draftNum = draftNum;
                });
            });
        }
    }

    std::set<std::string> offeringClubs() {
        std::set<std::string> names;
        for (const OfferNew& offer : offers()) names.insert(offer.offerTeam);
        return names;
    }
    void clearOffers() {
        store().write(
            [](WriteTx& tx) { tx.removeAll<OfferNew>(field(&OfferNew::complete) >= Int{0}); });
    }

    int clubs_ = 0;
};

TEST_F(DraftDayRequest, AtMostFourClubsPickingSoonAfterWhoNeedTheTopPositions) {
    prospects();
    addPickAtIndex(onClock, user);
    // Six clubs within the 19 picks after his, each needing one of the top five positions.
    const std::vector<TeamNew> asked = {
        needyClub("Quarterbacks", {"QB", "CB", "S"}), needyClub("Runners", {"RB", "DE", "S"}),
        needyClub("Receivers", {"WR", "CB", "DE"}),   needyClub("Ends", {"TE", "OLB", "S"}),
        needyClub("Tackles", {"OT", "OG", "DE"}),     needyClub("Passers", {"QB", "RB", "WR"}),
    };
    const Int offsets[] = {1, 4, 9, 13, 17, 19};
    for (std::size_t c = 0; c < asked.size(); ++c) addPickAtIndex(onClock + offsets[c], asked[c]);
    // Never asked: a club that needs only the sixth position and those of prospects who do not
    // count, one needing a top position whose pick is the twentieth after his, and the user's
    // own later pick.
    addPickAtIndex(onClock + 2, needyClub("Guards", {"OG", "CB", "S"}));
    addPickAtIndex(onClock + 20, needyClub("Late", {"QB", "RB", "WR"}));
    addPickAtIndex(onClock + 3, user);
    for (Int offset : {5, 6, 7, 8}) addPickAtIndex(onClock + offset, asked[0]);  // one club, once

    std::set<std::string> askedNames;
    for (const TeamNew& c : asked) askedNames.insert(c.name);
    std::set<std::string> everAsked;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        clearOffers();
        const int made = requestDraftDayOffers(onClock);
        const std::set<std::string> clubs = offeringClubs();
        EXPECT_EQ(made, static_cast<int>(offers().size()));
        EXPECT_EQ(clubs.size(), offers().size());  // one offer a club
        EXPECT_EQ(made, 4);                        // every club asked has the picks for an offer
        for (const std::string& name : clubs) {
            EXPECT_TRUE(askedNames.count(name)) << name;
            everAsked.insert(name);
        }
    }
    // The random order of the picks after his reaches every club in time.
    EXPECT_EQ(everAsked, askedNames);
}

TEST_F(DraftDayRequest, NoOneIsAskedWithoutFivePositionsNorPastTheLastPick) {
    addPickAtIndex(onClock, user);
    const TeamNew club = needyClub("Quarterbacks", {"QB", "RB", "WR"});
    addPickAtIndex(onClock + 1, club);
    // Four positions among the prospects left: nobody is asked.
    prospects({"QB", "RB", "WR", "TE"});
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        EXPECT_EQ(requestDraftDayOffers(onClock), 0);
    }
    EXPECT_TRUE(offers().empty());

    // With the fifth, the club after the last pick but one is asked; picks past the 224th are
    // never looked for.
    prospects({"OT"});
    addPickAtIndex(221, user);
    addPickAtIndex(223, club);
    int made = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        clearOffers();
        made += requestDraftDayOffers(221);
        for (const OfferNew& offer : offers()) EXPECT_EQ(offer.offerTeam, club.name);
    }
    EXPECT_GT(made, 0);
}

}  // namespace
}  // namespace ostrel::testing
