/*
 * Builds the college pool's query once when the screen loads and keeps it as a base list, from
 * which the shown list is cut afresh at every change of segment or toggle. The table's callbacks
 * read the shown list alone, so a row number means a place in that list and the table has to be
 * reloaded whenever it is replaced. The segment and the two flags are the whole state of the
 * filter, and filterCollegeList is where they take effect. Season comparisons shift by a year
 * between the season and the off-season, which inSeason decides.
 */
#include "ui/draft/college_pool_vc.h"

#include "records/game_state.h"
#include "records/selection.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/look/college_texts.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// The position segments, each the group it keeps.
constexpr std::pair<const char*, const char*> positionSegments[] = {
    {"ALL", "ALL"}, {"QB", "QB"}, {"RB", "RB"}, {"WR", "WR"}, {"TE", "TE"},
    {"OL", "OL"},   {"DL", "DL"}, {"LB", "LB"}, {"DB", "DB"}, {"K/P", "KP"},
};

// Week 0 stands for the off-season; any other week counts as in season.
bool inSeason() {
    return gameState().curWeek != 0;
}

}  // namespace

void CollegePoolVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 6;
    View* toggles = root->add<View>("toggleBar");
    toggles->layout().axis = Axis::Horizontal;
    toggles->layout().justify = "between";
    toggles->layout().padding = Insets{8, 14, 0, 14};
    addCheckToggle(*toggles, "eligImg", "eligText", [this] { eligAct(); });
    addCheckToggle(*toggles, "newIntakeImg", "newIntakeText", [this] { newIntakeAct(); });
    std::vector<std::string> titles;
    // The titles are taken from positionSegments in order, so the selected index can be used
    // directly as an index into that array.
    for (auto [title, group] : positionSegments) titles.emplace_back(title);
    auto* seg = root->add<SegmentedControl>("posSeg", std::move(titles));
    seg->layout().height = 30;
    seg->layout().margin = Insets::symmetric(0, 8);
    seg->onValueChanged = [this] { posSegAct(); };
    auto* table = root->add<TableView>("playerTable");
    table->layout().grow = 1;
    table->rowHeight = 64;
    table->registerCell("plyrCell", [] {
        return std::make_unique<BPACellVC>(BPACellVC::Prototype::CollegePlayer);
    });
    setView(std::move(root));
}

void CollegePoolVC::viewDidLoad() {
    applyDarkModeSetting();
    // With the current season at 2030, the in-season pool holds the drafts of 2031 and later. In
    // week 0 it holds 2030 and later, but leaves out players whose intake is 2030 or after. The
    // choice is made once, when the screen loads.
    const Int season = gameState().curSeason;
    // The whole pool once; drafted players of this class stay in it through the off-season.
    const Query<PlayerNew> pool = inSeason() ? field(&PlayerNew::draftSeason) > season
                                             : field(&PlayerNew::draftSeason) >= season &&
                                                   field(&PlayerNew::draftCollegeIntake) < season;
    // The false asks for descending order, which puts the best scouted player first.
    baseCollegePlayerList = Results<PlayerNew>(pool, {by(&PlayerNew::userDraftScore, false)});
    collegePlayerList = baseCollegePlayerList;
    outlet<Label>("eligText")->text = "Draft Eligible";
    outlet<Label>("newIntakeText")->text = "Latest Intake";
    const Color club = uiColor(gameState().userTeam.primaryColor());
    outlet<ImageView>("eligImg")->tintColor = club;
    outlet<ImageView>("newIntakeImg")->tintColor = club;
    styleSegments();
    auto* table = outlet<TableView>("playerTable");
    table->dataSource = this;
    table->delegate = this;
    table->reloadData();
}

void CollegePoolVC::styleSegments() {
    auto* seg = outlet<SegmentedControl>("posSeg");
    tintSegments(*seg, uiColor(gameState().userTeam.primaryColor()));
}

void CollegePoolVC::viewWillAppear() {
    applyDarkModeSetting();
    navigationItem().title = "COLLEGE POOL";
    NavigationBarAppearance look;
    look.backgroundColor = uiColor(gameState().userTeam.primaryColor());
    look.titleColor = Color::white();
    look.tintColor = Color::white();
    navigationItem().standardAppearance = look;
    styleSegments();
}

// Redraws the rows when the screen comes back, for example from a player's page. It doesn't filter
// again, so the segment, the flags and the shown list stand as they were left.
void CollegePoolVC::viewDidAppear() {
    outlet<TableView>("playerTable")->reloadData();
}

// Turning one toggle on or off clears the other, so at most one flag is set. A second tap on the
// same toggle leaves both off and brings back all players of the chosen position.
void CollegePoolVC::eligAct() {
    eligFlag = !eligFlag;
    newIntakeFlag = false;
    filterCollegeList();
}

void CollegePoolVC::newIntakeAct() {
    newIntakeFlag = !newIntakeFlag;
    eligFlag = false;
    filterCollegeList();
}

// Starts from the base list each time instead of narrowing the shown one; otherwise going from QB
// to WR would look for receivers among the quarterbacks.
void CollegePoolVC::filterCollegeList() {
    const int segment = outlet<SegmentedControl>("posSeg")->selectedIndex();
    // The clamp keeps the index inside the array: a selected index of -1 becomes 0 and shows ALL.
    const std::size_t chosen = static_cast<std::size_t>(
        std::clamp(segment, 0, static_cast<int>(std::size(positionSegments)) - 1));
    collegePlayerList = baseCollegePlayerList;
    // An empty list of codes means no limit on position, so the filter is skipped rather than run
    // against an empty set.
    if (const auto codes = positionGroupCodes(positionSegments[chosen].second); !codes.empty())
        collegePlayerList = collegePlayerList.filter(field(&PlayerNew::position).in(codes));
    const Int season = gameState().curSeason;
    const auto intake = field(&PlayerNew::draftCollegeIntake);
    // With the current season at 2030, this keeps intakes up to 2028 in season and up to 2027 in
    // the off-season.
    if (eligFlag)
        collegePlayerList = collegePlayerList.filter(intake < season - (inSeason() ? 1 : 2));
    // The latest intake is the current season's once the season runs, and the year before's in
    // week 0: 2030 or 2029 in the same example.
    if (newIntakeFlag)
        collegePlayerList = collegePlayerList.filter(intake == season - (inSeason() ? 0 : 1));
    // Both boxes are redrawn from the flags, because a tap on one toggle may have cleared the
    // other.
    outlet<ImageView>("eligImg")->setSymbol(eligFlag ? Symbol("checkmark.square")
                                                     : Symbol("square"));
    outlet<ImageView>("newIntakeImg")
        ->setSymbol(newIntakeFlag ? Symbol("checkmark.square") : Symbol("square"));
    outlet<TableView>("playerTable")->reloadData();
}

int CollegePoolVC::numberOfRows(TableView&, int) {
    return static_cast<int>(collegePlayerList.size());
}

// A row beyond the list returns the cell without configuring it. The cast also turns a negative
// row into a huge number, which fails the same test.
TableViewCell& CollegePoolVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<BPACellVC>("plyrCell");
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < collegePlayerList.size())
        cell.configureCollegePlayer(collegePlayerList[row], indexPath.row);
    return cell;
}

// The segue carries no player, so he is put in the selection before it is performed.
void CollegePoolVC::didSelectRow(TableView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= collegePlayerList.size()) return;
    selection().selectedPlayer = collegePlayerList[row];
    performSegue("collegePlyr", this);
}

}  // namespace ostrel
