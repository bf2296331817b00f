/*
 * Lets the user tick teams or positions in a table and words such a choice as a single line. The
 * choice lives in one shared PlayerListFilter, which the screen changes in place at each tap, so
 * there is no separate save step. The mode must be set before the screen loads: the options are
 * copied once in viewDidLoad, while chosen() reads the mode at every call. The table's selection,
 * the ticks and the button title all follow the shared choice and have to be updated with it.
 */
#include "ui/player/filter_player_vc.h"

#include <algorithm>

#include "tables/league_layout.h"
#include "tables/positions.h"
#include "ui/kit/button.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"

namespace ostrel {
namespace {

// Matched exactly against the entries of a team choice, to count the free agents apart from the
// clubs.
constexpr const char* kFreeAgent = "Free Agent";

// The first `count` entries joined by ", ".
std::string joinFirst(const std::vector<std::string>& list, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < std::min(count, list.size()); ++i)
        text += (i ? ", " : "") + list[i];
    return text;
}

// Needs a list that is not empty: front() has no entry to give otherwise and size() - 1 would wrap
// round. namesOrCount calls it with four or more.
std::string others(const std::vector<std::string>& list) {
    return list.front() + " + " + std::to_string(list.size() - 1) + " OTHERS";
}

// Up to three entries by name, more as the first and a count.
std::string namesOrCount(const std::vector<std::string>& list) {
    return list.size() <= 3 ? joinFirst(list, 3) : others(list);
}

}  // namespace

PlayerListFilter& playerListFilter() {
    // One object, made at the first call and handed out by reference, so every caller reads and
    // changes the same choice.
    static PlayerListFilter filter;
    return filter;
}

std::string teamFilterSummary(const std::vector<std::string>& teams) {
    // A full choice is recognised by its size alone, which holds only while the list has no
    // duplicates.
    if (teams.size() == teamFilterList.size()) return "FREE AGENTS + ALL TEAMS";
    if (teams.empty()) return "NONE SELECTED";
    std::vector<std::string> clubs;
    std::copy_if(teams.begin(), teams.end(), std::back_inserter(clubs),
                 [](const std::string& t) { return t != kFreeAgent; });
    // Fewer clubs than entries means that the free agents were among them.
    if (clubs.size() < teams.size()) {
        if (clubs.empty()) return "FREE AGENTS ONLY";
        // Free agents with HBR and KPT read "FREE AGENTS + HBR, KPT"; a third club turns this into
        // "FREE AGENTS + 3 TEAMS".
        if (clubs.size() <= 2) return "FREE AGENTS + " + joinFirst(clubs, 2);
        return "FREE AGENTS + " + std::to_string(clubs.size()) + " TEAMS";
    }
    // Reached only when the free agents are not chosen.
    if (clubs.size() == teamNameList.size()) return "ALL TEAMS";
    return namesOrCount(clubs);
}

std::string positionFilterSummary(const std::vector<std::string>& positions) {
    if (positions.size() == positionList.size()) return "ALL POSITIONS";
    if (positions.empty()) return "NONE SELECTED";
    return namesOrCount(positions);
}

FilterPlayerCellVC::FilterPlayerCellVC(std::string reuseIdentifier)
    : TableViewCell(reuseIdentifier) {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(4, 14);
    // A cell gets just one of the three labels, picked by its identifier, and the other two
    // pointers stay null. Each configure method therefore has to be called on a cell of its own
    // kind.
    Label** outlet = reuseIdentifier == "leagueCell" ? &temLabel
                     : reuseIdentifier == "posCell"  ? &posLabel
                                                     : &valLabel;
    const char* name = outlet == &temLabel   ? "temLabel"
                       : outlet == &posLabel ? "posLabel"
                                             : "valLabel";
    *outlet = cellLabel(*this, name, outlet == &valLabel ? 15 : 12, outlet != &valLabel);
    (*outlet)->layout().grow = 1;
    if (outlet != &valLabel) {
        accessory = "disclosure";
        // Half a phone's width holds "FREE AGENTS + ALL TEAMS" only on two lines.
        (*outlet)->numberOfLines = 2;
    }
}

void FilterPlayerCellVC::configureFilterValue(const std::string& option, int row) {
    valLabel->text = option;
    backgroundColor = rowShade(row);
}

void FilterPlayerCellVC::configureTeamFilterSummary(const std::vector<std::string>& teams) {
    temLabel->text = teamFilterSummary(teams);
}

void FilterPlayerCellVC::configurePositionFilterSummary(const std::vector<std::string>& positions) {
    posLabel->text = positionFilterSummary(positions);
}

void FilterPlayerVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    filterTable_ = root->add<TableView>("filterTable");
    filterTable_->layout().grow = 1;
    filterTable_->allowsMultipleSelection = true;
    filterTable_->windowSize = 40;
    filterTable_->registerCell<FilterPlayerCellVC>("cell");
    selectButton_ = navigationItem().addRightButton("selectButton");
    selectButton_->onTap = [this] { selectAction(); };
    setView(std::move(root));
}

void FilterPlayerVC::viewDidLoad() {
    applyDarkModeSetting();
    const bool teams = playerListFilter().playerFilterMode == "TEAM";
    // Any mode other than "TEAM" means positions, the same rule as in chosen(); the two must agree
    // or names would be written into the wrong list.
    options_ = teams ? nameList(teamFilterList) : nameList(positionList);
    navigationItem().title = teams ? "TEAMS" : "POSITIONS";
    filterTable_->dataSource = this;
    filterTable_->delegate = this;
    filterTable_->reloadData();
}

void FilterPlayerVC::viewWillAppear() {
    applyDarkModeSetting();
    showSelectTitle();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const std::vector<std::string>& picked = chosen();
        // Brings the table's selection in line with the choice kept from an earlier visit, so a
        // tap on a ticked row can count as a deselection.
        if (std::find(picked.begin(), picked.end(), options_[i]) != picked.end())
            filterTable_->selectRow({0, static_cast<int>(i)});
    }
    filterTable_->reloadData();
}

const std::vector<std::string>& FilterPlayerVC::options() const {
    return options_;
}

// Gives a changeable reference from a const method because the list belongs to the shared filter,
// not to the screen.
std::vector<std::string>& FilterPlayerVC::chosen() const {
    PlayerListFilter& s = playerListFilter();
    return s.playerFilterMode == "TEAM" ? s.playerFilterTeams : s.playerFilterPositions;
}

void FilterPlayerVC::showSelectTitle() {
    // Only the counts are compared.
    selectButton_->title = chosen().size() == options().size() ? "Deselect All" : "Select All";
}

int FilterPlayerVC::numberOfRows(TableView&, int) {
    return static_cast<int>(options().size());
}

TableViewCell& FilterPlayerVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<FilterPlayerCellVC>("cell");
    const std::string& option = options()[static_cast<std::size_t>(indexPath.row)];
    cell.configureFilterValue(option, indexPath.row);
    const std::vector<std::string>& picked = chosen();
    const bool ticked = std::find(picked.begin(), picked.end(), option) != picked.end();
    // Cells are reused, so the tick and the selection are set in both cases; otherwise an old tick
    // could show on another option.
    cell.accessory = ticked ? "checkmark" : "none";
    cell.selected = ticked;
    return cell;
}

void FilterPlayerVC::didSelectRow(TableView& table, IndexPath indexPath) {
    std::vector<std::string>& picked = chosen();
    const std::string& option = options()[static_cast<std::size_t>(indexPath.row)];
    // Keeps duplicates out, since the button title and the summaries compare sizes. New names go
    // to the end, so a summary lists them in the order they were tapped.
    if (std::find(picked.begin(), picked.end(), option) == picked.end()) picked.push_back(option);
    // The table may have no cell for the row; its tick then comes from the choice when cellForRow
    // builds it.
    if (TableViewCell* cell = table.cellForRow(indexPath)) cell->accessory = "checkmark";
    showSelectTitle();
}

void FilterPlayerVC::didDeselectRow(TableView& table, IndexPath indexPath) {
    std::erase(chosen(), options()[static_cast<std::size_t>(indexPath.row)]);
    if (TableViewCell* cell = table.cellForRow(indexPath)) cell->accessory = "none";
    showSelectTitle();
}

void FilterPlayerVC::selectAction() {
    std::vector<std::string>& picked = chosen();
    // Decided before the assignment below, because picked refers to the stored list and its size
    // changes there.
    const bool clearing = picked.size() == options().size();
    // Selecting all replaces the order of the taps with the order of the options.
    picked = clearing ? std::vector<std::string>{} : options();
    // The table keeps its own selection, so each row has to follow the new choice.
    for (int row = 0; row < static_cast<int>(options().size()); ++row) {
        if (clearing)
            filterTable_->deselectRow({0, row});
        else
            filterTable_->selectRow({0, row});
    }
    showSelectTitle();
    filterTable_->reloadData();
}

}  // namespace ostrel
