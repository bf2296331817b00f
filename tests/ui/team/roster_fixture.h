// The roster tab over a whole generated league in its first regular-season week, the user's GM
// at the away club of the first game of week 1, opened on its tab of a fresh tab bar.
#pragma once

#include <algorithm>

#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/players.h"
#include "support/generated_league.h"
#include "tables/positions.h"
#include "ui/kit/application.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"
#include "ui/team/my_team_roster_vc.h"

namespace ostrel::testing {

class RosterTest : public ShellTest {
  protected:
    static constexpr int rosterTab = 1;

    void SetUp() override {
        ShellTest::SetUp();
        user = useFirstWeekLeagueAtAwayClub();
    }

    MyTeamRosterVC& open() {
        tabs = std::make_shared<MyTeamTabBarVC>();
        application().setRootViewController(tabs);
        tabs->setSelectedIndex(rosterTab);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        return dynamic_cast<MyTeamRosterVC&>(*nav->viewControllers().front());
    }

    // The screen on top of the roster tab's navigation stack.
    ViewController* top(MyTeamRosterVC& screen) {
        return screen.navigationController()->topViewController();
    }
    std::string text(MyTeamRosterVC& screen, const char* outlet) {
        return screen.outlet<Label>(outlet)->text;
    }
    TableView& table(MyTeamRosterVC& screen) { return *screen.outlet<TableView>("teamTableView"); }
    static int section(std::string_view position) {
        return static_cast<int>(*positionIndex(position));
    }

    // The club's players at a position in depth order, as stored now.
    std::vector<PlayerNew> chart(const std::string& position) {
        return store().fetch<PlayerNew>(
            field(&PlayerNew::team) == user && field(&PlayerNew::position) == position,
            {by(&PlayerNew::posOrder, false), by(&PlayerNew::curRatingOVR, false)});
    }
    // Gives the club's players at a position these depth values, in their present order; the
    // others there leave for another club.
    std::vector<std::string> setChart(const std::string& position, std::vector<double> values) {
        std::vector<std::string> idens;
        store().write([&](WriteTx& tx) {
            auto players = tx.query<PlayerNew>(
                field(&PlayerNew::team) == user && field(&PlayerNew::position) == position,
                {by(&PlayerNew::curRatingOVR, false)});
            for (std::size_t i = 0; i < players.size(); ++i)
                tx.update(*players[i], [&](PlayerNew& p) {
                    if (i < values.size()) {
                        p.posOrder = values[i];
                        idens.push_back(p.iden);
                    } else {
                        p.team = "Free Agent";
                    }
                });
        });
        return idens;
    }
    static std::vector<std::string> idensOf(const std::vector<PlayerNew>& players) {
        std::vector<std::string> idens;
        for (const PlayerNew& p : players) idens.push_back(p.iden);
        return idens;
    }

    std::string user;
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
