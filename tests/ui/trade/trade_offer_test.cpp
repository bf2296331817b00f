// The trade offer screen: a trade proposed from the player card and carried out once however
// often the button is pressed, the refusals (too little offered, the other club's cap) and the
// user's cap warning, a received offer declined or countered, and an offer gone stale.
#include <gtest/gtest.h>

#include "league/trade_values.h"
#include "records/draft_pick.h"
#include "trade_fixture.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/table_view.h"

namespace ostrel::testing {
namespace {

TEST_F(TradeTest, AProposalFromTheCardIsCarriedOutOnceAndKeepsItsRecord) {
    const PlayerNew wanted = willingPlayer();
    selection().selectedPlayer = wanted;
    auto card = std::make_shared<PlayerVC>();
    nav().push(card);
    card->tradePlayerButton();
    auto& screen = topAs<TradeOfferVC>();
    EXPECT_EQ(text(screen, "tem1Name"), user + " GIVE");
    EXPECT_EQ(text(screen, "tem2Name"), wanted.team + " GIVE");
    EXPECT_EQ(text(screen, "tem1Value"), "0");
    EXPECT_TRUE(text(screen, "tem2Needs").starts_with("TEAM NEEDS: "));
    EXPECT_TRUE(text(screen, "tem1Cap").starts_with("CAP SPACE: $"));
    EXPECT_EQ(screen.outlet<TableView>("tem2Table")->numberOfRows(0), 1);
    EXPECT_EQ(screen.interestProgress, 0);
    EXPECT_EQ(title(screen, "offerButton"), "NOT INTERESTED");
    EXPECT_FALSE(shown(screen, "offerResponseView"));
    EXPECT_TRUE(shown(screen, "tem1AddView"));
    // Too little offered: the button does nothing.
    screen.offerButtonAct();
    EXPECT_FALSE(shown(screen, "offerOutcomeView"));

    const double factor = screen.interestFactor;
    fillMeter(screen);
    ASSERT_EQ(screen.interestProgress, 1);
    EXPECT_EQ(screen.interestFactor, factor) << "drawn once per opening";
    EXPECT_EQ(title(screen, "offerButton"), "MAKE TRADE");
    const OfferNew offer = selection().selectedOffer;
    std::vector<std::string> given = offer.recTeamPlayers.idens();
    ASSERT_FALSE(given.empty());

    const Int before = tradesMade();
    gameState().salaryCapOn = false;  // the caps have their own test
    screen.offerButtonAct();
    EXPECT_EQ(text(screen, "offerOutcomeHeader"), "SUCCESS");
    EXPECT_EQ(text(screen, "offerOutcomeSub"), "Congratulations. Trade offer accepted.");
    EXPECT_FALSE(shown(screen, "anotherOffer"));
    EXPECT_EQ(stored(wanted.iden).team, user);
    for (const std::string& iden : given) EXPECT_EQ(stored(iden).team, wanted.team);
    EXPECT_EQ(tradesMade(), before + 1);
    // A second press acts no more.
    screen.offerButtonAct();
    EXPECT_EQ(tradesMade(), before + 1);
    EXPECT_EQ(stored(wanted.iden).team, user);

    // Coming back to the screen finds every item on the other club, as a carried-out trade
    // has them: its record keeps its lists.
    toggleThroughCard(stored(wanted.iden));  // the card takes nothing out of a settled offer
    ASSERT_EQ(top(), &screen);
    const OfferNew record = *store().find<OfferNew>(offer.iden);
    EXPECT_EQ(record.complete, offerAccepted);
    EXPECT_EQ(record.offerTeamPlayers.idens(), std::vector<std::string>{wanted.iden});
    EXPECT_EQ(record.recTeamPlayers.idens(), given);
    EXPECT_FALSE(screen.resetOffer);
    EXPECT_FALSE(shown(screen, "tem1AddView"));
}

TEST_F(TradeTest, TheCapsRefuseOrWarn) {
    const PlayerNew wanted = willingPlayer();
    TradeOfferVC& screen = openOffer(newOfferFor(wanted));
    fillMeter(screen);
    ASSERT_EQ(screen.interestProgress, 1);
    const std::vector<std::string> given = selection().selectedOffer.recTeamPlayers.idens();

    // The other club without room for what it takes on: refused whatever the meter shows.
    setCapCarry(wanted.team, -1'000'000'000);
    screen.offerButtonAct();
    EXPECT_EQ(text(screen, "offerOutcomeHeader"), "CAP ISSUE");
    EXPECT_EQ(text(screen, "offerOutcomeSub"),
              wanted.team + " don't have the cap space to make this trade.");
    EXPECT_TRUE(shown(screen, "anotherOffer"));
    screen.makeAnotherOffer();
    EXPECT_FALSE(shown(screen, "offerOutcomeView"));
    setCapCarry(wanted.team, 1'000'000'000);

    // The user's club over the cap: warned, cancelled, then made.
    setCapCarry(user, -1'000'000'000);
    screen.offerButtonAct();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), "Cap Warning!");
    EXPECT_TRUE(alert()->message().starts_with("This trade will take you $"));
    ASSERT_TRUE(alert()->tap("Cancel Offer"));
    EXPECT_EQ(text(screen, "offerOutcomeHeader"), "OFFER CANCELLED");
    EXPECT_NE(stored(wanted.iden).team, user);
    screen.offerButtonAct();
    ASSERT_TRUE(alert()->tap("Make Offer"));
    EXPECT_EQ(text(screen, "offerOutcomeHeader"), "SUCCESS");
    EXPECT_TRUE(text(screen, "offerOutcomeSub").starts_with("Trade offer accepted. Note: You are now $"));
    EXPECT_EQ(stored(wanted.iden).team, user);
    EXPECT_EQ(stored(given.front()).team, wanted.team);

    // Without a cap the labels say so.
    gameState().salaryCapOn = false;
    toggleThroughCard(stored(wanted.iden));
    EXPECT_EQ(text(screen, "tem1Cap"), "CAP SPACE: \u221E");
}

TEST_F(TradeTest, AReceivedOfferIsDeclinedOrCountered) {
    const std::vector<PlayerNew> mine = userPlayers();
    const std::string other = willingPlayer().team;
    const OfferNew first = receivedOffer(other, mine[0]);
    TradeOfferVC& screen = openOffer(first);
    EXPECT_TRUE(shown(screen, "offerResponseView"));
    EXPECT_FALSE(shown(screen, "tem1AddView"));
    EXPECT_FALSE(shown(screen, "tem2AddView"));
    EXPECT_EQ(screen.outlet<TableView>("tem1Table")->numberOfRows(0), 1);
    EXPECT_EQ(screen.outlet<TableView>("tem2Table")->numberOfRows(0), 1);
    screen.declineOfferAct();
    EXPECT_EQ(store().find<OfferNew>(first.iden)->complete, offerDeclined);
    EXPECT_NE(top(), &screen);

    const OfferNew second = receivedOffer(other, mine[1]);
    TradeOfferVC& again = openOffer(second);
    again.counterOfferAct();
    EXPECT_EQ(store().find<OfferNew>(second.iden)->complete, offerComposing);
    EXPECT_FALSE(shown(again, "offerResponseView"));
    EXPECT_TRUE(shown(again, "tem1AddView"));
    // The countered offer is the user's to change, and keeps his change when stored.
    toggleThroughCard(mine[2]);
    EXPECT_EQ(store().find<OfferNew>(second.iden)->recTeamPlayers.size(), 2u);
    // A decline now is refused: the offer is no longer one received.
    again.declineOfferAct();
    EXPECT_EQ(store().find<OfferNew>(second.iden)->complete, offerComposing);
}

TEST_F(TradeTest, AnOfferWhoseItemLeftIsEmptied) {
    const std::vector<PlayerNew> mine = userPlayers();
    const std::string other = willingPlayer().team;
    const OfferNew offer = receivedOffer(other, mine[0]);
    // His club trades him elsewhere before the user opens the offer.
    const std::string third =
        store().first<TeamNew>(field(&TeamNew::name) != user && field(&TeamNew::name) != other)->name;
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(mine[0].iden), [&](PlayerNew& p) { p.team = third; });
    });
    TradeOfferVC& screen = openOffer(offer);
    EXPECT_TRUE(screen.resetOffer);
    EXPECT_EQ(screen.outlet<TableView>("tem1Table")->numberOfRows(0), 0);
    EXPECT_EQ(screen.outlet<TableView>("tem2Table")->numberOfRows(0), 0);
    EXPECT_EQ(text(screen, "tem2Value"), "0");
    EXPECT_EQ(screen.interestProgress, 0);
    const OfferNew emptied = *store().find<OfferNew>(offer.iden);
    EXPECT_TRUE(emptied.recTeamPlayers.empty());
    EXPECT_TRUE(emptied.offerTeamPicks.empty());
}

TEST_F(TradeTest, APlayerWhoRefusesTheUsersClubShowsNoValue) {
    // The user's club last in the power order, and a player of great ambition and loyalty to
    // his club: he will not join the user's club.
    const PlayerNew p = willingPlayer();
    const Int season = gameState().curSeason;
    store().write([&](WriteTx& tx) {
        for (SeasonRecord* r : tx.query<SeasonRecord>(field(&SeasonRecord::season) == season))
            tx.update(*r, [&](SeasonRecord& x) { x.ovrPower = x.teamIden == gameState().userTeam.iden ? 1'000'000 : 0; });
        tx.update(*tx.first<Skill>(field(&Skill::playerIden) == p.iden &&
                                   field(&Skill::season) == season),
                  [](Skill& k) {
                      k.ambition = 125;
                      k.loyalty = 100;
                  });
        tx.update(*tx.find<PlayerNew>(p.iden), [](PlayerNew& x) {
            x.morale = 100;
            x.potRatingOVR = 99;
        });
    });
    ASSERT_EQ(playerContractInterest(stored(p.iden), gameState().userTeam), 0);
    TradeOfferVC& screen = openOffer(newOfferFor(stored(p.iden)));
    EXPECT_EQ(text(screen, "tem2Value"), "-");
    auto* row = dynamic_cast<TradeCellVC*>(
        screen.outlet<TableView>("tem2Table")->cellForRow(IndexPath{0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labelValue->text, "-");
    // However much the user gives, he cannot have him.
    const std::vector<PlayerNew> mine = userPlayers();
    for (std::size_t i = 0; i < 8 && i < mine.size(); ++i) toggleThroughCard(mine[i]);
    EXPECT_NE(text(screen, "tem1Value"), "0");
    EXPECT_EQ(screen.interestProgress, 0);
    EXPECT_EQ(title(screen, "offerButton"), "NOT INTERESTED");
}

}  // namespace
}  // namespace ostrel::testing
