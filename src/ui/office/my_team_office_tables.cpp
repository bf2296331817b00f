// The office's three tables: the staff of a group role by role (or the roster report), the
// injuries, and the college prospects with their scouting summary; the shortlist swipe on a
// prospect, where each row leads, and what the staff list is handed.
#include <algorithm>

#include "players/prospect_marks.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "tables/positions.h"
#include "tables/staff.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/cells/injury_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/segue.h"
#include "ui/office/all_staff_list_vc.h"
#include "ui/office/my_team_office_vc.h"

namespace ostrel {
namespace {

// Rows of the scouting summary: the head row, then four intakes.
constexpr int cohortRows = 5;

// A negative index turns into a very large number, so the size comparisons in this file reject it
// along with indexes past the end.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

// Valid only on tabs 1 to 3 and for a section below the count numberOfSections gives; callers test
// the tab first, since the section itself is not checked here.
std::string_view MyTeamOfficeVC::roleOfSection(int section) const {
    const auto roles = staffGroupRoles(secNames.at(at(navSelected)));
    return roles[at(section)];
}

// Filters the club's staff anew at each call, so tmStaff must have been set by viewDidLoad. The
// result may be empty or hold several people; callers that need one person take the first.
std::vector<StaffNew> MyTeamOfficeVC::holders(std::string_view role) const {
    return tmStaff->filter(field(&StaffNew::role) == role).rows();
}

// The staff table has one section per role of the chosen group, but a single one for the roster
// report. Off the staff tabs it has none, which keeps the role lookup from being reached with a
// tab that has no group.
int MyTeamOfficeVC::numberOfSections(TableView& table) {
    if (&table != officeStaffTable_) return 1;
    if (rosterReport()) return 1;
    if (navSelected < 1 || navSelected > 3) return 0;
    return static_cast<int>(staffGroupRoles(secNames[at(navSelected)]).size());
}

std::optional<std::string> MyTeamOfficeVC::titleForHeader(TableView& table, int section) {
    // The same cases as in numberOfSections are sorted out here, so a title is only looked up for
    // a section that stands for a role.
    if (&table != officeStaffTable_ || rosterReport() || navSelected < 1 || navSelected > 3)
        return std::nullopt;
    return std::string(roleOfSection(section));
}

int MyTeamOfficeVC::numberOfRows(TableView& table, int) {
    // A role always takes one row, held or vacant, so further holders of the same role are not
    // listed.
    if (&table == officeStaffTable_)
        return rosterReport() ? static_cast<int>(positionList.size()) : 1;
    if (&table == physioTable_) {
        // The injury table is emptied on every tab but the physios' and on their staff sub tab.
        if (navSelected != 3 || navSelectedSub == 0) return 0;
        const std::size_t rows = navSelectedSub == 1 ? newInjPlyr->size() : allInjPlyr->size();
        // At least one row is promised even without injuries: a count of 0 becomes 1, and
        // cellForRow fills that row with the healthy cell.
        return std::max(1, static_cast<int>(rows));
    }
    if (navSelectedSub == 1) return static_cast<int>(collegePlayerList->size());
    return cohortRows;
}

// Has to follow the same tab tests as numberOfRows, because the row number is used directly as an
// index into the list chosen here.
TableViewCell& MyTeamOfficeVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int r = indexPath.row;
    if (&table == officeStaffTable_) {
        if (rosterReport()) {
            auto& cell = table.dequeue<StaffPlayersCellVC>("teamReportCell");
            cell.configurePositionCell(std::string(positionList[at(r)]), r);
            return cell;
        }
        const std::vector<StaffNew> held = holders(roleOfSection(indexPath.section));
        // With no holder even row 0 fails this test and becomes the vacant cell.
        if (at(r) < held.size()) {
            auto& cell = table.dequeue<StaffPlayersCellVC>("staffCell");
            cell.configureStaffCell(held[at(r)], "Summary", r);
            return cell;
        }
        return table.dequeue<StaffPlayersCellVC>("vacantCell");
    }
    if (&table == physioTable_) {
        if (navSelected == 3 && navSelectedSub == 1) {
            // This test must come before the indexing: the single row of an empty list has no
            // entry behind it.
            if (newInjPlyr->empty()) return table.dequeue<InjuryCellVC>("healthy");
            auto& cell = table.dequeue<InjuryCellVC>("newInj");
            cell.configureInjury((*newInjPlyr)[at(r)], r);
            return cell;
        }
        if (allInjPlyr->empty()) return table.dequeue<InjuryCellVC>("healthy");
        auto& cell = table.dequeue<InjuryCellVC>("allInj");
        cell.configureInjuredPlayer((*allInjPlyr)[at(r)], r);
        return cell;
    }
    if (navSelectedSub == 1) {
        auto& cell = table.dequeue<BPACellVC>("plyrCell");
        cell.configureCollegePlayer((*collegePlayerList)[at(r)], r);
        return cell;
    }
    // The head row takes row 0, so the intakes in rows 1 to 4 are passed on as 0 to 3.
    if (r == 0) return table.dequeue<BPACellVC>("cohortCellHead");
    auto& cell = table.dequeue<BPACellVC>("cohortCell");
    const int segment = outlet<SegmentedControl>("scoutSegPos")->selectedIndex();
    // The checked at() throws for a segment without a position group, a negative one included,
    // instead of reading past the map.
    cell.configureCollegeCohort(selPosMap.at(at(segment)), r - 1);
    return cell;
}

std::vector<ContextualAction> MyTeamOfficeVC::leadingSwipeActions(TableView& table,
                                                                  IndexPath indexPath) {
    if (&table != scoutTable_ || navSelectedSub != 1) return {};
    // The row is checked against the list as it is now, since a filter may have shortened it.
    if (at(indexPath.row) >= collegePlayerList->size()) return {};
    const PlayerNew& player = (*collegePlayerList)[at(indexPath.row)];
    ContextualAction action;
    if (player.shortlist) {
        action.symbol = "star.slash";
        action.backgroundColor = Color::systemLightGray();
    } else {
        action.symbol = "star.fill";
        action.backgroundColor = Color::rgb255(237, 175, 0);
    }
    // Keeps a copy of the player's iden because the handler runs later, when the row or the list
    // may have changed. The table is held by reference and has to outlive the action.
    action.handler = [&table, iden = player.iden](const std::function<void(bool)>& done) {
        toggleShortlist(iden);
        table.reloadData();
        // Calling an empty std::function would throw, so the callback is tested first.
        if (done) done(true);
    };
    return {action};
}

void MyTeamOfficeVC::didSelectRow(TableView& table, IndexPath indexPath) {
    const std::size_t r = at(indexPath.row);
    Selection& s = selection();
    if (&table == officeStaffTable_) {
        if (rosterReport() || navSelected < 1 || navSelected > 3) return;
        // The role is noted for a held and a vacant row alike, before the segue starts, because
        // prepareForSegue reads it to open the staff list on that role.
        reqRole = std::string(roleOfSection(indexPath.section));
        const std::vector<StaffNew> held = holders(reqRole);
        if (r < held.size()) {
            s.selectedStaff = held[r];
            return performSegue("staffSegue", this);
        }
        return performSegue("freeStaffSegue", this);
    }
    if (&table == physioTable_) {
        if (navSelected == 3 && navSelectedSub == 1) {
            // Catches a tap on the healthy row, which exists although the list is empty.
            if (r >= newInjPlyr->size()) return;
            const auto player =
                store().first<PlayerNew>(field(&PlayerNew::iden) == (*newInjPlyr)[r].playerIden);
            // An injury only carries the player's iden, so the player is looked up first; if none
            // is found the tap does nothing.
            if (!player) return;
            s.selectedPlayer = *player;
        } else {
            if (r >= allInjPlyr->size()) return;
            // This list holds players already, so no lookup is needed.
            s.selectedPlayer = (*allInjPlyr)[r];
        }
        return performSegue("goToPlyr", this);
    }
    if (navSelectedSub != 1 || r >= collegePlayerList->size()) return;
    s.selectedPlayer = (*collegePlayerList)[r];
    // The list is rebuilt for each tap in the order shown and under the current position filter,
    // so it matches what the user was looking at.
    prospectBrowseIdens.clear();
    for (const PlayerNew& p : *collegePlayerList) prospectBrowseIdens.push_back(p.iden);
    performSegue("goToCollegePlyr", this);
}

void MyTeamOfficeVC::prepareForSegue(Segue& segue) {
    // The cast tells the staff list from the other destinations, which take nothing from here and
    // leave reqRole as it is.
    auto* list = dynamic_cast<AllStaffListVC*>(segue.destination.get());
    if (!list) return;
    // The staff toggle opens the list on its group's first role.
    if (reqRole.empty() && navSelected >= 1 && navSelected <= 3)
        reqRole = std::string(staffGroupRoles(staffGroupNames[at(navSelected - 1)]).front());
    // A role from a tapped row wins over the group's first role, which is only filled in when
    // reqRole is empty.
    list->chosenStaffRole = reqRole;
    list->preSelectRole = true;
    // Cleared after the handover so that the next opening does not reuse this role.
    reqRole.clear();
}

}  // namespace ostrel
