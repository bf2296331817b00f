/*
 * Lists the free agents whose release flag is set and who have not retired, one role at a time. A
 * tab or segment tap updates chosenStaffRole, then reloads the table, which pulls its rows through
 * shownStaff.
 */
#include "ui/office/release_staff_vc.h"

#include "staff/staff_vacancies.h"
#include "ui/kit/segmented_control.h"

namespace ostrel {

void ReleaseStaffVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    buildList(*root);
    buildTable(*root, "relStaffTable");
    setView(std::move(root));
}

void ReleaseStaffVC::viewDidLoad() {
    applyDarkModeSetting();
    relStaffList = Results<StaffNew>(field(&StaffNew::team) == "Free Agent" &&
                                         field(&StaffNew::retireYear) == 0 &&
                                         field(&StaffNew::releaseFlag) == true,
                                     {by(&StaffNew::curRatingOVR, false)});
    stockFreeAgentStaff();
    refreshRoleTabs();
    table_->reloadData();
}

void ReleaseStaffVC::viewWillAppear() {
    applyDarkModeSetting();
    navigationItem().title = "RELEASED STAFF";
    showAppearance();
}

void ReleaseStaffVC::viewDidAppear() {
    showAppearance();
    // viewWillAppear has put the segments back on the tab's first role through
    // applyDarkModeSetting, so the rows must be read again to match.
    table_->reloadData();
}

void ReleaseStaffVC::tabAct(int tab) {
    navSelected = tab;
    refreshRoleTabs();
    table_->reloadData();
}

void ReleaseStaffVC::staffRoleSegAction() {
    chosenStaffRole = segmentRole();
    table_->reloadData();
}

void ReleaseStaffVC::refreshRoleTabs() {
    if (!isViewLoaded()) return;
    // Titles go in before segmentRole reads the selection; a navSelected of 5 shows the third
    // group.
    setRoleSegments(navSelected == 0 || navSelected == 1 ? navSelected : 2, 0);
    chosenStaffRole = segmentRole();
    paintTabs();
}

std::vector<StaffNew> ReleaseStaffVC::shownStaff() const {
    return relStaffList.filter(field(&StaffNew::role) == chosenStaffRole).rows();
}

}  // namespace ostrel
