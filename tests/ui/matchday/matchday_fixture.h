// Match-day screens over a whole generated league in its first regular-season week, the user's
// GM at the away club of the first game of week 1, and the club's tab bar.
#pragma once

#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/players.h"
#include "support/generated_league.h"
#include "ui/kit/navigation_controller.h"
#include "ui/shell/league_fixture.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {

// The club overview's place in the club's tab bar.
inline constexpr int overviewTab = 2;

class MatchDayTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        useGeneratedLeague(1, 2);
        firstGame = *store().first<GameNew>(field(&GameNew::week) == 1 &&
                                            field(&GameNew::teamAway) != "Bye");
        user = firstGame.teamAway;
        store().write([&](WriteTx& tx) {
            GenMan gm;
            gm.team = user;
            tx.add(gm);
        });
        reloadGameState();
    }

    // The root screen of a club tab of a fresh tab bar.
    template <class Screen>
    Screen& openTab(int index) {
        tabs = std::make_shared<MyTeamTabBarVC>();
        application().setRootViewController(tabs);
        tabs->setSelectedIndex(index);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        return dynamic_cast<Screen&>(*nav->viewControllers().front());
    }

    // Applies change to every player of the user's club that matches.
    void changePlayers(const Query<PlayerNew>& which,
                       const std::function<void(PlayerNew&)>& change) {
        store().write([&](WriteTx& tx) {
            for (PlayerNew* p : tx.query<PlayerNew>(which)) tx.update(*p, change);
        });
    }

    GameNew firstGame;
    std::string user;
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
