// The free-agent offers screen: which offers each tab lists as the off-season moves on, the cap
// lines with and without the cap (only this season's unanswered offers charged), and where its
// rows and button lead.
#include <gtest/gtest.h>

#include "contract_fixture.h"
#include "players/user_contract_talks.h"
#include "ui/contract/free_offers_vc.h"
#include "ui/kit/table_view.h"
#include "ui/player/all_players_list_vc.h"
#include "ui/player/filter_player_vc.h"
#include "ui/player/player_vc.h"

namespace ostrel::testing {
namespace {

// Checks which filed offers the screen lists and what they cost against the cap. The tests set
// season and stage in the game state, write offers straight to the store with fileOffer, then open
// a new screen and read its lists, labels and rows. Later screens are pushed on the same
// navigation stack, so top() sees the latest.
class FreeOffers : public ContractScreenTest {
  protected:
    void SetUp() override {
        // The base sets a cap of 200,000,000, so it has to run before the 12,000,000 set below.
        ContractScreenTest::SetUp();
        GameState& s = gameState();
        s.curWeek = 0;
        s.curPreSeasonWeek = 2;
        s.salaryCapAmount = 12'000'000;
    }
    // Opening with a blank player clears the selection, so a later match on the player's iden
    // shows that the row tap set it.
    FreeOffersVC& screen() { return open<FreeOffersVC>(PlayerNew{}); }
    static PlayerOffer fileOffer(const PlayerNew& p, Int offerSeason, Int stage, Int salary,
                                 bool answered = false) {
        PlayerOffer o;
        o.playerIden = p.iden, o.offerTeam = userCode, o.season = offerSeason;
        o.week = 0, o.preSeasonWeek = stage;
        o.salary = salary, o.guarantee = 500'000, o.length = 2, o.weight = 0.5;
        o.responseFlag = answered;
        store().write([&](WriteTx& tx) { tx.add(o); });
        return o;
    }
    // An empty list still counts one row, so 1 can mean no offers or one; the tests read the lists
    // themselves to tell these apart.
    static int rows(FreeOffersVC& offers) {
        return offers.outlet<TableView>("offerTableView")->numberOfRows(0);
    }
    static std::string capLines(FreeOffersVC& offers) {
        return text(offers, "freeCapSpace") + " " + text(offers, "freeCapSpaceSub") + " | " +
               text(offers, "offersCap") + " " + text(offers, "offersCapSub");
    }
};

TEST_F(FreeOffers, TabsFollowTheOffSeasonAndRowsOpenThePlayer) {
    const PlayerNew agent = freeAgent();
    FreeOffersVC& empty = screen();
    EXPECT_EQ(rows(empty), 1);
    empty.outlet<TableView>("offerTableView")->tapRow({0, 0});
    EXPECT_EQ(top<FreeOffersVC>(), &empty);  // the empty row leads nowhere

    fileOffer(agent, season, 2, 2'000'000);
    FreeOffersVC& stageTwo = screen();
    EXPECT_EQ(stageTwo.offersList.size(), 1u);
    EXPECT_TRUE(stageTwo.outcomeList.empty());
    stageTwo.outcomeAct();
    EXPECT_EQ(rows(stageTwo), 1);  // the empty row
    // Back to the offers list first: the outcome list shown now has just its empty row to tap.
    stageTwo.offersAct();
    stageTwo.outlet<TableView>("offerTableView")->tapRow({0, 0});
    ASSERT_NE(top<PlayerVC>(), nullptr);
    EXPECT_EQ(selection().selectedPlayer.iden, agent.iden);

    // The offer stays filed under stage 2, so moving the game to stage 3 shifts it from offersList
    // to outcomeList.
    gameState().curPreSeasonWeek = 3;
    FreeOffersVC& stageThree = screen();
    EXPECT_TRUE(stageThree.offersList.empty());
    EXPECT_EQ(stageThree.outcomeList.size(), 1u);

    gameState().curSeason = season + 1;
    FreeOffersVC& nextSeason = screen();
    EXPECT_TRUE(nextSeason.offersList.empty() && nextSeason.outcomeList.empty());

    // The free agents' list, in its free-agent mode.
    nextSeason.availPlayersBut();
    ASSERT_NE(top<AllPlayersListVC>(), nullptr);
    EXPECT_EQ(playerListFilter().playerFilterTeams, std::vector<std::string>{"Free Agent"});
}

TEST_F(FreeOffers, CapLinesChargeThisSeasonsUnansweredOffersOnly) {
    FreeOffersVC& none = screen();
    EXPECT_EQ(capLines(none), "$12.0M ($0.0M DRAFT REQ) | $0.0M ($12.0M AVAILABLE)");

    const PlayerNew agent = freeAgent();
    const PlayerOffer open = fileOffer(agent, season, 2, 2'000'000);
    fileOffer(freeAgent(), season, 2, 4'000'000, true);  // answered
    fileOffer(freeAgent(), season - 1, 3, 8'000'000);    // last season's, never answered
    const Int charge = openOfferFirstYearCharge(open);
    // With a charge of 0 the checks below would pass even if no offer were counted.
    ASSERT_GT(charge, 0);
    FreeOffersVC& offers = screen();
    EXPECT_EQ(text(offers, "offersCap"), offersMoneyText(charge));
    EXPECT_EQ(text(offers, "offersCapSub"),
              "(" + offersMoneyText(12'000'000 - charge) + " AVAILABLE)");

    // Over the cap, the sign stays after the "$".
    ownPlayer([](PlayerNew& p) { p.salary = {13'000'000, 0}, p.guarantee = {500'000, 0}; });
    // 12,000,000 less this year's 13,000,000 and 500,000 is -1,500,000; the open offer isn't taken
    // off this figure.
    EXPECT_EQ(text(screen(), "freeCapSpace"), "$-1.5M");

    gameState().salaryCapOn = false;
    // Without the cap the first sub-label is empty, which leaves two spaces before the bar, while
    // the offers' charge is still shown.
    EXPECT_EQ(capLines(screen()), "∞  | " + offersMoneyText(charge) + " (∞ AVAILABLE)");
}

}  // namespace
}  // namespace ostrel::testing
