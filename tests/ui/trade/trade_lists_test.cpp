// The trade centre's lists and badges, the selection of a club's players and picks, the pick's
// page in both modes, and the rows of items and of whole offers.
#include <gtest/gtest.h>

#include "league/trade_values.h"
#include "records/draft_pick.h"
#include "trade_fixture.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/trade/select_to_trade_vc.h"
#include "ui/trade/trade_center_vc.h"
#include "ui/trade/trade_pick_detail_vc.h"

namespace ostrel::testing {
namespace {

// Tests drive the trade screens the way a user does: a screen is pushed on the roster tab's stack,
// its outlets and rows are tapped, and labels, badges and the top screen are read back. Offers
// reach the screens by two roads, as stored records that the trade centre lists and as the shared
// selection that the offer, card and pick screens work on. The helpers here find a partner club,
// read its undrafted picks and move a stored offer to another week.
class TradeLists : public TradeTest {
  protected:
    // The club of the first player willingPlayer finds, so it has at least one contracted player
    // rated 70 or more who would join the user. Tests call it once and keep the name, since a
    // trade can change the answer.
    std::string otherClub() { return willingPlayer().team; }
    // Picks are matched by the club holding them now, not the one they started with. The fetch
    // gives no order, so tests index into one kept vector instead of fetching again.
    std::vector<DraftPickNew> openPicks(const std::string& club) {
        return store().fetch<DraftPickNew>(field(&DraftPickNew::curTmIden) == teamNamed(club).iden &&
                                           field(&DraftPickNew::complete) == false);
    }
    // Only the stored record changes; an OfferNew copied earlier keeps its old week. The iden must
    // already be stored, because the result of find is dereferenced unchecked.
    void setWeek(const std::string& iden, Int week) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<OfferNew>(iden), [&](OfferNew& o) { o.week = week; });
        });
    }
};

TEST_F(TradeLists, TheCentreListsOpenOffersNewestFirstAndTheLeaguesTrades) {
    auto centre = std::make_shared<TradeCenterVC>();
    nav().push(centre);
    EXPECT_EQ(text(*centre, "tableHeader"), "NO OFFERS RECEIVED");
    EXPECT_FALSE(shown(*centre, "tradeBadgeView"));
    EXPECT_FALSE(tabs->viewControllers()[rosterTab]->tabBarItem.badgeValue);
    nav().popToRoot();

    const std::vector<PlayerNew> mine = userPlayers();
    const std::string other = otherClub();
    // receivedOffer puts in the first open pick the store gives for the club, so these three
    // offers share one pick while asking for different players. The end of the test depends on
    // that shared pick.
    const OfferNew a = receivedOffer(other, mine[0]);
    const OfferNew b = receivedOffer(other, mine[1]);
    const OfferNew c = receivedOffer(other, mine[2]);
    // Weeks 5, 7 and 5 put b first and leave a and c tied; the tie is expected in the order the
    // offers were stored.
    setWeek(a.iden, 5);
    setWeek(b.iden, 7);
    setWeek(c.iden, 5);
    // Neither an empty offer nor one of last season counts.
    OfferNew empty;
    // Season and both clubs are right here, but no player or pick is added on either side.
    empty.season = gameState().curSeason;
    empty.offerTeam = other;
    empty.recTeam = user;
    OfferNew old = *store().find<OfferNew>(a.iden);
    // The copy needs its own iden to be a second record beside a; apart from that only its season
    // differs.
    old.iden = newUuid();
    old.season -= 1;
    store().write([&](WriteTx& tx) {
        tx.add(empty);
        tx.add(old);
    });

    centre = std::make_shared<TradeCenterVC>();
    nav().push(centre);
    // Five offers are stored and three may be listed. The size is asserted because the next lines
    // index the list.
    ASSERT_EQ(centre->userTradeOffers.size(), 3u);
    EXPECT_EQ(centre->userTradeOffers[0].iden, b.iden);
    EXPECT_EQ(centre->userTradeOffers[1].iden, a.iden);
    EXPECT_EQ(centre->userTradeOffers[2].iden, c.iden);
    EXPECT_EQ(text(*centre, "tableHeader"), "TRADE OFFERS RECEIVED");
    EXPECT_EQ(text(*centre, "tradeBadgeNum"), "3");
    EXPECT_EQ(tabs->viewControllers()[rosterTab]->tabBarItem.badgeValue, "3");

    // Declined on the offer screen, the offer leaves the list and both badges.
    centre->outlet<TableView>("tradeTable")->tapRow({0, 0});
    auto& offer = topAs<TradeOfferVC>();
    EXPECT_EQ(selection().selectedOffer.iden, b.iden);
    // Declining also returns to the same centre object, which must count again when it reappears:
    // 3 offers become 2, with no new screen pushed.
    offer.declineOfferAct();
    ASSERT_EQ(top(), centre.get());
    EXPECT_EQ(centre->userTradeOffers.size(), 2u);
    EXPECT_EQ(text(*centre, "tradeBadgeNum"), "2");
    EXPECT_EQ(tabs->viewControllers()[rosterTab]->tabBarItem.badgeValue, "2");

    // A trade carried out shows among the league's trades; its row opens nothing.
    gameState().salaryCapOn = false;
    // The offer is read again from the store because the local a was copied before setWeek; the
    // row below is expected to show week 5.
    ASSERT_TRUE(executeTrade(*store().find<OfferNew>(a.iden)));
    nav().popToRoot();
    centre = std::make_shared<TradeCenterVC>();
    nav().push(centre);
    centre->outlet<SegmentedControl>("tradeOfferSeg")->choose(1);
    EXPECT_EQ(text(*centre, "tableHeader"), "LEAGUE TRADES");
    EXPECT_FALSE(shown(*centre, "tradeBadgeView"));
    // One row only: neither the declined b nor the still listed c counts as a trade.
    ASSERT_EQ(centre->outlet<TableView>("tradeTable")->numberOfRows(0), 1);
    auto* row = dynamic_cast<TradeCellVC*>(centre->outlet<TableView>("tradeTable")->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tradeTime->text, "Week 5 - " + std::to_string(gameState().curSeason));
    EXPECT_TRUE(row->tradeArrow->symbol.empty());
    centre->outlet<TableView>("tradeTable")->tapRow({0, 0});
    EXPECT_EQ(top(), centre.get());
    // The other open offer held the same pick and was closed with the trade.
    centre->outlet<SegmentedControl>("tradeOfferSeg")->choose(0);
    EXPECT_EQ(text(*centre, "tableHeader"), "NO OFFERS RECEIVED");
    EXPECT_FALSE(tabs->viewControllers()[rosterTab]->tabBarItem.badgeValue);
}

// Checks how a side of any size is squeezed into two slots, using one cell for every case so that
// text left over from the previous case would show up.
TEST_F(TradeLists, TheOfferRowShowsTwoAssetsASide) {
    const std::string other = otherClub();
    const std::vector<PlayerNew> mine = userPlayers();
    const std::vector<DraftPickNew> theirs = openPicks(other);
    // The last case reads theirs[0] to theirs[3].
    ASSERT_GE(theirs.size(), 4u);
    struct Case {
        std::size_t players, picks;
        std::string sub1, sub2;  // "" for the asset's own line
    };
    // With one kind of asset the slots show the first two and the second slot counts the rest: 4
    // players give 4 - 2 = "+ 2 others". With both kinds, players take the first slot and picks
    // the second, each counting its own rest: 1 player and 3 picks give 3 - 1 = "+ 2 others" in
    // the second.
    const std::vector<Case> cases = {
        {0, 0, "", ""}, {3, 0, "", "+ 1 other"}, {4, 0, "", "+ 2 others"},
        {2, 1, "+ 1 other", ""}, {1, 3, "", "+ 2 others"}, {0, 4, "", "+ 2 others"},
    };
    TradeCellVC cell(TradeCellVC::Prototype::Offer);
    for (const Case& c : cases) {
        OfferNew offer;
        offer.season = gameState().curSeason;
        offer.week = 1;
        offer.recTeam = user;
        offer.offerTeam = other;
        for (std::size_t i = 0; i < c.players; ++i) offer.recTeamPlayers.append(mine[i]);
        for (std::size_t i = 0; i < c.picks; ++i) offer.recTeamPicks.append(theirs[i]);
        cell.configureOffer(offer, 0);
        const std::string what = std::to_string(c.players) + " players, " + std::to_string(c.picks);
        const auto& s = cell.recSlots;
        // An empty side must blank both slots and the face; the checks further down expect at
        // least one asset.
        if (c.players + c.picks == 0) {
            EXPECT_EQ(s[0].name->text, "") << what;
            EXPECT_EQ(s[1].name->text, "") << what;
            EXPECT_TRUE(s[0].face->composedFace().empty()) << what;
            continue;
        }
        if (c.players > 0) {
            EXPECT_EQ(s[0].name->text, mine[0].basePosition + ". " + mine[0].forename + " " +
                                           mine[0].surname) << what;
            if (c.sub1.empty()) {
                EXPECT_EQ(s[0].sub->text, "AGE: " + std::to_string(mine[0].age) + ", OVR: " +
                                              std::to_string(mine[0].curRatingOVR)) << what;
            }
        } else {
            // Without players the first pick moves up into the first slot, and a symbol on one of
            // the face's parts stands in for a portrait.
            EXPECT_EQ(s[0].sub->text, "PICK " + std::to_string(theirs[0].pickNum)) << what;
            EXPECT_EQ(s[0].face->parts()[7]->symbol, "person.crop.circle.badge.plus") << what;
        }
        if (!c.sub1.empty()) {
            EXPECT_EQ(s[0].sub->text, c.sub1) << what;
        }
        if (!c.sub2.empty()) {
            EXPECT_EQ(s[1].sub->text, c.sub2) << what;
        }
        // An empty sub2 is skipped above, so the lone pick's own line in the second slot is
        // checked here.
        if (c.players == 2 && c.picks == 1) {
            EXPECT_EQ(s[1].sub->text, "PICK " + std::to_string(theirs[0].pickNum)) << what;
        }
        // The other side gives nothing.
        EXPECT_EQ(cell.offSlots[0].name->text, "") << what;
    }
    // The cell was last configured with index 0; the item row test below passes 1 and expects
    // CustomWhite.
    EXPECT_EQ(cell.backgroundColor, Color::named("ThemeVeryLightGray"));

    // The expiry of an open offer.
    const std::vector<std::tuple<Int, Int, std::string>> expiry = {
        {7, 7, "Expires in 1 week"}, {6, 7, "Expires in 1 week"}, {5, 7, "Expires this week"},
        {6, 8, "Expires this week"}, {8, 8, "Expires this week"}, {3, 3, "Expires in 2 weeks"},
        {0, 0, "Expires this week"},
    };
    for (const auto& [made, now, want] : expiry)
        EXPECT_EQ(offerExpiryText(made, now), want) << made << " in " << now;
}

TEST_F(TradeLists, TheItemRowsOfPlayersAndPicks) {
    GameState& state = gameState();
    const PlayerNew theirs = willingPlayer();
    // The configure calls below are handed no offer, so the items' club is set in the shared
    // selection first.
    selection().selectedOffer.offerTeam = theirs.team;
    TradeCellVC cell;
    // A pick first, then a player in the same cell: the full face comes back.
    DraftPickNew pick = openPicks(theirs.team).front();
    cell.configureTradePick(pick, 1);
    EXPECT_EQ(cell.labelOne->text, "PK");
    EXPECT_EQ(cell.labelTwoHead->text,
              "Round " + std::to_string(pick.round) + " - " + std::to_string(pick.season));
    EXPECT_EQ(cell.labelTwoSub->text, "PICK " + std::to_string(pick.pickNum) + " (PROJ)");
    EXPECT_EQ(cell.labelThreeSub->text, "FROM");
    EXPECT_EQ(cell.labelValue->text, tradeValueText(pickTradeValue(pick)));
    EXPECT_TRUE(cell.playerFace->shirtBase()->hidden);
    EXPECT_EQ(cell.backgroundColor, Color::named("CustomWhite"));

    cell.configureTradePlayer(theirs, 2);
    // The pick hid the shirt, so configuring a player has to show it again and not rely on a fresh
    // cell.
    EXPECT_FALSE(cell.playerFace->shirtBase()->hidden);
    EXPECT_FALSE(cell.playerFace->composedFace().empty());
    EXPECT_EQ(cell.labelTwoSub->text, std::to_string(theirs.age) + " YRS / OVR " +
                                          std::to_string(theirs.curRatingOVR));
    EXPECT_EQ(cell.labelThreeSub->text, "CAP HIT");
    // The amount depends on the generated contract, so only its form is checked.
    EXPECT_TRUE(cell.labelThreeHead->text.starts_with("$"));
    EXPECT_TRUE(cell.labelThreeHead->text.ends_with("M"));

    // Draft day: this season's pick has its final number; a prospect his rating unknown.
    state.curWeek = 0;
    state.curPreSeasonWeek = 6;
    // The open pick fetched may belong to a later season, whose number would not be final yet.
    // Only the local copy is changed.
    pick.season = state.curSeason;
    cell.configureTradePick(pick, 0);
    EXPECT_EQ(cell.labelTwoSub->text, "PICK " + std::to_string(pick.pickNum));
    PlayerNew rookie = theirs;
    rookie.draftSeason = state.curSeason;
    cell.configureTradePlayer(rookie, 0);
    EXPECT_EQ(cell.labelTwoSub->text, std::to_string(rookie.age) + " YRS / OVR ??");
}

TEST_F(TradeLists, TheSelectionAndThePickPageBuildAnOffer) {
    const PlayerNew wanted = willingPlayer();
    TradeOfferVC& offer = openOffer(newOfferFor(wanted));
    // The other club's picks, in draft order, season by season.
    offer.tem2Add();
    auto& select = topAs<SelectToTradeVC>();
    select.pickAct();
    const auto& picks = select.tradeSelectPicks;
    ASSERT_FALSE(picks.empty());
    // Season is compared first, then round * 32 + pickNum. With numbers 1 to 32 in a round, round
    // 1 pick 32 gives 64 and round 2 pick 1 gives 65, so rounds do not overlap.
    for (std::size_t i = 1; i < picks.size(); ++i)
        ASSERT_LE(std::tuple(picks[i - 1].season, picks[i - 1].round * 32 + picks[i - 1].pickNum),
                  std::tuple(picks[i].season, picks[i].round * 32 + picks[i].pickNum));
    EXPECT_TRUE(select.outlet<View>("pickPlayerSeg")->hidden);
    // A pick is put in by its page and the offer comes back with it.
    select.outlet<TableView>("playersInTradeTeam")->tapRow({0, 0});
    auto& page = topAs<TradePickDetailVC>();
    EXPECT_EQ(page.navigationItem().rightButtons().front()->symbol, "plus.circle.fill");
    EXPECT_FALSE(shown(page, "tradeBut"));
    EXPECT_EQ(text(page, "SelectedPickTeam"), wanted.team);
    // One call leaves both the page and the selection list, landing on the offer screen that was
    // opened first.
    page.tradeAct();
    ASSERT_EQ(top(), &offer);
    // The wanted player was there from the start, so the pick makes two rows and sits at row 1,
    // after him.
    EXPECT_EQ(offer.outlet<TableView>("tem2Table")->numberOfRows(0), 2);
    // Its row opens the page again, now to take it out.
    offer.outlet<TableView>("tem2Table")->tapRow({0, 1});
    auto& again = topAs<TradePickDetailVC>();
    EXPECT_EQ(again.navigationItem().rightButtons().front()->symbol, "minus.circle.fill");
    // The same action adds or removes, depending on whether the offer already holds the pick.
    again.tradeAct();
    ASSERT_EQ(top(), &offer);
    EXPECT_EQ(offer.outlet<TableView>("tem2Table")->numberOfRows(0), 1);

    // The user's side, players by position group: opened again on the list shown last.
    offer.tem1Add();
    auto& mine = topAs<SelectToTradeVC>();
    // The mode is static and so outlives the screen: pickAct on the other club's list left it at
    // 1, and this new screen opens on picks too.
    EXPECT_EQ(SelectToTradeVC::tradeSelectMode, 1);
    mine.playerAct();
    EXPECT_FALSE(mine.outlet<View>("pickPlayerSeg")->hidden);
    auto* seg = mine.outlet<SegmentedControl>("pickPlayerSeg");
    // Segment 5 is the offensive line, which groups three positions.
    seg->choose(5);
    ASSERT_FALSE(mine.tradeSelectPlayers.empty());
    for (const PlayerNew& p : mine.tradeSelectPlayers) {
        EXPECT_TRUE(p.position == "OT" || p.position == "OG" || p.position == "C") << p.position;
        EXPECT_EQ(p.team, user);
        EXPECT_GT(p.length, 0);
    }
    for (std::size_t i = 1; i < mine.tradeSelectPlayers.size(); ++i)
        EXPECT_GE(mine.tradeSelectPlayers[i - 1].curRatingOVR, mine.tradeSelectPlayers[i].curRatingOVR);
    const PlayerNew lineman = mine.tradeSelectPlayers.front();
    mine.outlet<TableView>("playersInTradeTeam")->tapRow({0, 0});
    auto& card = topAs<PlayerVC>();
    EXPECT_TRUE(card.tradeFlag);
    card.tradeAct();
    ASSERT_EQ(top(), &offer);
    // Exactly one iden: the card put the lineman on the user's side and nothing else got there.
    EXPECT_EQ(selection().selectedOffer.recTeamPlayers.idens(), std::vector<std::string>{lineman.iden});
    // Picks then players again: all positions.
    offer.tem1Add();
    auto& third = topAs<SelectToTradeVC>();
    third.pickAct();
    third.playerAct();
    // Segment 5 was chosen on the earlier screen; going through picks must bring the filter back
    // to 0.
    EXPECT_EQ(third.outlet<SegmentedControl>("pickPlayerSeg")->selectedIndex(), 0);
}

TEST_F(TradeLists, ThePickPageStartsAnOfferUntilTheDeadlineButNeverForTheUsersOwnPick) {
    GameState& state = gameState();
    const std::string other = otherClub();
    selection().selectedPick = openPicks(other).front();
    auto page = std::make_shared<TradePickDetailVC>();
    nav().push(page);
    EXPECT_EQ(title(*page, "tradeBut"), "MAKE TRADE OFFER");
    // Opened outside an offer, the page has no plus or minus in the bar and works through its own
    // button instead.
    EXPECT_TRUE(page->navigationItem().rightButtons().front()->symbol.empty());
    page->tradeButAct();
    auto& offer = topAs<TradeOfferVC>();
    EXPECT_EQ(selection().selectedOffer.offerTeam, other);
    EXPECT_EQ(selection().selectedOffer.recTeam, user);
    // The new offer starts with just this pick on the other club's side.
    EXPECT_EQ(offer.outlet<TableView>("tem2Table")->numberOfRows(0), 1);
    nav().popToRoot();

    // The user's own pick is not offered back to him.
    selection().selectedPick = openPicks(user).front();
    auto own = std::make_shared<TradePickDetailVC>();
    nav().push(own);
    EXPECT_FALSE(shown(*own, "tradeBut"));
    // The action is called although its button is hidden, so the refusal must lie in the action
    // itself and not only in the view.
    own->tradeButAct();
    EXPECT_EQ(top(), own.get());
    nav().popToRoot();

    // Past week 8 the button says so and does nothing.
    state.curWeek = 9;
    selection().selectedPick = openPicks(other).front();
    // The week is set before the page is made, so the title is already the late one when it is
    // first shown.
    auto late = std::make_shared<TradePickDetailVC>();
    nav().push(late);
    EXPECT_EQ(title(*late, "tradeBut"), "TRADE (PRE WK 9)");
    late->tradeButAct();
    EXPECT_EQ(top(), late.get());
}

}  // namespace
}  // namespace ostrel::testing
