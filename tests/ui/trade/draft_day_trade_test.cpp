// The draft room's offers for the user's pick: asked of the computer's clubs when the pick comes
// on the clock, listed by the pick's season as well as its number, opened on the trade offer
// screen, and an accepted one hands the pick over before the next pick is made.
#include <gtest/gtest.h>

#include "core/random.h"
#include "records/offer.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/draft/draft_fixture.h"
#include "ui/kit/table_view.h"
#include "ui/trade/trade_offer_vc.h"

namespace ostrel::testing {
namespace {

TEST_F(DraftRoomTest, OffersForTheUsersPickAreMadeListedAndAccepted) {
    DraftVC& room = openRoom();
    const Int season = gameState().curSeason;
    // An open offer for next season's pick of the same number is another pick's.
    const DraftPickNew onClock = *draftPickAtIndex(2);
    const DraftPickNew later = *store().first<DraftPickNew>(
        field(&DraftPickNew::season) == season + 1 && field(&DraftPickNew::round) == onClock.round &&
        field(&DraftPickNew::pickNum) == onClock.pickNum);
    OfferNew other;
    other.season = season;
    other.offerTeam = teamWithIden(draftPickAtIndex(20)->curTmIden).name;
    other.recTeam = userName();
    other.recTeamPicks.append(later);
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<DraftPickNew>(later.iden), [&](DraftPickNew& p) { p.curTmIden = userIden; });
        tx.add(other);
    });

    seedRandom(3);
    room.skipToUserButton();
    ASSERT_EQ(pickIndex(), 2);
    ASSERT_FALSE(room.userTradeOffers.empty()) << "no club offered with this seed";
    EXPECT_LE(room.userTradeOffers.size(), 4u);
    for (const OfferNew& offer : room.userTradeOffers) {
        EXPECT_NE(offer.iden, other.iden);
        EXPECT_NE(offer.offerTeam, userName());
        const auto& asked = offer.recTeamPicks.idens();
        EXPECT_NE(std::find(asked.begin(), asked.end(), onClock.iden), asked.end());
    }
    EXPECT_EQ(tabs->viewControllers()[1]->tabBarItem.badgeValue,
              std::to_string(room.userTradeOffers.size()));
    // Coming back to the room asks no club again.
    const std::size_t stored = store().fetch<OfferNew>().size();
    room.beginAppearance();
    room.endAppearance();
    EXPECT_EQ(store().fetch<OfferNew>().size(), stored);

    // The trade tab's rows are the offers; one opens on the trade offer screen, full.
    room.tradeAct();
    auto* table = room.outlet<TableView>("draftPickTable");
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(room.userTradeOffers.size()));
    auto* row = dynamic_cast<TradeCellVC*>(table->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->temOff->text, room.userTradeOffers[0].offerTeam);
    EXPECT_EQ(row->tradeTime->text, "Expires this week");
    const OfferNew chosen = room.userTradeOffers[0];
    table->tapRow({0, 0});
    auto* nav = room.navigationController();
    auto* screen = dynamic_cast<TradeOfferVC*>(nav->topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->outlet<View>("offerResponseView")->hidden);
    EXPECT_EQ(screen->interestProgress, 1);
    gameState().salaryCapOn = false;
    screen->offerButtonAct();
    EXPECT_EQ(screen->outlet<Label>("offerOutcomeHeader")->text, "SUCCESS");
    EXPECT_EQ(store().find<DraftPickNew>(onClock.iden)->curTmIden, teamNamed(chosen.offerTeam).iden);

    // Back in the room the pick on the clock is no longer the user's.
    nav->popToRoot();
    EXPECT_FALSE(room.outlet<View>("nextPickButtonView")->hidden);
    EXPECT_EQ(pickIndex(), 2);
}

}  // namespace
}  // namespace ostrel::testing
