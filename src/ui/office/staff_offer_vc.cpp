// The contract talks' screen: entering on the staff member in focus, the starting terms (his
// ask scaled by his interest, or a head coach's ask), the modes, the distribution, the
// press-and-hold steppers and the year table.
#include "ui/office/staff_offer_vc.h"

#include <algorithm>

#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "staff/staff_contracts.h"
#include "staff/staff_ratings.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/list_texts.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/office/staff_look.h"

namespace ostrel {
namespace {

int tabIndexOf(const ViewController& screen) {
    const TabBarController* tabs = screen.tabBarController();
    return tabs ? tabs->selectedIndex() : -1;
}

// "$3.5m / 4 Years" and the asking form "$3.5m / 4 Yrs".
std::string totalText(Int money, Int years, bool shortYears) {
    const std::string unit = years < 2 ? " Yr" : " Yrs";
    return talksTotal(money, shortYears ? std::to_string(years) + unit : talksYears(years));
}

}  // namespace

void StaffOfferVC::viewDidLoad() {
    applyDarkModeSetting();
    Selection& sel = selection();
    sel.selectedStaffByTab[tabIndexOf(*this)] = sel.selectedStaff;
    const StaffNew& staff = sel.selectedStaff;
    const GameState& state = gameState();
    showStaffHeader(*this, staff);
    const Int change = latestStaffRoleRating("ALLavg", staff);
    auto* changeLabel = outlet<Label>("staffRatingOVRChange");
    changeLabel->text = ratingDeltaText(change);
    changeLabel->textColor = change == 0  ? Color::systemDarkGray()
                             : change < 0 ? Color::named("RatDarkRed")
                                          : Color::named("RatDarkGreen");

    navSelected = !poachForHC && staff.team == state.userTeam.name ? 1 : 0;
    showSelectedTab();
    setInitialTerms();
    for (auto [name, step] : {std::pair<const char*, void (StaffOfferVC::*)(int)>{
                                  "lessSalaryBut", &StaffOfferVC::salaryDown},
                              {"moreSalaryBut", &StaffOfferVC::salaryUp},
                              {"lessBonusBut", &StaffOfferVC::bonusDown},
                              {"moreBonusBut", &StaffOfferVC::bonusUp},
                              {"lessLengthBut", &StaffOfferVC::lengthDown},
                              {"moreLengthBut", &StaffOfferVC::lengthUp}})
        hold.attach(*outlet<Button>(name), [this, step = step](int tick) { (this->*step)(tick); });
    responseView_->hidden = true;
    contractTable_->dataSource = this;
    contractTable_->delegate = this;
    contractTable_->reloadData();
}

void StaffOfferVC::viewWillAppear() {
    applyDarkModeSetting();
    showNavigationBar();
    styleSegments();
}

void StaffOfferVC::viewDidAppear() {
    Selection& sel = selection();
    const auto kept = sel.selectedStaffByTab.find(tabIndexOf(*this));
    if (kept != sel.selectedStaffByTab.end()) sel.selectedStaff = kept->second;
    showNavigationBar();
}

void StaffOfferVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    showSelectedTab();
}

void StaffOfferVC::showNavigationBar() {
    navigationItem().standardAppearance = staffClubBar(selection().selectedStaff);
}

void StaffOfferVC::styleSegments() {
    for (SegmentedControl* seg : {reduceCapSeg_, restructSeg_}) {
        seg->backgroundColor = Color::named("ThemeVeryLightGray");
        seg->selectedSegmentTintColor = uiColor(gameState().userTeam.primaryColor());
        seg->selectedTitle = {Color::white(), Font::system(11)};
        seg->normalTitle = {Color::named("CustomBlack"), Font::system(11)};
    }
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
        salAmt = staff.eSalary * interest / 10'000'000 * 100'000;
        bonAmt = staff.eGuarantee * interest / 10'000'000 * 100'000;
        lengthAmt = std::max<Int>(staff.eLength, 0);
    }
    // No contract runs past the longest, an extension included.
    lengthAmt = std::min(lengthAmt, maxYears());
    showTerms();
    outlet<Label>("eSalaryLabel")->text = contractMoney(salAmt);
    outlet<Label>("eBonusLabel")->text = contractMoney(bonAmt);
    outlet<Label>("eLengthLabel")->text = talksYears(lengthAmt);
    outlet<Label>("eTotalLabel")->text = totalText(salAmt + bonAmt, lengthAmt, true);
    reduceCapSeg_->setSelectedIndex(1);
    outlet<Label>("contractWeight")->text = talksWeightText(1);
}

void StaffOfferVC::showTerms() {
    outlet<Label>("salaryLabel")->text = contractMoney(salAmt);
    outlet<Label>("bonusLabel")->text = contractMoney(bonAmt);
    outlet<Label>("lengthLabel")->text = talksYears(lengthAmt);
    outlet<Label>("totalLabel")->text = totalText(salAmt + bonAmt, lengthAmt, false);
}

void StaffOfferVC::refreshOfferLabels() {
    showTerms();
    contractTable_->reloadData();
}

void StaffOfferVC::showSelectedTab() {
    const Color highlight = effectiveStyle() == InterfaceStyle::Dark
                                ? Color::white()
                                : uiColor(staffTeamColor(selection().selectedStaff));
    const Color idleBar = Color::named("CustomThemeLightGray");
    tabViews_[0]->hidden = navSelected != 0;
    tabViews_[1]->hidden = navSelected == 0;
    tabViews_[2]->hidden = navSelected == 0;
    contractOfferView_->hidden = navSelected == 2;
    restructureView_->hidden = navSelected != 2;
    if (navSelected == 0) {
        tabs_[0].mark(true, highlight, idleBar);
    } else {
        tabs_[1].mark(navSelected == 1, highlight, idleBar);
        tabs_[2].mark(navSelected == 2, highlight, idleBar);
    }
}

void StaffOfferVC::newContAct() {
    navSelected = 0;
    showSelectedTab();
    contractTable_->reloadData();
}

void StaffOfferVC::extContAct() {
    navSelected = 1;
    showSelectedTab();
    contractTable_->reloadData();
}

void StaffOfferVC::restructAct() {
    // Contracts are reshaped before the season, or in its first week.
    if (gameState().curWeek > 1)
        return alert("Can't Restructure Now",
                     "You can only restructure contracts in the offseason");
    if (selection().selectedStaff.length < 1)
        return alert("Nothing To Restructure", "Existing contract has expired");
    navSelected = 2;
    showSelectedTab();
    contractTable_->reloadData();
}

void StaffOfferVC::reduceCapSegAct() {
    const int index = reduceCapSeg_->selectedIndex();
    contWeight = index / 2.0;
    outlet<Label>("contractWeight")->text = talksWeightText(contWeight == 0     ? 0
                                                            : contWeight == 0.5 ? 1
                                                                                : 2);
    contractTable_->reloadData();
}

void StaffOfferVC::restructSegAct() {
    contractTable_->reloadData();
}

void StaffOfferVC::alert(const std::string& title, const std::string& message) {
    auto box = AlertController::make(title, message);
    box->addAction("Dismiss", AlertController::ActionStyle::Cancel);
    present(box);
}

void StaffOfferVC::salaryDown(int tick) {
    // Never below the lowest salary a contract's schedule pays.
    salAmt = std::max(salAmt - talksMoneyStep(tick), staffMinimumSalary);
    refreshOfferLabels();
}

void StaffOfferVC::salaryUp(int tick) {
    salAmt += talksMoneyStep(tick);
    refreshOfferLabels();
}

void StaffOfferVC::bonusDown(int tick) {
    bonAmt = std::max<Int>(bonAmt - talksMoneyStep(tick), 0);
    refreshOfferLabels();
}

void StaffOfferVC::bonusUp(int tick) {
    bonAmt += talksMoneyStep(tick);
    refreshOfferLabels();
}

void StaffOfferVC::lengthDown(int tick) {
    // At least a year, unless his contract already runs as long as any can.
    lengthAmt = std::max(lengthAmt - talksYearStep(tick), std::min<Int>(1, maxYears()));
    refreshOfferLabels();
}

void StaffOfferVC::lengthUp(int tick) {
    lengthAmt = std::min(lengthAmt + talksYearStep(tick), maxYears());
    refreshOfferLabels();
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
