// The staff screens over the small league of the shell's tests: a profile opened on a tab of
// the club's tab bar, the talks it leads to, the alert on screen, and staff members with the
// sheets, seasons and awards the profile reads.
#pragma once

#include <string>

#include "records/selection.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/office/staff_offer_vc.h"
#include "ui/office/staff_vc.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {

class StaffScreenTest : public LeagueScreenTest {
  protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        gameState().curSeasonLength = 18;
    }

    // The profile of `staff`, pushed on tab `tab` of a freshly shown tab bar.
    StaffVC& openProfile(const StaffNew& staff, int tab = 2) {
        if (!tabs) tabs = showClubTabs();
        tabs->setSelectedIndex(tab);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        selection().selectedStaff = staff;
        nav->push(std::make_shared<StaffVC>());
        return dynamic_cast<StaffVC&>(*nav->topViewController());
    }
    // The screen on top of the shown tab.
    template <class Screen>
    Screen* top() {
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        return dynamic_cast<Screen*>(nav->topViewController());
    }
    // The talks, reached from the profile's offer button (an alert's choice taken first when
    // given).
    StaffOfferVC& openTalks(StaffVC& profile, const std::string& choice = "") {
        profile.makeOfferButton();
        if (!choice.empty()) application().currentAlert()->tap(choice);
        auto* talks = top<StaffOfferVC>();
        EXPECT_NE(talks, nullptr);
        return *talks;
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
    static StaffNew stored(const StaffNew& staff) { return *store().find<StaffNew>(staff.iden); }
    static void update(const StaffNew& staff, const std::function<void(StaffNew&)>& change) {
        store().write([&](WriteTx& tx) { tx.update(*tx.find<StaffNew>(staff.iden), change); });
    }
    // Changes every sheet of his.
    static void sheets(const StaffNew& staff, const std::function<void(StaffSkill&)>& change) {
        store().write([&](WriteTx& tx) {
            for (StaffSkill* s : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden))
                tx.update(*s, change);
        });
    }
    static Int userStaffDeadCap() {
        return store().first<TeamNew>(field(&TeamNew::name) == userCode)->staffDeadCap;
    }

    std::shared_ptr<MyTeamTabBarVC> tabs;
};

}  // namespace ostrel::testing
