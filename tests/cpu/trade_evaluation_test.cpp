/*
 * Checks how a club is picked as buyer for a player, how the package of picks for him is put
 * together, and which position a club should fill. The fixture names one computer club as seller
 * and one as buyer and empties the store of draft picks, so a test decides exactly what either
 * side can offer. Picks are made to order by their worth, measured against the player's own trade
 * value, which lets the expected sums follow from that value. The asserts on the value guard this
 * arithmetic: outside their range the picks would no longer play their intended parts.
 */
#include "cpu/trade_evaluation.h"

#include <gtest/gtest.h>

#include "league/team_cap.h"
#include "league/trade_values.h"
#include "players/player_trade_value.h"
#include "trade_fixture.h"

namespace ostrel::testing {
namespace {

// In week 5 the coming draft is next season's; the fallback draft is the one after.
constexpr Int comingDraft = tradeLeagueSeason + 1;
constexpr Int fallbackDraft = tradeLeagueSeason + 2;

class TradeEvaluationTest : public TradeLeagueTest {
  protected:
    void SetUp() override {
        TradeLeagueTest::SetUp();
        seller = computerClub(0);
        buyer = computerClub(1);
        store().write([&](WriteTx& tx) { tx.removeAll(Query<DraftPickNew>{}); });
    }

    // A fringe starter, worth a late-round pick to the buyer.
    PlayerNew fringePlayer(Int rating = 72) {
        PlayerNew player = playersOf(seller.name, "TE").front();
        // With all three ratings equal, it makes no difference to the expected numbers which of
        // them a calculation reads.
        change(player, [&](PlayerNew& p) {
            p.curRatingOVR = p.valRatingOVR = rating;
            p.potRatingOVR = rating;
        });
        return reread(player);
    }

    // A pick of the draft worth exactly `value`; late picks take every small value.
    static DraftPickNew addPickWorth(const TeamNew& holder, Int draft, Int value) {
        // Walks seven rounds of 32 from the last pick to the first: 224 gives round 223 / 32 + 1 =
        // 7, pick 223 % 32 + 1 = 32, and 33 gives round 2, pick 1. Where several picks share a
        // value, the latest is taken.
        for (Int n = 224; n >= 1; --n) {
            DraftPickNew pick;
            pick.season = draft;
            pick.round = (n - 1) / 32 + 1;
            pick.pickNum = (n - 1) % 32 + 1;
            pick.origTmIden = pick.curTmIden = holder.iden;
            if (pickTradeValue(pick) != value) continue;
            store().write([&](WriteTx& tx) { tx.add(pick); });
            return pick;
        }
        // Records the failure without ending the test, since a fatal assert cannot be used in a
        // function that returns a value. The caller goes on with a blank pick.
        ADD_FAILURE() << "no pick of " << draft << " is worth " << value;
        return {};
    }

    static std::vector<std::string> idensOf(const RecordList<DraftPickNew>& picks) {
        return picks.idens();
    }

    TeamNew seller, buyer;
};

TEST_F(TradeEvaluationTest, TheBuyerIsTheClubHeImprovesMostThatCanPayHim) {
    const PlayerNew player = fringePlayer();
    const Int capNeeded = 2'000'000;
    // Room exactly equal to the money due is not enough.
    auto setRoom = [&](Int room) {
        const Int hit = teamCapHit(club(buyer.name));
        // Solves cap + carry - hit = room for the carry. With a cap of 200, a hit of 190 and a
        // wanted room of 5, the carry is 5 + 190 - 200 = -5.
        changeClub(buyer.name,
                   [&](TeamNew& t) { t.capCarry = room + hit - gameState().salaryCapAmount; });
    };
    struct Case {
        Int tightEnds, room;
        Int upgrade;  // 0: not a buyer
    };
    // Every offensive scheme rotates two tight ends and carries three: with none the depth is
    // 40 x 160 / 155 = 41.
    const Case cases[] = {
        {0, capNeeded + 1, 72 - 41},
        {0, capNeeded, 0},
        {4, capNeeded + 1, 72 - 61},  // (100 x 60 + 60 x 60) / 155
        {5, capNeeded + 1, 0},
    };
    // Five tight ends give the same depth average as four, 61, because only two rotate. That the
    // club then stops being a buyer is down to the number it holds, not to their quality.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tightEnds << " tight ends, room " << c.room);
        for (const PlayerNew& p : playersOf(buyer.name, "TE")) removePlayer(p);
        for (Int i = 0; i < c.tightEnds; ++i) {
            PlayerNew te;
            te.team = buyer.name;
            te.position = te.basePosition = "TE";
            te.valRatingOVR = 60;
            store().write([&](WriteTx& tx) { tx.add(te); });
        }
        // Must follow the change of tight ends, because the room is worked back from the club's
        // cap hit at this moment.
        setRoom(c.room);
        // The result comes back through these two, so they start out as no buyer found: for a club
        // that is ruled out they must still read 0 and a blank name.
        Int bestUpgrade = 0;
        TeamNew bestTeam;
        evaluateTradeBuyer(club(buyer.name), capNeeded, player, bestUpgrade, bestTeam);
        EXPECT_EQ(bestUpgrade, c.upgrade);
        EXPECT_EQ(bestTeam.name, c.upgrade ? buyer.name : "");
    }
}

TEST_F(TradeEvaluationTest,
       ThePackageIsTheFirstPickThatPaysAndTheSellerReturnsOneWorthMoreThanTheSurplus) {
    const PlayerNew player = fringePlayer();
    const Int value = calcPlayerTradeValue(player, buyer);
    // At 10 or more, the 9-point pick can never pay for him alone. For a value of 20 the buyer
    // gives a pick of 30; the seller then owes more than 10 and adds the pick of 11, which makes
    // 31 on its side.
    ASSERT_GE(value, 10);
    ASSERT_LE(value, 40) << "the value must be one that late picks take";
    // Cheapest first: the 9-point last pick, then the one worth value + 10, then the first pick.
    addPickWorth(buyer, comingDraft, 9);
    const DraftPickNew pays = addPickWorth(buyer, comingDraft, value + 10);
    addPickWorth(buyer, comingDraft, 3000);
    const DraftPickNew exact = addPickWorth(seller, comingDraft, 10);
    const DraftPickNew more = addPickWorth(seller, comingDraft, 11);
    // The pick of 10 lies later in the draft, so a search from the cheapest end meets it first. It
    // is passed over because it only equals the surplus.
    ASSERT_GT(exact.pickNum + exact.round * 32, more.pickNum + more.round * 32);

    const OfferNew offer = buildTradePackage(player, buyer);
    EXPECT_EQ(offer.offerTeam, buyer.name);
    EXPECT_EQ(offer.recTeam, seller.name);
    EXPECT_EQ(offer.recTeamPlayers.idens(), std::vector<std::string>{player.iden});
    EXPECT_EQ(idensOf(offer.offerTeamPicks), std::vector<std::string>{pays.iden});
    EXPECT_EQ(offer.offerTeamValue, value + 10);
    EXPECT_EQ(idensOf(offer.recTeamPicks), std::vector<std::string>{more.iden});
    EXPECT_EQ(offer.recTeamValue, value + 11);
    EXPECT_EQ(offer.complete, offerOpen);
    EXPECT_EQ(offer.season, tradeLeagueSeason);
    EXPECT_EQ(offer.week, 5);
}

TEST_F(TradeEvaluationTest,
       WithoutASinglePickThatPaysTheBuyerAddsToItsEarliestPickOfTheFallbackDraft) {
    const PlayerNew player = fringePlayer(75);
    const Int value = calcPlayerTradeValue(player, buyer);
    // Keeps value - 10 at 12 or more, above the small pick's 10, so that it falls on an earlier
    // pick. For a value of 30 the two are worth 20 and 10: neither pays alone, together they pay
    // exactly.
    ASSERT_GE(value, 22);
    ASSERT_LE(value, 50);
    addPickWorth(buyer, comingDraft, 9);
    const DraftPickNew small = addPickWorth(buyer, fallbackDraft, 10);
    const DraftPickNew earliest = addPickWorth(buyer, fallbackDraft, value - 10);
    // Not part of the offer, but needed: a seller without a pick gets no package, even when
    // nothing is to be returned.
    addPickWorth(seller, comingDraft, 9);

    const OfferNew offer = buildTradePackage(player, buyer);
    EXPECT_EQ(idensOf(offer.offerTeamPicks), (std::vector<std::string>{earliest.iden, small.iden}));
    EXPECT_EQ(offer.offerTeamValue, value);
    EXPECT_TRUE(offer.recTeamPicks.empty());  // no surplus, nothing returned
    EXPECT_EQ(offer.recTeamValue, value);
}

TEST_F(TradeEvaluationTest, NoPackageFitsWithoutEnoughPicksOnEitherSide) {
    const PlayerNew player = fringePlayer();
    const Int value = calcPlayerTradeValue(player, buyer);
    // From 11 up, picks of 9 and 10 each fall short, as the second case needs. In the last case
    // the surplus is 10 and the seller's pick of 10 does not exceed it.
    ASSERT_GE(value, 11);
    struct Case {
        const char* what;
        std::vector<std::pair<Int, Int>> buyerPicks, sellerPicks;  // (draft, value)
    };
    const Case cases[] = {
        {"the buyer has no pick", {}, {{comingDraft, 9}}},
        {"no pick pays and none is of the fallback draft",
         {{comingDraft, 9}, {comingDraft, 10}},
         {{comingDraft, 9}}},
        {"the seller has no pick, even with nothing to return", {{comingDraft, value}}, {}},
        {"the seller cannot cover the surplus", {{comingDraft, value + 10}}, {{comingDraft, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().write([&](WriteTx& tx) { tx.removeAll(Query<DraftPickNew>{}); });
        for (const auto& [draft, worth] : c.buyerPicks) addPickWorth(buyer, draft, worth);
        for (const auto& [draft, worth] : c.sellerPicks) addPickWorth(seller, draft, worth);
        EXPECT_TRUE(isBlankOffer(buildTradePackage(player, buyer)));
    }
}

TEST_F(TradeEvaluationTest, TheFallbackDraftIsNextSeasonsOnlyWhileTheFirstWeekIsReached) {
    struct Case {
        Int week, stage, fallback;
    };
    // Only week 1 gives next season's draft. Week 2 and both preseason stages, where the week is
    // 0, give the one after.
    for (const Case c : {Case{1, 0, 1}, Case{2, 0, 2}, Case{0, 6, 2}, Case{0, 2, 2}}) {
        gameState().curWeek = c.week;
        gameState().curPreSeasonWeek = c.stage;
        EXPECT_EQ(tradeFallbackSeason(), tradeLeagueSeason + c.fallback)
            << c.week << "/" << c.stage;
    }
}

TEST_F(TradeEvaluationTest, TheClubFillsWhereItIsShortAndOtherwiseTakesASafety) {
    const TeamNew team = club(buyer.name);
    const std::string off = team.hcOffStyle(), def = team.hcDefStyle();
    store().write([&](WriteTx& tx) {
        for (std::string_view position : positionList) {
            // One above the count the scheme carries, so that no position is short and the choice
            // falls back to the safety.
            const Int wanted =
                rosterCountsByStyle(positionCountStyle(position, off, def), position) + 1;
            // Starts from the number already there, so a position that has enough gets nobody:
            // with two on hand and four wanted, two are added.
            for (Int i = static_cast<Int>(playersOf(team.name, std::string(position)).size());
                 i < wanted; ++i) {
                PlayerNew p;
                p.team = team.name;
                p.position = p.basePosition = std::string(position);
                tx.add(p);
            }
        }
    });
    EXPECT_EQ(pickPositionToFill(team), "S");

    for (const PlayerNew& p : playersOf(team.name, "TE")) removePlayer(p);
    EXPECT_EQ(pickPositionToFill(team), "TE");
}

}  // namespace
}  // namespace ostrel::testing
