// The menu's lists from which a player or staff member is chosen for the editors: the league's
// active people, best rated first, narrowed by position or role, by the user's club or the
// draft prospects, and by a search text.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/text_case.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/staff.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/shell/in_game_menu_vc.h"

namespace ostrel {
namespace {

template <class List>
std::vector<std::string> texts(const List& list) {
    return {list.begin(), list.end()};
}

// The base positions of each segment of the player list; segment 0 admits every position.
const std::vector<std::vector<std::string>> kPositionSegments = {
    texts(positionList), {"QB"},       {"RB"},         {"WR"},      {"TE"},
    {"OT", "OG", "C"},   {"DT", "DE"}, {"MLB", "OLB"}, {"CB", "S"}, {"K", "P"},
};
const std::vector<std::string> kPositionTitles = {"ALL", "QB", "RB", "WR", "TE",
                                                  "OL",  "DL", "LB", "DB", "K/P"};
const std::vector<std::string> kRoleTitles = {"ALL", "HC", "OC", "DC", "ST",
                                              "HS",  "OS", "DS", "HP", "AP"};

std::string searchKey(const PlayerNew& p) {
    return p.forename + " " + p.surname + " " + std::to_string(p.draftSeason) + " " + p.team;
}
std::string searchKey(const StaffNew& s) {
    return s.forename + " " + s.surname + " " + s.team;
}

// The rows of `all` whose key holds the text, ignoring case; all of them for an empty text.
template <class R>
std::vector<R> narrowed(const std::vector<R>& all, const std::string& text) {
    if (text.empty()) return all;
    const std::string wanted = searchForm(text);
    std::vector<R> out;
    for (const R& record : all)
        if (searchForm(searchKey(record)).find(wanted) != std::string::npos) out.push_back(record);
    return out;
}

// The person chosen as stored now, wherever a list or its shown part holds him.
template <class R>
void rereadChosen(const R& chosen, std::vector<R>& filtered, std::vector<R>& shown) {
    if (chosen.iden.empty()) return;
    const std::optional<R> stored = store().find<R>(chosen.iden);
    if (!stored) return;
    for (std::vector<R>* list : {&filtered, &shown})
        for (R& listed : *list)
            if (listed.iden == stored->iden) listed = *stored;
}

// A club toggle's check and the clubs it admits: only `only` while on, every club when off.
std::vector<std::string> toggledTeams(bool on, ImageView* check, const std::string& only) {
    check->setSymbol(on ? Symbol("checkmark.square.fill") : Symbol("square"));
    return on ? std::vector<std::string>{only} : texts(teamFilterList);
}

// Cancel: the bar empties, the whole selection shows again, the keyboard goes.
template <class R>
void cancelSearch(SearchBar& search, std::vector<R>& shown, const std::vector<R>& all,
                  TableView& table) {
    search.setText("");
    shown = all;
    search.endEditing();
    table.reloadData();
}

void printDiagnostic(const char* what, const std::vector<std::string>& list) {
    std::string line;
    for (const std::string& entry : list) line += (line.empty() ? "" : ", ") + entry;
    std::fprintf(stderr, "%s: %s\n", what, line.c_str());
}

// The list panel's head: the segment or the search bar, the switch between them, the toggles.
struct ListHead {
    SegmentedControl* segments;
    SearchBar* search;
    Button* switchButton;
    View* toggles;
};
ListHead buildListHead(View& panel, const std::string& suffix,
                       const std::vector<std::string>& titles) {
    // The list runs the panel's full width, as the roster's does: its rows' name column has no
    // room to spare for a long surname.
    panel.layout().padding = Insets::symmetric(6, 0);
    panel.layout().spacing = 6;
    View* row = panel.add<View>("listHead" + suffix);
    row->layout().axis = Axis::Horizontal;
    row->layout().align = "center";
    row->layout().spacing = 6;
    row->layout().padding = Insets::symmetric(0, 8);
    auto* segments = row->add<SegmentedControl>("posSelectSeg" + suffix, titles);
    segments->layout().grow = 1;
    auto* search =
        row->add<SearchBar>("search" + std::string(suffix.empty() ? "Players" : "Staff"));
    search->layout().grow = 1;
    search->placeholder = search->searchField().placeholder = "Name, season or club";
    search->hidden = true;
    auto* button = row->add<Button>("filtSrchBut" + suffix);
    button->symbol = "magnifyingglass";
    button->layout().width = 40;
    View* toggles = panel.add<View>("toggles" + suffix);
    toggles->layout().axis = Axis::Horizontal;
    toggles->layout().spacing = 16;
    toggles->layout().padding = Insets::symmetric(0, 8);
    return {segments, search, button, toggles};
}

TableView* buildListTable(View& panel, const std::string& name, const std::string& reuse) {
    auto* table = panel.add<TableView>(name);
    table->layout().grow = 1;
    table->rowHeight = 64;
    // A phone shows nine rows: the browser gets a few screens' worth at a time, as in the other
    // lists of the league's players.
    table->windowSize = 30;
    table->registerCell<StaffPlayersCellVC>(reuse);
    return table;
}

}  // namespace

void InGameMenuVC::buildPlayerPanel(View& panel) {
    selPosition = kPositionSegments[0];
    selTeams = texts(teamFilterList);
    ListHead head = buildListHead(panel, "", kPositionTitles);
    posSelectSeg_ = head.segments;
    posSelectSeg_->onValueChanged = [this] { posSelectSegAct(); };
    searchPlayers_ = head.search;
    searchPlayers_->onTextChanged = [this](const std::string& t) { searchPlayersTextDidChange(t); };
    searchPlayers_->onCancel = [this] { searchPlayersCancel(); };
    filtSrchBut_ = head.switchButton;
    filtSrchBut_->onTap = [this] { filtSrchAct(); };
    auto [userCheck, userLabel] = addCheckToggle(*head.toggles, "userTmCheck", "userTmOnlyLabel",
                                                 [this] { userTmOnlyAct(); });
    userTmCheck_ = userCheck;
    userTmOnlyLabel_ = userLabel;
    auto [rookieCheck, rookieLabel] = addCheckToggle(
        *head.toggles, "rookieTmCheck", "rookieTmOnlyLabel", [this] { rookieTmOnlyAct(); });
    rookieTmCheck_ = rookieCheck;
    rookieLabel->text = "Draft Prospects";
    allPlayerTable_ = buildListTable(panel, "allPlayerTable", "cell");
}

void InGameMenuVC::buildStaffPanel(View& panel) {
    selPositionStaff = texts(staffRoleList);
    selTeamsStaff = texts(teamFilterList);
    ListHead head = buildListHead(panel, "Staff", kRoleTitles);
    posSelectSegStaff_ = head.segments;
    posSelectSegStaff_->onValueChanged = [this] { posSelectSegActStaff(); };
    searchStaff_ = head.search;
    searchStaff_->onTextChanged = [this](const std::string& t) { searchStaffTextDidChange(t); };
    searchStaff_->onCancel = [this] { searchStaffCancel(); };
    filtSrchButStaff_ = head.switchButton;
    filtSrchButStaff_->onTap = [this] { filtSrchActStaff(); };
    auto [check, label] = addCheckToggle(*head.toggles, "userTmCheckStaff", "userTmOnlyLabelStaff",
                                         [this] { userTmOnlyActStaff(); });
    userTmCheckStaff_ = check;
    userTmOnlyLabelStaff_ = label;
    allStaffTable_ = buildListTable(panel, "allStaffTable", "staffCell");
}

void InGameMenuVC::toggleSearch(bool& flag, Button* button, SegmentedControl* segments,
                                SearchBar* search) {
    flag = !flag;
    button->symbol = flag ? Symbol("magnifyingglass") : Symbol("slider.horizontal.3");
    segments->hidden = !flag;
    search->hidden = flag;
}
void InGameMenuVC::filtSrchAct() {
    toggleSearch(filtFlag, filtSrchBut_, posSelectSeg_, searchPlayers_);
}
void InGameMenuVC::filtSrchActStaff() {
    toggleSearch(filtFlagStaff, filtSrchButStaff_, posSelectSegStaff_, searchStaff_);
}

void InGameMenuVC::posSelectSegAct() {
    const auto index = static_cast<std::size_t>(posSelectSeg_->selectedIndex());
    OSTREL_CHECK(index < kPositionSegments.size(), "no position group for the segment");
    selPosition = kPositionSegments[index];
    printDiagnostic("positions", selPosition);
    refreshPlayerList();
}

void InGameMenuVC::posSelectSegActStaff() {
    const int index = posSelectSegStaff_->selectedIndex();
    OSTREL_CHECK(index >= 0 && index <= static_cast<int>(staffRoleList.size()),
                 "no role for the segment");
    selPositionStaff = index == 0 ? texts(staffRoleList)
                                  : std::vector<std::string>{std::string(
                                        staffRoleList[static_cast<std::size_t>(index - 1)])};
    printDiagnostic("roles", selPositionStaff);
    refreshStaffList();
}

void InGameMenuVC::userTmOnlyAct() {
    userTeamOnly = !userTeamOnly;
    rookieTeamOnly = false;
    rookieTmCheck_->setSymbol("square");
    selTeams = toggledTeams(userTeamOnly, userTmCheck_, gameState().userTeam.name);
    refreshPlayerList();
}

void InGameMenuVC::rookieTmOnlyAct() {
    rookieTeamOnly = !rookieTeamOnly;
    userTeamOnly = false;
    userTmCheck_->setSymbol("square");
    selTeams = toggledTeams(rookieTeamOnly, rookieTmCheck_, "Rookie");
    refreshPlayerList();
}

void InGameMenuVC::userTmOnlyActStaff() {
    userTeamOnlyStaff = !userTeamOnlyStaff;
    selTeamsStaff = toggledTeams(userTeamOnlyStaff, userTmCheckStaff_, gameState().userTeam.name);
    refreshStaffList();
}

void InGameMenuVC::refreshPlayerList() {
    allPlayersFiltered = store().fetch<PlayerNew>(
        field(&PlayerNew::retireYear) == 0 && field(&PlayerNew::team).in(selTeams) &&
            field(&PlayerNew::basePosition).in(selPosition),
        {by(&PlayerNew::curRatingOVR, false)});
    // Prospects are listed by the user's college grade, rating breaking ties.
    if (std::find(selTeams.begin(), selTeams.end(), "Rookie") != selTeams.end())
        std::stable_sort(allPlayersFiltered.begin(), allPlayersFiltered.end(),
                         [](const PlayerNew& a, const PlayerNew& b) {
                             return a.userCollegeScore > b.userCollegeScore;
                         });
    // A search text still in the bar narrows the list again only when it is edited.
    allPlayersFilteredSrc = allPlayersFiltered;
    allPlayerTable_->reloadData();
}

void InGameMenuVC::refreshStaffList() {
    allStaffFiltered = store().fetch<StaffNew>(field(&StaffNew::retireYear) == 0 &&
                                                   field(&StaffNew::team).in(selTeamsStaff) &&
                                                   field(&StaffNew::role).in(selPositionStaff),
                                               {by(&StaffNew::curRatingOVR, false)});
    allStaffFilteredSrc = allStaffFiltered;
    allStaffTable_->reloadData();
}

void InGameMenuVC::searchPlayersTextDidChange(const std::string& text) {
    allPlayersFilteredSrc = narrowed(allPlayersFiltered, text);
    allPlayerTable_->reloadData();
}

void InGameMenuVC::searchStaffTextDidChange(const std::string& text) {
    allStaffFilteredSrc = narrowed(allStaffFiltered, text);
    allStaffTable_->reloadData();
}

void InGameMenuVC::searchPlayersCancel() {
    cancelSearch(*searchPlayers_, allPlayersFilteredSrc, allPlayersFiltered, *allPlayerTable_);
}

void InGameMenuVC::searchStaffCancel() {
    cancelSearch(*searchStaff_, allStaffFilteredSrc, allStaffFiltered, *allStaffTable_);
}

void InGameMenuVC::rereadEditedPeople() {
    // An editor changes only the person the menu put in focus for it.
    const Selection& chosen = selection();
    rereadChosen(chosen.selectedPlayer, allPlayersFiltered, allPlayersFilteredSrc);
    rereadChosen(chosen.selectedStaff, allStaffFiltered, allStaffFilteredSrc);
}

int InGameMenuVC::numberOfRows(TableView& table, int) {
    // A hidden panel's list has no rows: the page is sent without them, so every tap on the
    // settings or the display answers at once.
    const bool players = &table == allPlayerTable_;
    if (panels_[players ? 2 : 3]->hidden) return 0;
    return static_cast<int>(players ? allPlayersFilteredSrc.size() : allStaffFilteredSrc.size());
}

TableViewCell& InGameMenuVC::cellForRow(TableView& table, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (&table == allPlayerTable_) {
        auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
        cell.configurePlayerCell(allPlayersFilteredSrc[row], "Summary", indexPath.row);
        return cell;
    }
    auto& cell = table.dequeue<StaffPlayersCellVC>("staffCell");
    cell.configureStaffCell(allStaffFilteredSrc[row], "Summary", indexPath.row);
    return cell;
}

void InGameMenuVC::didSelectRow(TableView& table, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (&table == allPlayerTable_) {
        selection().selectedPlayer = allPlayersFilteredSrc[row];
        performSegue("editPlayer", this);
        return;
    }
    selection().selectedStaff = allStaffFilteredSrc[row];
    performSegue("editStaff", this);
}

}  // namespace ostrel
