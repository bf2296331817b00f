// The draft room over a whole generated league on draft day, the user's GM at the club that
// holds the third pick, the room open on its tab.
#pragma once

#include "cpu/draft_picks.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "support/generated_league.h"
#include "ui/draft/draft_vc.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {

class DraftRoomTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        useGeneratedLeague(7, 1);
        userIden = draftPickAtIndex(2)->curTmIden;
        store().write([&](WriteTx& tx) {
            GenMan gm;
            gm.team = teamWithIden(userIden).name;
            tx.add(gm);
        });
        reloadGameState();
    }

    // The tab bar as loading the save shows it, on the draft room's tab.
    DraftVC& openRoom() {
        tabs = std::make_shared<MyTeamTabBarVC>();
        application().setRootViewController(tabs);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        return dynamic_cast<DraftVC&>(*nav->viewControllers().front());
    }

    Int pickIndex() const { return gameState().curDraftPickIndex; }
    std::string userName() const { return gameState().userTeam.name; }

    std::string userIden;
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
