// The contract screens over the small league of the shell's tests: the league's cap and the
// quarterbacks' salary range set, the talks and the free-agent offers opened on a tab of the
// club's tab bar, and the alert on screen.
#pragma once

#include <string>

#include "core/random.h"
#include "records/selection.h"
#include "ui/contract/make_offer_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {

class ContractScreenTest : public LeagueScreenTest {
  protected:
    static constexpr Int cap = 200'000'000;

    void SetUp() override {
        LeagueScreenTest::SetUp();
        GameState& s = gameState();
        s.curSeasonLength = 18;
        s.salaryCapAmount = cap;
        s.salaryCapOn = true;
        // A tag of a quarterback with no tags yet pays 17,000,000.
        s.positionSalaryRange["QB"] = {750, 20'000};
        seedRandom(7);
    }

    // The screen pushed on tab `tab` of a freshly shown tab bar, with `player` in focus.
    template <class Screen>
    Screen& open(const PlayerNew& player, int tab = 1) {
        if (!tabs) tabs = showClubTabs();
        tabs->setSelectedIndex(tab);
        selection().selectedPlayer = player;
        nav()->push(std::make_shared<Screen>());
        return *top<Screen>();
    }
    NavigationController* nav() {
        return dynamic_cast<NavigationController*>(tabs->selectedViewController());
    }
    template <class Screen>
    Screen* top() {
        return dynamic_cast<Screen*>(nav()->topViewController());
    }

    // A free agent asking 1,530,000 and 470,000 a year for 3 years. The players here are of a
    // potential too low to be choosy: they ask every club the same.
    PlayerNew freeAgent(const std::function<void(PlayerNew&)>& change = {}) {
        return addPlayer("Free Agent", [&](PlayerNew& p) {
            p.potRatingOVR = 70;
            p.length = 0, p.salary.clear(), p.guarantee.clear();
            p.eSalary = 1'530'000, p.eGuarantee = 470'000, p.eLength = 3;
            if (change) change(p);
        });
    }
    // A player of the user's club on 3,000,000 and 1,000,000 a year, asking the same.
    PlayerNew ownPlayer(const std::function<void(PlayerNew&)>& change = {}) {
        return addPlayer(userCode, [&](PlayerNew& p) {
            p.potRatingOVR = 70;
            p.length = 2, p.salary = {3'000'000, 3'000'000}, p.guarantee = {1'000'000, 1'000'000};
            p.eSalary = 3'000'000, p.eGuarantee = 1'000'000, p.eLength = 2;
            if (change) change(p);
        });
    }

    static AlertController* alert() { return application().currentAlert(); }
    // Title and message of the alert on screen, closed afterwards; empty when there is none.
    static std::string alertText() {
        AlertController* a = alert();
        if (!a) return "";
        const std::string text = a->alertTitle() + " / " + a->message();
        a->dismiss();
        return text;
    }
    template <class Screen>
    static std::string text(Screen& screen, const std::string& name) {
        return screen.template outlet<Label>(name)->text;
    }
    static PlayerNew stored(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
    static void update(const PlayerNew& p, const std::function<void(PlayerNew&)>& change) {
        store().write([&](WriteTx& tx) { tx.update(*tx.find<PlayerNew>(p.iden), change); });
    }

    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
