// The profile's frame: entering and coming back (each tab keeps its staff member), the tabs,
// the two tables and the navigation bar in the colour of his club.
#include "ui/office/staff_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/selection.h"
#include "ui/cells/player_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/segue.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/office/staff_look.h"
#include "ui/office/staff_offer_vc.h"

namespace ostrel {

int StaffVC::tabIndex() const {
    // A profile shown outside the club's tabs keeps its staff member under a key of its own.
    const TabBarController* tabs = tabBarController();
    return tabs ? tabs->selectedIndex() : -1;
}

void StaffVC::viewDidLoad() {
    // Back from the talks: the appearance refills the profile.
    registerUnwindAction("unwindFromStaffOffer");
    applyDarkModeSetting();
    selection().selectedStaffByTab[tabIndex()] = selection().selectedStaff;
    showSelectedTab();
    contractTable_->dataSource = this;
    contractTable_->delegate = this;
    gamesTable_->dataSource = this;
    fillStaffProfile();
}

void StaffVC::viewWillAppear() {
    applyDarkModeSetting();
    showNavigationBar(staffClubColor(selection().selectedStaff));
}

void StaffVC::viewDidAppear() {
    // Another screen may have put someone else in focus meanwhile: this tab's member comes back.
    Selection& s = selection();
    const auto kept = s.selectedStaffByTab.find(tabIndex());
    if (kept != s.selectedStaffByTab.end()) s.selectedStaff = kept->second;
    fillStaffProfile();
}

void StaffVC::prepareForSegue(Segue& segue) {
    if (auto* talks = dynamic_cast<StaffOfferVC*>(segue.destination.get()))
        talks->poachForHC = hcPoach;
}

void StaffVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    showSelectedTab();
}

void StaffVC::showNavigationBar(const Color& background) {
    NavigationBarAppearance bar = staffClubBar(selection().selectedStaff);
    bar.backgroundColor = background;
    navigationItem().standardAppearance = bar;
}

void StaffVC::skillsAct() {
    navSelected = 0;
    showSelectedTab();
}

void StaffVC::contractAct() {
    navSelected = 1;
    showSelectedTab();
}

void StaffVC::gamesAct() {
    navSelected = 2;
    showSelectedTab();
}

void StaffVC::careerAct() {
    navSelected = 3;
    showSelectedTab();
}

void StaffVC::showSelectedTab() {
    const Color highlight = effectiveStyle() == InterfaceStyle::Dark
                                ? Color::white()
                                : staffClubColor(selection().selectedStaff);
    const std::size_t chosen = navSelected >= 0 && navSelected <= 2
                                   ? static_cast<std::size_t>(navSelected)
                                   : std::size_t{3};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i].mark(i == chosen, highlight, Color::named("CustomThemeLightGray"));
        panels_[i]->hidden = i != chosen;
    }
}

int StaffVC::numberOfRows(TableView& table, int) {
    const StaffNew& staff = selection().selectedStaff;
    if (&table == contractTable_)
        return staff.retireYear > 0 ? 0 : static_cast<int>(std::max<Int>(staff.length, 0));
    return staffSeasonList ? static_cast<int>(staffSeasonList->size()) : 0;
}

TableViewCell& StaffVC::cellForRow(TableView& table, IndexPath indexPath) {
    if (&table == contractTable_) {
        auto& cell = table.dequeue<PlayerCellVC>("contractCell");
        cell.configureStaffContractYear(selection().selectedStaff, indexPath.row);
        return cell;
    }
    auto& cell = table.dequeue<PlayerCellVC>("gameCell");
    cell.configureStaffSeason((*staffSeasonList)[static_cast<std::size_t>(indexPath.row)],
                              indexPath.row);
    return cell;
}

}  // namespace ostrel
