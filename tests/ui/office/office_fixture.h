// The office over the small league of the shell's tests: the hub on the first tab of a freshly
// shown tab bar, the screen on top of that tab, and a fully staffed club whose head coach has
// schemes.
#pragma once

#include <string>

#include "staff_fixture.h"
#include "tables/staff.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/look/team_colors.h"
#include "ui/office/my_team_office_vc.h"

namespace ostrel::testing {

class OfficeTest : public StaffScreenTest {
  protected:
    // The hub as the office tab shows it, on `tab` when one is given.
    MyTeamOfficeVC& openOffice(int tab = 0) {
        tabs = showClubTabs();
        tabs->setSelectedIndex(0);
        auto* office = top<MyTeamOfficeVC>();
        EXPECT_NE(office, nullptr);
        office->view();
        switch (tab) {
            case 1:
                office->coachAct();
                break;
            case 2:
                office->scoutAct();
                break;
            case 3:
                office->physioAct();
                break;
            case 4:
                office->boardAct();
                break;
            default:
                break;
        }
        return *office;
    }
    // A head coach with schemes, the way every club's is made.
    StaffNew addHeadCoach(const std::string& team = userCode,
                          const std::function<void(StaffNew&)>& change = {}) {
        return addStaff(team, "Head Coach", [&](StaffNew& s) {
            s.offStyle = "West Coast", s.defStyle = "4-3 Man";
            s.rbStyle = "Bellcow", s.fourthStyle = "Aggressive", s.blitzStyle = "High";
            if (change) change(s);
        });
    }
    // Every role of the user's club filled, the head coach with schemes.
    void staffTheClub() {
        addHeadCoach();
        for (std::string_view role : staffRoleList)
            if (role != "Head Coach") addStaff(userCode, std::string(role));
    }
    static TableView& table(MyTeamOfficeVC& vc, const std::string& name) {
        return *vc.outlet<TableView>(name);
    }
    static bool hidden(MyTeamOfficeVC& vc, const std::string& name) {
        return vc.outlet<View>(name)->hidden;
    }
    static std::string symbol(MyTeamOfficeVC& vc, const std::string& name) {
        return std::string(vc.outlet<ImageView>(name)->symbol.name());
    }
    static PlayerNew storedPlayer(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
    static std::string reuseId(TableView& t, IndexPath ip) {
        return t.cellForRow(ip)->reuseIdentifier();
    }
};

}  // namespace ostrel::testing
