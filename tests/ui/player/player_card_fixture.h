// The player card over a whole generated league in its first regular-season week, the user's
// GM at the away club of the first game, the card pushed on a tab of the club's tab bar.
#pragma once

#include <functional>

#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/players.h"
#include "records/selection.h"
#include "support/generated_league.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/player/player_vc.h"
#include "ui/shell/club_tabs.h"
#include "ui/shell/league_fixture.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {

class PlayerCardTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        user = useFirstWeekLeagueAtAwayClub();
    }

    // The club's tab bar with `tab` chosen and the card of `player` pushed on it; `before`
    // prepares the card before it loads (a trade screen raising its flag).
    PlayerVC& open(const PlayerNew& player, int tab = overviewTab,
                   const std::function<void(PlayerVC&)>& before = {}) {
        if (!tabs) {
            tabs = std::make_shared<MyTeamTabBarVC>();
            application().setRootViewController(tabs);
        }
        tabs->setSelectedIndex(tab);
        selection().selectedPlayer = player;
        auto card = std::make_shared<PlayerVC>();
        if (before) before(*card);
        nav(tab).push(card);
        return *card;
    }
    NavigationController& nav(int tab) {
        return dynamic_cast<NavigationController&>(*tabs->viewControllers()[tab]);
    }

    // The first player of the query, as stored now.
    PlayerNew player(const Query<PlayerNew>& which) {
        auto found = store().first<PlayerNew>(which);
        EXPECT_TRUE(found) << "no such player in the league";
        return found.value_or(PlayerNew{});
    }
    // A player of the user's club, drafted before the save began.
    PlayerNew veteran() {
        return player(field(&PlayerNew::team) == user &&
                      field(&PlayerNew::draftSeason) < gameState().initialSeason &&
                      field(&PlayerNew::length) >= Int{2});
    }
    // The stored player after `change`.
    PlayerNew change(const std::string& iden, const std::function<void(PlayerNew&)>& change) {
        store().write([&](WriteTx& tx) { tx.update(*tx.find<PlayerNew>(iden), change); });
        return *store().find<PlayerNew>(iden);
    }
    PlayerNew stored(const std::string& iden) { return *store().find<PlayerNew>(iden); }
    // Hurts him this week for `weeks`, with the injury's record.
    PlayerNew injure(const std::string& iden, Int weeks,
                     const std::string& type = "Sprained Ankle") {
        store().write([&](WriteTx& tx) {
            Injury injury;
            injury.playerIden = iden;
            injury.teamIden =
                tx.find<PlayerNew>(iden)->team;  // the club's name, as the game keeps it
            injury.season = gameState().curSeason;
            injury.week = gameState().curWeek;
            injury.length = weeks;
            injury.type = type;
            tx.add(injury);
        });
        return change(iden, [&](PlayerNew& x) {
            x.injuryFlag = true;
            x.injuryLen = weeks;
            x.playInjFlag = false;
        });
    }

    static std::string text(PlayerVC& card, const std::string& name) {
        return card.outlet<Label>(name)->text;
    }
    static bool shown(PlayerVC& card, const std::string& name) {
        return !card.outlet<View>(name)->hidden;
    }
    static std::string title(PlayerVC& card, const std::string& name) {
        return card.outlet<Button>(name)->title;
    }
    static AlertController* alert() { return application().currentAlert(); }
    // The title of the screen on top of the tab, once a segue has left the card.
    ViewController* top(int tab = overviewTab) { return nav(tab).topViewController(); }

    std::string user;
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
