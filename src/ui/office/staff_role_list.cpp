/*
 * Runs a tabbed list of staff whose rows a subclass supplies. A tab tap goes to the subclass's
 * tabAct and a segment tap to its staffRoleSegAction; after a reload, numberOfRows calls
 * shownStaff and keeps the result for cellForRow. A subclass's loadView must call buildList before
 * buildTable, since views are added in the order they appear. Tab numbers double as indexes into
 * staffGroupNames, so both must keep the same order.
 */
#include "ui/office/staff_role_list.h"

#include "records/game_state.h"
#include "records/selection.h"
#include "tables/staff.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {

StaffRoleListVC::StaffRoleListVC(std::string cellIdentifier, std::string detailSegue)
    : cellIdentifier_(std::move(cellIdentifier)), detailSegue_(std::move(detailSegue)) {}

void StaffRoleListVC::buildList(View& root) {
    const std::vector<PanelTab> tabs = addPanelTabs(
        root, "staffTabs", {{"coach", "COACHES"}, {"scout", "SCOUTS"}, {"physio", "PHYSIOS"}});
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i] = tabs[i];
    tabs_[0].button->onTap = [this] { coachAct(); };
    tabs_[1].button->onTap = [this] { scoutAct(); };
    tabs_[2].button->onTap = [this] { physioAct(); };
    staffRoleSeg_ = root.add<SegmentedControl>("staffRoleSeg");
    staffRoleSeg_->layout().height = 30;
    staffRoleSeg_->layout().margin = Insets::symmetric(4, 8);
    staffRoleSeg_->onValueChanged = [this] { staffRoleSegAction(); };
}

void StaffRoleListVC::buildTable(View& root, const std::string& name) {
    table_ = root.add<TableView>(name);
    table_->layout().grow = 1;
    table_->rowHeight = 60;
    table_->registerCell<StaffPlayersCellVC>(cellIdentifier_);
    table_->dataSource = this;
    table_->delegate = this;
}

// The tab accent depends on light or dark style, so the tabs are refreshed after the base class
// has applied it. This reaches the subclass's refreshRoleTabs, which may also reset the chosen
// segment, as ReleaseStaffVC's does.
void StaffRoleListVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    refreshRoleTabs();
}

// `tab` indexes the group names unchecked, so callers pass 0 to 2. The titles are the group's
// roles in their own order, which lets segmentRole turn a segment index straight back into a role.
void StaffRoleListVC::setRoleSegments(int tab, int selected) {
    std::vector<std::string> titles;
    for (std::string_view role : staffGroupRoles(staffGroupNames[static_cast<std::size_t>(tab)]))
        titles.emplace_back(role);
    staffRoleSeg_->setTitles(std::move(titles));
    staffRoleSeg_->setSelectedIndex(selected);
}

std::string StaffRoleListVC::segmentRole() {
    const int tab = navSelected >= 0 && navSelected <= 2 ? navSelected : 2;
    const auto roles = staffGroupRoles(staffGroupNames[static_cast<std::size_t>(tab)]);
    const int chosen = staffRoleSeg_->selectedIndex();
    // With no segment chosen (a negative index), or an index past the group's end, such as 3 in a
    // group of three, the first role stands in. The group must have at least one role.
    if (chosen < 0 || chosen >= static_cast<int>(roles.size())) return std::string(roles.front());
    return std::string(roles[static_cast<std::size_t>(chosen)]);
}

void StaffRoleListVC::paintTabs() {
    const Color accent = effectiveStyle() == InterfaceStyle::Light
                             ? uiColor(gameState().userTeam.primaryColor())
                             : Color::white();
    // The same fallback to 2 as in segmentRole, so the highlighted tab is the group whose role is
    // listed.
    const int tab = navSelected == 0 || navSelected == 1 ? navSelected : 2;
    for (int i = 0; i < 3; ++i)
        tabs_[static_cast<std::size_t>(i)].mark(i == tab, accent,
                                                Color::named("CustomThemeLightGray"));
}

// The bar and segments take the club's colour in both styles, unlike the tab accent, which turns
// white outside light style.
void StaffRoleListVC::showAppearance() {
    const Color club = uiColor(gameState().userTeam.primaryColor());
    NavigationBarAppearance look;
    look.backgroundColor = club;
    look.titleColor = Color::white();
    look.tintColor = Color::white();
    navigationItem().standardAppearance = look;
    tintSegments(*staffRoleSeg_, club);
}

int StaffRoleListVC::numberOfRows(TableView&, int) {
    // Read once a reload: the table asks for the count before its rows.
    rows_ = shownStaff();
    return static_cast<int>(rows_.size());
}

// Read from the segments, not from chosenStaffRole, so the two agree only once the subclass has
// copied segmentRole into it.
std::optional<std::string> StaffRoleListVC::titleForHeader(TableView&, int) {
    return segmentRole();
}

TableViewCell& StaffRoleListVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<StaffPlayersCellVC>(cellIdentifier_);
    const auto r = static_cast<std::size_t>(indexPath.row);
    // A row beyond the kept list returns its cell without configuring it.
    if (r < rows_.size()) cell.configureStaffCell(rows_[r], "Summary", indexPath.row);
    return cell;
}

void StaffRoleListVC::didSelectRow(TableView&, IndexPath indexPath) {
    const std::vector<StaffNew> staff = shownStaff();
    const auto r = static_cast<std::size_t>(indexPath.row);
    if (r >= staff.size()) return;
    // The segue carries only its name and this screen, so the chosen staff member travels through
    // the shared selection and must be set first.
    selection().selectedStaff = staff[r];
    performSegue(detailSegue_, this);
}

}  // namespace ostrel
