// The trade screens over a whole generated league in its first regular-season week, the user's
// GM at the away club of the first game, the screens pushed on the roster tab of the club's tab
// bar as the roster's trade centre and the player card lead to them.
#pragma once

#include <functional>

#include "cpu/trade_execution.h"
#include "players/player_contracts.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/selection.h"
#include "records/team.h"
#include "support/generated_league.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_view.h"
#include "ui/player/player_vc.h"
#include "ui/shell/club_tabs.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"
#include "ui/trade/trade_offer_vc.h"

namespace ostrel::testing {

class TradeTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        user = useFirstWeekLeagueAtAwayClub();
        tabs = std::make_shared<MyTeamTabBarVC>();
        application().setRootViewController(tabs);
        tabs->setSelectedIndex(rosterTab);
    }

    NavigationController& nav() {
        return dynamic_cast<NavigationController&>(*tabs->viewControllers()[rosterTab]);
    }
    ViewController* top() { return nav().topViewController(); }
    template <class Screen>
    Screen& topAs() {
        auto* screen = dynamic_cast<Screen*>(top());
        EXPECT_NE(screen, nullptr) << "the screen on top is " << top()->screenName();
        return *screen;
    }

    // A contracted player of another club who is willing to join the user's club.
    PlayerNew willingPlayer(const std::string& other = {}) {
        for (const PlayerNew& p : store().fetch<PlayerNew>(
                 field(&PlayerNew::team) != user && field(&PlayerNew::team) != "Free Agent" &&
                 field(&PlayerNew::team) != "Rookie" && field(&PlayerNew::team) != "Retired" &&
                 field(&PlayerNew::length) >= Int{1} && field(&PlayerNew::curRatingOVR) >= Int{70}))
            if ((other.empty() || p.team == other) &&
                playerContractInterest(p, gameState().userTeam) > 0)
                return p;
        ADD_FAILURE() << "no willing player";
        return {};
    }
    // The user's contracted players, best first.
    std::vector<PlayerNew> userPlayers() {
        std::vector<PlayerNew> out = store().fetch<PlayerNew>(
            field(&PlayerNew::team) == user && field(&PlayerNew::length) >= Int{1});
        std::stable_sort(out.begin(), out.end(), [](const PlayerNew& a, const PlayerNew& b) {
            return a.curRatingOVR > b.curRatingOVR;
        });
        return out;
    }

    // The trade offer screen pushed on the roster tab with `offer`.
    TradeOfferVC& openOffer(const OfferNew& offer) {
        selection().selectedOffer = offer;
        auto screen = std::make_shared<TradeOfferVC>();
        nav().push(screen);
        return *screen;
    }
    // A new offer for `player`, as the card's trade button makes it.
    OfferNew newOfferFor(const PlayerNew& player) {
        OfferNew offer;
        offer.season = gameState().curSeason;
        offer.week = gameState().curWeek;
        offer.offerTeam = player.team;
        offer.offerTeamPlayers.append(player);
        offer.recTeam = user;
        offer.complete = offerComposing;
        return offer;
    }
    // The player put into the offer on screen by his card in trade mode, which then comes back.
    void toggleThroughCard(const PlayerNew& player) {
        selection().selectedPlayer = player;
        auto card = std::make_shared<PlayerVC>();
        card->tradeFlag = true;
        nav().push(card);
        card->tradeAct();
    }
    // The user's players added one by one, best first, until the meter is full.
    void fillMeter(TradeOfferVC& screen) {
        for (const PlayerNew& p : userPlayers()) {
            if (screen.interestProgress == 1) return;
            toggleThroughCard(p);
            EXPECT_EQ(top(), &screen);
        }
    }
    // A stored offer a computer club sent: its pick for the user's player.
    OfferNew receivedOffer(const std::string& from, const PlayerNew& asked) {
        OfferNew offer;
        offer.season = gameState().curSeason;
        offer.week = gameState().curWeek;
        offer.offerTeam = from;
        const TeamNew club = teamNamed(from);
        offer.offerTeamPicks.append(*store().first<DraftPickNew>(
            field(&DraftPickNew::curTmIden) == club.iden && field(&DraftPickNew::complete) == false));
        offer.recTeam = user;
        offer.recTeamPlayers.append(asked);
        offer.complete = offerOpen;
        store().write([&](WriteTx& tx) { tx.add(offer); });
        return *store().find<OfferNew>(offer.iden);
    }
    void setCapCarry(const std::string& club, Int carry) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == club),
                      [&](TeamNew& t) { t.capCarry = carry; });
        });
    }

    static std::string text(ViewController& screen, const std::string& name) {
        return screen.outlet<Label>(name)->text;
    }
    static bool shown(ViewController& screen, const std::string& name) {
        return !screen.outlet<View>(name)->hidden;
    }
    static std::string title(ViewController& screen, const std::string& name) {
        return screen.outlet<Button>(name)->title;
    }
    static AlertController* alert() { return application().currentAlert(); }
    Int tradesMade() { return store().first<GenMan>()->tradesMade; }
    PlayerNew stored(const std::string& iden) { return *store().find<PlayerNew>(iden); }

    std::string user;
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
