/*
 * Runs one list screen over two kinds of content: players narrowed by filters, or draft picks not
 * yet complete. For players, a store query fills filtered_, which is sorted and copied to shown_;
 * the name search then narrows shown_ alone, and the table's rows index it. Position, team and
 * range choices live in shared filter state or in ranges_ and take effect when applyPlayerFilter
 * runs. The list mode is taken from the shared selection once, while loading, and picksList_ then
 * steers the filter, row, cell and tap methods.
 */
#include "ui/player/all_players_list_vc.h"

#include <algorithm>

#include "core/text_case.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/layout.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/player/filter_player_vc.h"

namespace ostrel {
namespace {

// The base positions of each segment of the position bar; segment 0 admits every position.
const std::vector<std::vector<std::string>> kPositionGroups = {
    nameList(positionList), {"QB"},       {"RB"},         {"WR"},      {"TE"},
    {"OT", "C", "OG"},   {"DE", "DT"}, {"OLB", "MLB"}, {"CB", "S"}, {"K", "P"},
};
// Matched to kPositionGroups by index, so both lists need the same order and length: segment 5,
// "OL", admits OT, C and OG.
const std::vector<std::string> kPositionTitles = {"ALL", "QB", "RB", "WR", "TE",
                                                  "OL",  "DL", "LB", "DB", "K/P"};

Color userTmColor() {
    return uiColor(gameState().userTeam.primaryColor());
}

// How each list opens: its title, whether only trade-block players pass, and whether its
// players are the free agents (who get the way to the user's offers).
struct ListSetUp {
    std::string_view mode;
    const char* title;
    bool tradeBlockOnly;
    bool freeAgents;
};
// The rows are searched from the top, and the last one is also the fallback, so the catch-all has
// to stay at the end.
constexpr ListSetUp kListSetUps[] = {
    {"Free", "LEAGUE PLAYERS", false, true},
    {"TradeBlock", "TRADE BLOCK", true, false},
    {"", "LEAGUE PLAYERS", false, false},  // any other mode: every player
};

const ListSetUp& listSetUp(const std::string& mode) {
    for (const ListSetUp& s : kListSetUps)
        if (s.mode == mode) return s;
    // Reached for a mode that no row names; an empty mode has already matched the last row in the
    // loop.
    return kListSetUps[std::size(kListSetUps) - 1];
}

// The height of the offers bar while it is shown; in the other player lists its height constraint
// is set to 0.
constexpr double kFreeOffersMargin = 50;

}  // namespace

void sortPicksChronologically(std::vector<DraftPickNew>& picks) {
    std::ranges::stable_sort(picks, [](const DraftPickNew& a, const DraftPickNew& b) {
        if (a.season != b.season) return a.season < b.season;
        // Round and pick fold into one number. With pick numbers from 1 to picksPerRound, the last
        // pick of round 1 gives 2 * picksPerRound and the first of round 2 gives one more, so
        // rounds never mix.
        return a.round * picksPerRound + a.pickNum < b.round * picksPerRound + b.pickNum;
    });
}

AllPlayersListVC::AllPlayersListVC() = default;

void AllPlayersListVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    // The children of an overlay root lie on top of each other, which lets the filter panel cover
    // the list instead of pushing it down.
    root->layout().axis = Axis::Overlay;

    auto* content = root->add<View>("listContent");
    View* head = content->add<View>("listHead");
    head->layout().axis = Axis::Horizontal;
    head->layout().align = "center";
    head->layout().padding = Insets::symmetric(6, 8);
    head->layout().spacing = 6;
    posSegBar_ = head->add<SegmentedControl>("posSegBar", kPositionTitles);
    posSegBar_->layout().grow = 1;
    posSegBar_->onValueChanged = [this] { posSegBarAct(); };
    searchPlayers_ = head->add<SearchBar>("searchPlayers");
    searchPlayers_->layout().grow = 1;
    searchPlayers_->placeholder = searchPlayers_->searchField().placeholder = "Player name";
    searchPlayers_->onTextChanged = [this](const std::string& t) { searchTextDidChange(t); };
    searchPlayers_->onCancel = [this] { searchCancel(); };
    filtSrchBut_ = head->add<Button>("filtSrchBut");
    filtSrchBut_->symbol = "magnifyingglass";
    filtSrchBut_->layout().width = 40;
    filtSrchBut_->onTap = [this] { filtSrchAct(); };

    View* summaries = content->add<View>("filterSummaries");
    summaries->layout().axis = Axis::Horizontal;
    summaries->layout().height = 40;
    // The tuples hold the addresses of the member pointers, so assigning through *table sets
    // teamFilterTable_ and posFilterTable_ themselves. The reuse names must match those dequeued
    // in cellForRow.
    for (auto [table, name, reuse] :
         {std::tuple{&teamFilterTable_, "teamFilterTable", "leagueCell"},
          std::tuple{&posFilterTable_, "posFilterTable", "posCell"}}) {
        *table = summaries->add<TableView>(name);
        (*table)->layout().grow = 1;
        (*table)->rowHeight = 40;
        (*table)->registerCell(reuse,
                               [reuse] { return std::make_unique<FilterPlayerCellVC>(reuse); });
    }

    View* sorts = content->add<View>("sortButtons");
    sorts->layout().axis = Axis::Horizontal;
    sorts->layout().padding = Insets::symmetric(4, 8);
    sorts->layout().spacing = 6;
    // Each tuple ends in a pointer to a member function. The tap handler captures it by value,
    // because the loop's variables are gone by the time a button is tapped.
    for (auto [button, name, title, act] :
         {std::tuple{&ratSortButton_, "ratSortButton", "RATING", &AllPlayersListVC::ratSort},
          std::tuple{&capSortButton_, "capSortButton", "CAP VALUE", &AllPlayersListVC::capSort},
          std::tuple{&ageSortButton_, "ageSortButton", "AGE", &AllPlayersListVC::ageSort}}) {
        *button = sorts->add<Button>(name);
        (*button)->title = title;
        (*button)->font = Font::system(12, true);
        (*button)->layout().grow = 1;
        (*button)->layout().height = 30;
        (*button)->layer().cornerRadius = 6;
        (*button)->onTap = [this, act] { (this->*act)(); };
    }

    freeOffersBar_ = content->add<View>("freeOffersBar");
    freeOffersBar_->layout().padding = Insets::symmetric(4, 8);
    // setUpList reaches this constraint as the bar's first one, so another must not be added ahead
    // of it.
    freeOffersBar_->addConstraint("freeOffersMargin", "height", 0);
    auto* offers = freeOffersBar_->add<Button>("viewFreeOffersBut");
    offers->title = "MY FREE-AGENT OFFERS";
    offers->font = Font::bundledBold(14);
    offers->titleColor = Color::white();
    offers->backgroundColor = Color::named("ThemeGreen");
    offers->layer().cornerRadius = 8;
    offers->layout().grow = 1;
    offers->onTap = [this] { viewFreeOffers(); };

    allPlayerTable_ = content->add<TableView>("allPlayerTable");
    allPlayerTable_->layout().grow = 1;
    allPlayerTable_->rowHeight = 64;
    // A phone shows a dozen rows: the browser gets thirty at a time, as the other long lists do.
    allPlayerTable_->windowSize = 30;
    allPlayerTable_->registerCell<StaffPlayersCellVC>("cell");
    emptyLabel_ = content->add<Label>("emptyListLabel");
    emptyLabel_->text = "NO OPEN PICKS";
    emptyLabel_->font = Font::system(15, true);
    emptyLabel_->textColor = Color::named("CustomDarkGray");
    emptyLabel_->alignment = "center";
    emptyLabel_->layout().padding = Insets::all(24);
    // Hidden from the start; only setUpList shows it, for a picks list with nothing in it.
    emptyLabel_->hidden = true;

    // Added after the content so that it lies on top. It also creates the range labels and the
    // view button, which resetFilterRanges and applyPlayerFilter write to without a null check.
    buildFilterPanel(*root);

    filterButton_ = navigationItem().addRightButton("filterButton");
    filterButton_->title = "Filter";
    filterButton_->onTap = [this] { filterButtonAct(); };
    setView(std::move(root));
}

void AllPlayersListVC::viewDidLoad() {
    applyDarkModeSetting();
    // Taps still reach the rows: the keyboard only goes.
    view().addTapGesture({[this] { dismissKeyboard(); }, false});
    // The order from here to the first filter run matters: the query reads the ranges, positions,
    // teams and trade-block flag, and the sort reads sortKey_. Each must be set before
    // applyPlayerFilter, or the first list is built from leftovers.
    resetFilterRanges();
    auto& field = searchPlayers_->searchField();
    field.textColor = Color::named("CustomDarkGray");
    field.font = Font::system(14);
    // The positions are shared state that may still hold an earlier visit's choice, so they are
    // reset to match segment 0, "ALL".
    playerListFilter().playerFilterPositions = nameList(positionList);
    sortBy("Rat", ratSortButton_);
    setUpList();
    // Sources are set before the first reload, which asks them for the row counts and cells.
    teamFilterTable_->dataSource = posFilterTable_->dataSource = allPlayerTable_->dataSource = this;
    teamFilterTable_->delegate = posFilterTable_->delegate = allPlayerTable_->delegate = this;
    applyPlayerFilter();
    teamFilterTable_->reloadData();
    posFilterTable_->reloadData();
}

// Turns the mode into filter state and visible parts. It needs the finished view, because it looks
// up two bars by name, so it runs from viewDidLoad and not while the tree is being built.
void AllPlayersListVC::setUpList() {
    Selection& s = selection();
    const std::string mode = s.playerListMode;
    // A mode is read once: the next opening without a new one lists every player.
    s.playerListMode.clear();
    searchPlayers_->hidden = true;
    if (mode == "Picks") {
        // From here on applyPlayerFilter only reloads the table, so the player query never runs
        // for a picks list and filtered_ and shown_ stay empty.
        picksList_ = true;
        s.playerListTradeBlockOnly = false;
        allPicks_ = store().fetch<DraftPickNew>(field(&DraftPickNew::complete) == false);
        sortPicksChronologically(allPicks_);
        // The casts give the braced list a single element type; without them, the mixed pointer
        // types would not compile.
        for (View* v : {static_cast<View*>(posSegBar_), static_cast<View*>(filtSrchBut_),
                        view().find("filterSummaries"), view().find("sortButtons")})
            v->hidden = true;
        filterButton_->enabled = false;
        filterButton_->title.clear();
        navigationItem().title = title = "TEAM PICKS";
        emptyLabel_->hidden = !allPicks_.empty();
        freeOffersBar_->hidden = true;
        return;
    }
    const ListSetUp& setUp = listSetUp(mode);
    // The free-agent list is an ordinary player list whose team filter holds the one name "Free
    // Agent"; the other modes start with every team in teamFilterList.
    playerListFilter().playerFilterTeams =
        setUp.freeAgents ? std::vector<std::string>{"Free Agent"} : nameList(teamFilterList);
    s.playerListTradeBlockOnly = setUp.tradeBlockOnly;
    navigationItem().title = title = setUp.title;
    // Height and visibility change together: hiding alone would leave the constraint at its old
    // height.
    freeOffersBar_->constraints().front()->setConstant(setUp.freeAgents ? kFreeOffersMargin : 0);
    freeOffersBar_->hidden = !setUp.freeAgents;
}

void AllPlayersListVC::viewWillAppear() {
    applyDarkModeSetting();
    // The club colour is read again at each appearance, so the bar, the segments and the chosen
    // sort button follow it if it has changed.
    const Color club = userTmColor();
    NavigationBarAppearance look;
    look.backgroundColor = club;
    look.titleColor = Color::white();
    look.tintColor = Color::white();
    navigationItem().standardAppearance = look;
    tintSegments(*posSegBar_, club);
    // The chosen order's button wears the club colour.
    for (auto [button, key] : {std::pair{ratSortButton_, "Rat"}, std::pair{capSortButton_, "Cap"},
                               std::pair{ageSortButton_, "Age"}})
        if (sortKey_ == key) button->backgroundColor = club;
}

void AllPlayersListVC::viewDidAppear() {
    // Choices made on the filter screen count on the way back; on the first appearance the
    // loading has just filtered.
    if (!appeared_) {
        appeared_ = true;
        return;
    }
    applyPlayerFilter();
    teamFilterTable_->reloadData();
    posFilterTable_->reloadData();
}

// Team, position, age, rating and the trade-block flag are tested by the store. The cap value is
// the sum of two fields, so it is tested row by row in the callback. All range ends are inclusive.
std::vector<ListedPlayer> AllPlayersListVC::filteredFromStore() const {
    const Selection& s = selection();
    const Range& ages = ranges_[age];
    const Range& ratings = ranges_[rating];
    auto q = field(&PlayerNew::team).in(playerListFilter().playerFilterTeams) &&
             field(&PlayerNew::basePosition).in(playerListFilter().playerFilterPositions) &&
             field(&PlayerNew::age) >= ages.minAmt && field(&PlayerNew::age) <= ages.maxAmt &&
             field(&PlayerNew::curRatingOVR) >= ratings.minAmt &&
             field(&PlayerNew::curRatingOVR) <= ratings.maxAmt;
    if (s.playerListTradeBlockOnly) q = q && field(&PlayerNew::tradeBlock) == true;
    // Built once and shared by every run. Only these fields of p are filled, so a new use of
    // another field in the callback must add its name here.
    static const auto fields =
        projectedFields<PlayerNew>({"iden", "forename", "surname", "team", "basePosition", "age",
                                    "eSalary", "eGuarantee", "curRatingOVR"});
    const Range& caps = ranges_[cap];
    std::vector<ListedPlayer> players;
    PlayerNew p;
    // Rows come in insertion order, which gives the stable sort a fixed order to keep among
    // players with equal keys.
    selectProjected(q, fields, RowOrder::insertion, [&](Statement& row) {
        readProjectedRow(row, fields, &p);
        const Int capValue = p.eSalary + p.eGuarantee;
        // With limits of 200,000 and 5,000,000, a salary of 3,000,000 plus a guarantee of 500,000
        // passes as 3,500,000, and a sum of 5,000,001 is skipped.
        if (capValue < caps.minAmt || capValue > caps.maxAmt) return;
        // One record serves all rows. Its strings can be moved out because the next
        // readProjectedRow fills the same fields again before they are read.
        players.push_back({std::move(p.iden), std::move(p.forename), std::move(p.surname),
                           std::move(p.team), std::move(p.basePosition), p.age, capValue,
                           p.curRatingOVR});
    });
    return players;
}

// The one place where the player list is rebuilt: query, sort, copy to shown_, count, reload.
// Callers change the filter state or the sort key first and then call this.
void AllPlayersListVC::applyPlayerFilter() {
    if (picksList_) {
        allPlayerTable_->reloadData();
        return;
    }
    filtered_ = filteredFromStore();
    // Equal keys keep the store's order.
    auto order = [this](const ListedPlayer& a, const ListedPlayer& b) {
        // Ratings run from high to low, so 90 comes before 85; cap value and age run from low to
        // high, so 22 comes before 25. Any key other than "Rat" or "Cap" sorts by age.
        if (sortKey_ == "Rat") return a.curRatingOVR > b.curRatingOVR;
        if (sortKey_ == "Cap") return a.capValue < b.capValue;
        return a.age < b.age;
    };
    std::ranges::stable_sort(filtered_, order);
    shown_ = filtered_;
    // The count is taken from filtered_, so typing in the name search doesn't change it.
    viewFilterPlyrs_->title = "VIEW " + std::to_string(filtered_.size()) + " PLAYERS";
    allPlayerTable_->reloadData();
}

void AllPlayersListVC::filtSrchAct() {
    // True means the position bar is showing and the button offers the search; false means the
    // search field is showing and the button offers the way back. Exactly one of the two is
    // visible after a tap.
    filtFlag_ = !filtFlag_;
    filtSrchBut_->symbol = filtFlag_ ? Symbol("magnifyingglass") : Symbol("slider.horizontal.3");
    posSegBar_->hidden = !filtFlag_;
    searchPlayers_->hidden = filtFlag_;
}

void AllPlayersListVC::posSegBarAct() {
    const auto index = static_cast<std::size_t>(posSegBar_->selectedIndex());
    // A negative index, as for no selection, turns into a huge number in the cast above, so this
    // one test covers both ends.
    OSTREL_CHECK(index < kPositionGroups.size(), "no position group for the segment");
    // The segment's group replaces the whole position filter, including positions picked on the
    // filter screen, so the summary table is reloaded too.
    playerListFilter().playerFilterPositions = kPositionGroups[index];
    applyPlayerFilter();
    posFilterTable_->reloadData();
}

void AllPlayersListVC::searchTextDidChange(const std::string& text) {
    if (text.empty()) {
        shown_ = filtered_;
    } else {
        const std::string wanted = searchForm(text);
        shown_.clear();
        // Each search starts from filtered_, not from the last result, so deleting a letter brings
        // players back. No query is run, and the sorted order is kept.
        for (const ListedPlayer& p : filtered_)
            if (searchForm(p.forename + " " + p.surname).find(wanted) != std::string::npos)
                shown_.push_back(p);
    }
    allPlayerTable_->reloadData();
}

void AllPlayersListVC::searchCancel() {
    searchPlayers_->setText("");
    // The full list is restored here directly, so cancelling does not depend on setText reporting
    // a text change.
    shown_ = filtered_;
    searchPlayers_->endEditing();
    allPlayerTable_->reloadData();
}

// The key has to be "Rat", "Cap" or "Age", because viewWillAppear finds the button to colour by
// it, and chosen must be the matching button.
void AllPlayersListVC::sortBy(const std::string& key, Button* chosen) {
    sortKey_ = key;
    // The order changes at the next filter run, not now.
    for (Button* b : {ageSortButton_, capSortButton_, ratSortButton_}) {
        b->backgroundColor = b == chosen ? userTmColor() : Color::named("CustomWhite");
        b->titleColor = b == chosen ? Color::white() : Color::named("CustomDarkGray");
    }
}
void AllPlayersListVC::ageSort() {
    sortBy("Age", ageSortButton_);
}
void AllPlayersListVC::capSort() {
    sortBy("Cap", capSortButton_);
}
void AllPlayersListVC::ratSort() {
    sortBy("Rat", ratSortButton_);
}

void AllPlayersListVC::viewFreeOffers() {
    performSegue("freeOffers", this);
}

// Each summary table is a single row. For the main table, the count comes from the same list that
// cellForRow and didSelectRow index, so that list must not change without a reload.
int AllPlayersListVC::numberOfRows(TableView& table, int) {
    if (&table != allPlayerTable_) return 1;
    return static_cast<int>(picksList_ ? allPicks_.size() : shown_.size());
}

TableViewCell& AllPlayersListVC::cellForRow(TableView& table, IndexPath indexPath) {
    if (&table == teamFilterTable_) {
        auto& cell = table.dequeue<FilterPlayerCellVC>("leagueCell");
        cell.configureTeamFilterSummary(playerListFilter().playerFilterTeams);
        return cell;
    }
    if (&table == posFilterTable_) {
        auto& cell = table.dequeue<FilterPlayerCellVC>("posCell");
        cell.configurePositionFilterSummary(playerListFilter().playerFilterPositions);
        return cell;
    }
    const auto row = static_cast<std::size_t>(indexPath.row);
    auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
    if (picksList_) {
        cell.configureDraftPickCell(allPicks_[row], indexPath.row);
        return cell;
    }
    // The row shows the player as he is stored now.
    const auto player = store().find<PlayerNew>(shown_[row].iden);
    // A player no longer in the store gets a blank record, because a cell must be returned for
    // each row; a tap on such a row does nothing.
    cell.configurePlayerCell(player.value_or(PlayerNew{}), "Summary", indexPath.row);
    return cell;
}

void AllPlayersListVC::didSelectRow(TableView& table, IndexPath indexPath) {
    Selection& s = selection();
    if (&table == teamFilterTable_ || &table == posFilterTable_) {
        table.deselectRow(indexPath);
        // The filter mode is set before the segue starts, so it is already in place when the next
        // screen loads.
        playerListFilter().playerFilterMode = &table == teamFilterTable_ ? "TEAM" : "POS";
        performSegue("filterTeamPos", this);
        return;
    }
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (picksList_) {
        s.selectedPick = allPicks_[row];
        performSegue("allPickSegue", this);
        return;
    }
    const auto player = store().find<PlayerNew>(shown_[row].iden);
    if (!player) return;
    // The selection gets the full record just read from the store, since a ListedPlayer carries
    // only the few fields the list needs.
    s.selectedPlayer = *player;
    performSegue("otherTeamPlayerSegue", this);
}

}  // namespace ostrel
