// The league's staff of one role, best first: everyone active in it, or only the free agents.
// Its header sets the user's club against the role: roles filled, the staff budget left, and
// the stars of the club's holder of the role or a vacancy. Opening it stocks the market with
// free agents where a role has none.
#pragma once

#include "ui/office/staff_role_list.h"

namespace ostrel {

class AllStaffListVC : public StaffRoleListVC {
  public:
    OSTREL_SCREEN(AllStaffListVC)
    AllStaffListVC() : StaffRoleListVC("freeStaffCell", "freeStaffDetail") {}

    void staffRoleSegAction() override;
    void freeToggleAct();
    void refreshRoleTabs() override;
    void fillRoleHeader();
    std::optional<double> heightForHeader(TableView&, int) override;

    Results<StaffNew> allStaffList;
    bool preSelectRole = false;
    Int staffCost = 0;
    bool freeFlag = false;
    bool changeNavFlag = true;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void tabAct(int tab) override;
    std::vector<StaffNew> shownStaff() const override;
};

}  // namespace ostrel
