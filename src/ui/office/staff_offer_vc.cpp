// The contract talks' screen: entering on the staff member in focus, the starting terms (his
// ask scaled by his interest, or a head coach's ask), the opening mode, the steppers' bounds and
// the year table.
#include "ui/office/staff_offer_vc.h"

#include <algorithm>

#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "staff/staff_contracts.h"
#include "staff/staff_ratings.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/office/staff_look.h"

namespace ostrel {

void StaffOfferVC::viewDidLoad() {
    applyDarkModeSetting();
    Selection& sel = selection();
    sel.selectedStaffByTab[tabIndex()] = sel.selectedStaff;
    const StaffNew& staff = sel.selectedStaff;
    const GameState& state = gameState();
    showStaffHeader(*this, staff);
    const Int change = latestStaffRoleRating("ALLavg", staff);
    auto* changeLabel = outlet<Label>("staffRatingOVRChange");
    changeLabel->text = ratingDeltaText(change);
    changeLabel->textColor = ratingChangeColor(change);

    navSelected = !poachForHC && staff.team == state.userTeam.name ? 1 : 0;
    showSelectedTab();
    setInitialTerms();
    attachSteppers();
    responseView_->hidden = true;
    contractTable_->dataSource = this;
    contractTable_->delegate = this;
    contractTable_->reloadData();
}

void StaffOfferVC::viewWillAppear() {
    applyDarkModeSetting();
    showNavigationBar();
    styleSegments({reduceCapSeg_, restructSeg_});
}

void StaffOfferVC::viewDidAppear() {
    Selection& sel = selection();
    refocus(sel.selectedStaff, sel.selectedStaffByTab);
    showNavigationBar();
}

void StaffOfferVC::showNavigationBar() {
    navigationItem().standardAppearance = staffClubBar(selection().selectedStaff);
}

Int StaffOfferVC::maxYears() const {
    return staffOfferMaxYears(selection().selectedStaff, poachForHC);
}

void StaffOfferVC::setInitialTerms() {
    const StaffNew& staff = selection().selectedStaff;
    if (poachForHC) {
        outlet<Label>("staffRole")->text = "PROMOTE TO HC";
        const auto sheet =
            store().first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden &&
                                      field(&StaffSkill::season) == gameState().curSeason);
        const Int rating = sheet ? sheet->HCcoach : staff.curRatingOVR;
        const StaffAsk ask = staffFreeAgentContractAsk(staff.age, rating, "Head Coach", 50,
                                                       staff.team, staff.length, true);
        salAmt = ask.eSalary;
        bonAmt = ask.eGuarantee;
        lengthAmt = std::max<Int>(ask.eLength, 0);
    } else {
        // His ask, scaled by the premium he wants of the user's club, in steps of 100,000.
        const Int interest = staffContractInterest(staff);
        salAmt = talksAsk(staff.eSalary, interest);
        bonAmt = talksAsk(staff.eGuarantee, interest);
        lengthAmt = std::max<Int>(staff.eLength, 0);
    }
    // No contract runs past the longest, an extension included.
    lengthAmt = std::min(lengthAmt, maxYears());
    showTerms();
    // The ask's total with the short years: "$3.5m / 4 Yrs".
    showAsk(
        talksTotal(salAmt + bonAmt, std::to_string(lengthAmt) + (lengthAmt < 2 ? " Yr" : " Yrs")));
}

void StaffOfferVC::refreshOfferLabels() {
    showTermsAndYears();
}

void StaffOfferVC::showSelectedTab() {
    showModeTabs(uiColor(staffTeamColor(selection().selectedStaff)));
}

Int StaffOfferVC::contractLength() const {
    return selection().selectedStaff.length;
}

Int StaffOfferVC::salaryFloor() const {
    // Never below the lowest salary a contract's schedule pays.
    return staffMinimumSalary;
}

Int StaffOfferVC::lengthFloor() const {
    // At least a year, unless his contract already runs as long as any can.
    return std::min<Int>(1, maxYears());
}

int StaffOfferVC::numberOfRows(TableView&, int) {
    const StaffNew& staff = selection().selectedStaff;
    const Int length = std::max<Int>(staff.length, 0);
    if (navSelected == 2) return static_cast<int>(length);
    if (navSelected == 0 && poachForHC) return static_cast<int>(lengthAmt);
    return static_cast<int>(length + lengthAmt);
}

TableViewCell& StaffOfferVC::cellForRow(TableView& table, IndexPath indexPath) {
    const StaffNew& staff = selection().selectedStaff;
    auto& cell = table.dequeue<StaffPlayersCellVC>("contractCell");
    if (navSelected == 2)
        cell.configureStaffRestructureYear(staff, restructSeg_->selectedIndex(), indexPath.row);
    else if (navSelected == 1)
        cell.configureStaffExtendYear(staff, salAmt, bonAmt, lengthAmt, indexPath.row, contWeight);
    else
        cell.configureStaffNewContractYear(staff, salAmt, bonAmt, lengthAmt, indexPath.row,
                                           contWeight);
    return cell;
}

}  // namespace ostrel
