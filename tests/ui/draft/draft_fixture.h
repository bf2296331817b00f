// The draft room over a whole generated league on draft day, the user's GM at the club that
// holds the third pick, the room open on its tab; the screens it leads to pushed on its stack.
#pragma once

#include "cpu/draft_picks.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/selection.h"
#include "support/generated_league.h"
#include "ui/draft/draft_player_new_vc.h"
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

    NavigationController& roomStack() {
        return *dynamic_cast<NavigationController*>(tabs->selectedViewController());
    }
    // The screen on top of the draft tab's stack, if it is a T.
    template <class T>
    T* top() {
        return dynamic_cast<T*>(roomStack().topViewController());
    }
    DraftVC& room() { return dynamic_cast<DraftVC&>(*roomStack().viewControllers().front()); }

    // The prospect card on a player, opened from the draft room as a list opens it: the player
    // in focus and the list's idens to browse.
    DraftPlayerNewVC& openCard(const PlayerNew& player, std::vector<std::string> list = {}) {
        if (!tabs) openRoom();
        selection().selectedPlayer = player;
        prospectBrowseIdens = std::move(list);
        room().performSegue("draftPlayer", &room());
        auto* card = top<DraftPlayerNewVC>();
        OSTREL_CHECK(card, "the prospect card did not open");
        return *card;
    }
    // This season's prospects still to be drafted, by the league's projection.
    std::vector<PlayerNew> classProspects(Query<PlayerNew> more = {}) {
        return store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == gameState().curSeason &&
                                            field(&PlayerNew::draftNum) == Int{-1} && more,
                                        {by(&PlayerNew::projDraftScore, false)});
    }

    Int pickIndex() const { return gameState().curDraftPickIndex; }
    std::string userName() const { return gameState().userTeam.name; }

    std::string userIden;
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
