// The league tab over the 32 clubs of the rules' test league (divisions, ratings, this season's
// rows), dressed in their colours, with the user's GM at KPT of "A East", and the club's tab
// bar opened on the league tab at a chosen week.
#pragma once

#include <gtest/gtest.h>

#include "records/gm.h"
#include "season/league_fixture.h"
#include "tables/league_layout.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segue.h"
#include "ui/league/my_team_standings_vc.h"
#include "ui/shell/club_tabs.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/storyboard/storyboard.h"

namespace ostrel::testing {

class LeagueTabTest : public LeagueTest {
  protected:
    static constexpr const char* userCode = "KPT";
    static constexpr Int length = 18;

    void SetUp() override {
        LeagueTest::SetUp();
        mainRunLoop().reset();
        mainRunLoop().useVirtualClock();
        application().reset();
        clearSegues();
        registerStoryboard();
        store().write([](WriteTx& tx) {
            for (TeamNew* club : tx.query<TeamNew>())
                tx.update(*club, [](TeamNew& c) { c.color = teamColors(c.name); });
            // Offence and defence ratings that differ from the overall order.
            Int n = 0;
            for (TeamRating* r : tx.query<TeamRating>()) {
                tx.update(*r, [&](TeamRating& x) {
                    x.offense = 60 + (n * 7) % 39;
                    x.defense = 60 + (n * 11) % 39;
                });
                ++n;
            }
            GenMan gm;
            gm.team = userCode;
            tx.add(gm);
            updateGameDetails(tx, [](GameDetails& d) {
                d.season = 2026;
                d.week = 5;
                d.seasonLength = length;
            });
        });
        reloadGameState();
    }

    void TearDown() override {
        application().reset();
        mainRunLoop().reset();
        clearSegues();
        LeagueTest::TearDown();
    }

    // The club's tab bar in `week`, showing the league tab.
    MyTeamStandingsVC& openLeagueTab(Int week) {
        gameState().curWeek = week;
        tabs = std::make_shared<MyTeamTabBarVC>();
        application().setRootViewController(tabs);
        for (std::size_t i = 0; i < tabs->viewControllers().size(); ++i) {
            auto* nav = dynamic_cast<NavigationController*>(tabs->viewControllers()[i].get());
            if (auto* screen =
                    dynamic_cast<MyTeamStandingsVC*>(nav->viewControllers().front().get())) {
                tabs->setSelectedIndex(static_cast<int>(i));
                return *screen;
            }
        }
        ADD_FAILURE() << "no league tab";
        std::abort();
    }

    // What the screen's navigation stack shows on top.
    static ViewController* top(MyTeamStandingsVC& screen) {
        return screen.navigationController()->topViewController();
    }

    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
