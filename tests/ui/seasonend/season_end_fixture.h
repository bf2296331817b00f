// The season's-end screens over a whole generated league at the week of the final: the user's
// GM at the first club, every club's rating distinct (the first club best), and helpers that
// set a club's season and open a screen at the root of a navigation stack.
#pragma once

#include <functional>
#include <memory>

#include "records/game_state.h"
#include "records/gm.h"
#include "records/team.h"
#include "support/generated_league.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {

class SeasonEndTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        useGeneratedLeague(1, 2);
        clubs = store().fetch<TeamNew>();
        user = clubs.front().name;
        store().write([&](WriteTx& tx) {
            GenMan gm;
            gm.team = user;
            gm.appearance = {"head1", "eyes1",  "hair1",    "beard0", "brows1",
                             "nose1", "mouth1", "glasses0", "jersey1"};
            tx.add(gm);
        });
        // Distinct ratings in store order: club i is rated (i+1)-th.
        store().write([&](WriteTx& tx) {
            Int overall = 90;
            for (const TeamNew& club : clubs) {
                for (TeamRating* r :
                     tx.query<TeamRating>(field(&TeamRating::teamName) == club.name))
                    tx.update(*r, [&](TeamRating& x) { x.overall = overall; });
                --overall;
            }
        });
        reloadGameState();
        GameState& gs = gameState();
        gs.curWeek = gs.curSeasonLength + 4;
    }

    void changeRecord(const std::string& club, const std::function<void(SeasonRecord&)>& change) {
        store().write([&](WriteTx& tx) {
            for (SeasonRecord* r :
                 tx.query<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                        field(&SeasonRecord::season) == gameState().curSeason))
                tx.update(*r, change);
        });
    }
    void setGM(const std::function<void(GenMan&)>& change) {
        store().write([&](WriteTx& tx) { tx.update(*tx.first<GenMan>(), change); });
    }

    // The screen at the root of a new navigation stack, shown in the window.
    template <class Screen>
    Screen& open() {
        nav = std::make_shared<NavigationController>(std::make_shared<Screen>());
        application().setRootViewController(nav);
        // The browser is sent the tree of every screen opened.
        EXPECT_FALSE(application().tree().empty());
        return dynamic_cast<Screen&>(*nav->viewControllers().front());
    }
    ViewController* top() const { return nav->topViewController(); }

    std::vector<TeamNew> clubs;
    std::string user;
    std::shared_ptr<NavigationController> nav;
};

}  // namespace ostrel::testing
