/*
 * Drives a header, role tabs and a table from one value, chosenStaffRole. Two flags tell
 * refreshRoleTabs which way to bring things in line: preSelectRole moves the tabs to a role
 * already chosen, while changeNavFlag takes the role from a newly chosen tab. Handlers that change
 * the role therefore set their flag, call refreshRoleTabs, then fillRoleHeader, and reload the
 * table last, since both later steps read the role the first may change. The header counts the
 * user's own club, while the table filters the league-wide list.
 */
#include "ui/office/all_staff_list_vc.h"

#include <array>

#include "core/format.h"
#include "core/text_case.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_vacancies.h"
#include "tables/staff.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/look/rating_stars.h"
#include "ui/office/staff_look.h"

namespace ostrel {
namespace {

// Outlet names in star order: loadView creates the images under them and fillRoleHeader looks them
// up again, with index k standing for star k + 1.
constexpr std::array<const char*, 5> headerStars{"starOne", "starTwo", "starThree", "starFour",
                                                 "starFive"};
// Every role of a club filled.
constexpr Int allRoles = 9;

}  // namespace

void AllStaffListVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    View* header = root->add<View>("roleHeader");
    header->layout().padding = Insets::symmetric(8, 14);
    header->layout().spacing = 4;
    profileLabel(*header, "roleTypeLabel", 16, true)->textColor = Color::named("CustomBlack");
    View* filled = profileRow(*header, "rolesFilledRow");
    squareImage(*filled, "rolesFilledImg", 16)->setSymbol("circle.fill");
    profileLabel(*filled, "rolesFilled", 13, true)->layout().grow = 1;
    // The stars and the VACANT label share this row; fillRoleHeader shows one or the other.
    View* stars = profileRow(*filled, "holderStars");
    for (const char* star : headerStars) squareImage(*stars, star, 16);
    profileLabel(*filled, "starVacancy", 13, true)->text = "VACANT";
    View* budget = profileRow(*header, "budgetRow");
    squareImage(*budget, "stfBudgetImg", 16)->setSymbol("circle.fill");
    profileLabel(*budget, "stfBudgetRem", 13, true)->layout().grow = 1;
    profileLabel(*budget, "stfBudgetTotal", 13, true, "right");

    buildList(*root);
    View* toggle = profileRow(*root, "freeToggleRow");
    toggle->layout().padding = Insets::symmetric(2, 14);
    addCheckToggle(*toggle, "freeToggle", "freeToggleText", [this] { freeToggleAct(); });
    toggle->outlet<Label>("freeToggleText")->text = "Free agents only";
    buildTable(*root, "freeStaffTable");
    setView(std::move(root));
}

void AllStaffListVC::viewDidLoad() {
    applyDarkModeSetting();
    // Sorted by rating, highest first; shownStaff narrows this list by role and free agency.
    allStaffList =
        Results<StaffNew>(field(&StaffNew::retireYear) == 0, {by(&StaffNew::curRatingOVR, false)});
    stockFreeAgentStaff();
    // changeNavFlag starts true, so the first call picks the first role of the current tab, unless
    // preSelectRole was set beforehand.
    refreshRoleTabs();
    fillRoleHeader();
    table_->reloadData();
}

void AllStaffListVC::viewWillAppear() {
    applyDarkModeSetting();
    navigationItem().title = "STAFF";
    showAppearance();
}

void AllStaffListVC::viewDidAppear() {
    // A signing made in a profile shows in the header on the way back.
    showAppearance();
    table_->reloadData();
    refreshRoleTabs();
    fillRoleHeader();
    table_->reloadData();
}

void AllStaffListVC::tabAct(int tab) {
    navSelected = tab;
    // Without this flag the segments and chosenStaffRole would stay those of the tab just left.
    changeNavFlag = true;
    refreshRoleTabs();
    fillRoleHeader();
    table_->reloadData();
}

void AllStaffListVC::staffRoleSegAction() {
    chosenStaffRole = segmentRole();
    // Makes refreshRoleTabs look up the role just read from the segments, instead of going back to
    // the tab's first role.
    preSelectRole = true;
    refreshRoleTabs();
    fillRoleHeader();
    table_->reloadData();
}

void AllStaffListVC::freeToggleAct() {
    freeFlag = !freeFlag;
    outlet<ImageView>("freeToggle")
        ->setSymbol(freeFlag ? Symbol("checkmark.square.fill") : Symbol("square"));
    // The header and tabs do not depend on freeFlag, so the table is all that needs refreshing.
    table_->reloadData();
}

void AllStaffListVC::refreshRoleTabs() {
    // Returns with both flags untouched, so a role chosen before the view exists is still applied
    // by the call in viewDidLoad.
    if (!isViewLoaded()) return;
    // Takes precedence over changeNavFlag. A role that is second in the third group gives g = 2
    // and r = 1, so tab 2 opens on segment 1; a role found in no group leaves the tabs as they
    // were.
    if (preSelectRole) {
        for (std::size_t g = 0; g < staffGroupNames.size(); ++g) {
            const auto roles = staffGroupRoles(staffGroupNames[g]);
            for (std::size_t r = 0; r < roles.size(); ++r) {
                if (roles[r] != chosenStaffRole) continue;
                navSelected = static_cast<int>(g);
                setRoleSegments(navSelected, static_cast<int>(r));
            }
        }
        preSelectRole = false;
    } else if (changeNavFlag) {
        // The segments must be set before segmentRole() reads the role from them.
        setRoleSegments(navSelected, 0);
        chosenStaffRole = segmentRole();
    }
    paintTabs();
    // Cleared in every case, so a later refresh without a tab change keeps the chosen role.
    changeNavFlag = false;
}

void AllStaffListVC::fillRoleHeader() {
    const GameState& gs = gameState();
    // Staff whose length is 0 or less count neither as filled roles nor towards the cost.
    const std::vector<StaffNew> clubStaff = store().fetch<StaffNew>(
        field(&StaffNew::team) == gs.userTeam.name && field(&StaffNew::length) > 0);
    std::vector<StaffNew> held;
    for (const StaffNew& s : clubStaff)
        if (s.role == chosenStaffRole) held.push_back(s);
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::teamIden) == gs.userTeam.iden &&
                                    field(&SeasonRecord::season) == gs.curSeason);
    outlet<Label>("roleTypeLabel")->text = upperCase(chosenStaffRole);
    const auto filled = static_cast<Int>(clubStaff.size());
    // The 9 in this text is written out separately and has to change together with allRoles.
    outlet<Label>("rolesFilled")->text = std::to_string(filled) + " / 9";
    outlet<ImageView>("rolesFilledImg")->tintColor =
        Color::named(filled >= allRoles ? "RatDarkGreen" : "RatDarkRed");

    // Adds the first salary and first guarantee entry of each person; an empty list adds nothing.
    // A salary starting with 2'000'000 and a guarantee starting with 500'000 add 2'500'000.
    staffCost = 0;
    for (const StaffNew& s : clubStaff) {
        if (!s.salary.empty()) staffCost += s.salary.front();
        if (!s.guarantee.empty()) staffCost += s.guarantee.front();
    }
    // Without a record for the club's current season the budget counts as 0.
    const Int budget = record ? record->ownerStfBudget : 0;
    // May be negative. The division used for the colour below drops the remainder: 99'999 gives 0
    // and stays red, 100'000 gives 1 and turns green.
    const Int left = budget - staffCost;
    outlet<Label>("stfBudgetRem")->text = gs.staffCapOn ? "$" + millionsTruncated(left) + "M" : "∞";
    outlet<Label>("stfBudgetTotal")->text =
        gs.staffCapOn ? "($" + millionsTruncated(budget) + "M BUDGET)" : "(∞ BUDGET)";
    // Green from a tenth of a million left: what the figure shows above nothing.
    outlet<ImageView>("stfBudgetImg")->tintColor =
        Color::named(left / 100'000 > 0 ? "RatDarkGreen" : "RatDarkRed");

    outlet<Label>("starVacancy")->hidden = !held.empty();
    // With several holders of the role, the stars rate the first one fetched.
    for (std::size_t k = 0; k < headerStars.size(); ++k) {
        auto* star = outlet<ImageView>(headerStars[k]);
        star->hidden = held.empty();
        if (!held.empty())
            star->setSymbol(ratingStarImage(static_cast<int>(k) + 1, held.front().curRatingOVR));
    }
}

std::optional<double> AllStaffListVC::heightForHeader(TableView&, int) {
    // The role already heads the screen: its section title takes no room (a height of 0 is
    // drawn as none).
    return 0.0;
}

std::vector<StaffNew> AllStaffListVC::shownStaff() const {
    auto rows = allStaffList.filter(field(&StaffNew::role) == chosenStaffRole);
    // Applied on top of the role filter, so both conditions must hold. Free agents are recognised
    // by this exact team name.
    if (freeFlag) rows = rows.filter(field(&StaffNew::team) == "Free Agent");
    return rows.rows();
}

}  // namespace ostrel
