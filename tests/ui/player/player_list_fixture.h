// The league player lists over a whole generated league at the start of its regular season,
// the user's GM at its first club, the list opened in a navigation stack as a screen opens it.
#pragma once

#include "records/game_state.h"
#include "records/gm.h"
#include "records/selection.h"
#include "support/generated_league.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/player/all_players_list_vc.h"
#include "ui/player/filter_player_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {

class PlayerListTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        resetSelection();
        playerListFilter() = {};
        useGeneratedLeague(1, 2);
        store().write([](WriteTx& tx) {
            GenMan gm;
            gm.team = "HBR";
            tx.add(gm);
        });
        reloadGameState();
    }

    // The list as an opening screen leaves it: the mode set, the segue's screen pushed.
    AllPlayersListVC& open(const std::string& mode, bool tradeBlockOnly = false) {
        selection().playerListMode = mode;
        selection().playerListTradeBlockOnly = tradeBlockOnly;
        return reopen();
    }
    // The list opened again with whatever mode is left.
    AllPlayersListVC& reopen() {
        auto screen = std::make_shared<AllPlayersListVC>();
        nav = std::make_shared<NavigationController>(screen);
        application().setRootViewController(nav);
        application().tree();
        return *screen;
    }

    // An event of the player, aimed at a view of the screen shown (the tree is drawn first, as
    // the browser sees it).
    bool send(Json event) {
        application().tree();
        return application().handleEvent(event);
    }
    bool tap(const std::string& id) { return send({{"type", "tap"}, {"id", id}}); }

    // Changes the stored players matching q.
    template <class F>
    void changePlayers(const Query<PlayerNew>& q, F change) {
        store().write([&](WriteTx& tx) {
            for (PlayerNew* p : tx.query<PlayerNew>(q)) tx.update(*p, change);
        });
    }

    std::shared_ptr<NavigationController> nav;
};

}  // namespace ostrel::testing
