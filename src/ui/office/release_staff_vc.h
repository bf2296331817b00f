// The staff members the computer clubs let go at the turn of the season and nobody has signed
// since, by role, best first; reached from the inbox's mail about them. Opening it stocks the
// market with free agents where a role has none.
#pragma once

#include "ui/office/staff_role_list.h"

namespace ostrel {

class ReleaseStaffVC : public StaffRoleListVC {
  public:
    OSTREL_SCREEN(ReleaseStaffVC)
    ReleaseStaffVC() : StaffRoleListVC("relStaffCell", "relStaffDetail") {}

    void staffRoleSegAction() override;
    // The segments of the current tab, its first role chosen.
    void refreshRoleTabs() override;

    Results<StaffNew> relStaffList;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void tabAct(int tab) override;
    std::vector<StaffNew> shownStaff() const override;
};

}  // namespace ostrel
