/*
 * Lists what the trade partner can put into an offer and opens the tapped player or pick.
 * tradeSelectMode picks one of two lists, and loadTradeList refills that list from the store and
 * sets the tabs and filter to match. The table callbacks read the same mode, so a change of mode
 * or filter must be followed by loadTradeList and then reloadData. The offer and partner are kept
 * per tab in viewDidLoad and put back into the shared selection whenever the screen appears.
 */
#include "ui/trade/select_to_trade_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/selection.h"
#include "store/store.h"
#include "tables/positions.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/trade/trade_screen_parts.h"

namespace ostrel {
namespace {

// Multiplier that turns round and pick into one sort key: round 1 pick 32 gives 64 and round 2
// pick 1 gives 65, so the rounds follow each other.
constexpr Int picksPerRoundForOrder = 32;

// The positions of each segment: all, then the groups.
const std::vector<std::vector<std::string>>& filterPos() {
    // Built on first use and then shared. The order must match the segment titles in loadView,
    // because the selected index is used directly: segment 5, "OL", finds OT, OG and C.
    static const std::vector<std::vector<std::string>> groups = [] {
        std::vector<std::vector<std::string>> g;
        g.emplace_back(positionList.begin(), positionList.end());
        for (auto group : std::vector<std::vector<std::string>>{
                 {"QB"}, {"RB"}, {"WR"}, {"TE"}, {"OT", "OG", "C"}, {"DE", "DT"},
                 {"MLB", "OLB"}, {"CB", "S"}, {"K", "P"}})
            g.push_back(group);
        return g;
    }();
    return groups;
}

}  // namespace

// Static, so all instances share it, including those opened from different tabs.
int SelectToTradeVC::tradeSelectMode = 0;

void SelectToTradeVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 4;
    addPanelTabs(*root, "tradeSelectTabs", {{"player", "PLAYERS"}, {"pick", "DRAFT PICKS"}});
    root->outlet<Button>("playerBut")->onTap = [this] { playerAct(); };
    root->outlet<Button>("pickBut")->onTap = [this] { pickAct(); };
    auto* seg = root->add<SegmentedControl>(
        "pickPlayerSeg", std::vector<std::string>{"ALL", "QB", "RB", "WR", "TE", "OL", "DL", "LB",
                                                  "DB", "K/P"});
    seg->onValueChanged = [this] { pickPlayerSegAction(); };
    auto* table = root->add<TableView>("playersInTradeTeam");
    table->layout().grow = 1;
    table->rowHeight = 58;
    table->registerCell<TradeCellVC>("tradeCell");
    setView(std::move(root));
    navigationItem().title = "ADD TO TRADE";
}

void SelectToTradeVC::viewDidLoad() {
    applyDarkModeSetting();
    Selection& s = selection();
    // Saved before the first viewWillAppear, which reads both entries back.
    s.selectedOfferByTab[tradeTabIndex(*this)] = s.selectedOffer;
    s.tradePartnerByTab[tradeTabIndex(*this)] = s.tradePartnerTeam;
    auto* table = outlet<TableView>("playersInTradeTeam");
    table->dataSource = this;
    table->delegate = this;
}

void SelectToTradeVC::viewWillAppear() {
    applyDarkModeSetting();
    Selection& s = selection();
    // Another tab may have changed the shared selection in the meantime. Both values are restored
    // before the club bar and the list are filled, since these depend on the partner.
    s.selectedOffer = s.selectedOfferByTab[tradeTabIndex(*this)];
    s.tradePartnerTeam = s.tradePartnerByTab[tradeTabIndex(*this)];
    showClubBar(*this, s.tradePartnerTeam);
    loadTradeList();
    outlet<TableView>("playersInTradeTeam")->reloadData();
}

// Refills the list of the current mode only. The other list keeps its old contents, which do no
// harm as rows are taken by mode and each switch loads again.
void SelectToTradeVC::loadTradeList() {
    const GameState& state = gameState();
    const Color accent = effectiveStyle() == InterfaceStyle::Dark
                             ? Color::white()
                             : uiColor(state.userTeam.primaryColor());
    const Color idle = Color::named("CustomThemeLightGray");
    const PanelTab players{outlet<Button>("playerBut"), outlet<View>("playerBar")};
    const PanelTab picks{outlet<Button>("pickBut"), outlet<View>("pickBar")};
    players.mark(tradeSelectMode == 0, accent, idle);
    picks.mark(tradeSelectMode != 0, accent, idle);
    auto* seg = outlet<SegmentedControl>("pickPlayerSeg");
    const TeamNew& club = selection().tradePartnerTeam;
    if (tradeSelectMode != 0) {
        seg->hidden = true;
        // Position groups mean nothing for picks. Resetting the filter also makes a later return
        // to the players start at "ALL".
        seg->setSelectedIndex(0);
        // Picks are tied to the club by its iden, while the players below are matched by club
        // name.
        tradeSelectPicks = store().fetch<DraftPickNew>(field(&DraftPickNew::curTmIden) == club.iden &&
                                                       field(&DraftPickNew::complete) == false);
        std::stable_sort(tradeSelectPicks.begin(), tradeSelectPicks.end(),
                         [](const DraftPickNew& a, const DraftPickNew& b) {
                             // The tuple compares seasons first and the round and pick key only
                             // within a season, so a late pick of this season comes before an
                             // early one of the next.
                             return std::tuple(a.season, a.round * picksPerRoundForOrder + a.pickNum) <
                                    std::tuple(b.season, b.round * picksPerRoundForOrder + b.pickNum);
                         });
        return;
    }
    seg->hidden = false;
    // An index without a group throws here, so a new segment needs its own entry in filterPos.
    const auto& positions = filterPos().at(static_cast<std::size_t>(seg->selectedIndex()));
    // A length of 0 leaves a player out even if his team field still names the club.
    tradeSelectPlayers = store().fetch<PlayerNew>(field(&PlayerNew::team) == club.name &&
                                                  field(&PlayerNew::length) > Int{0} &&
                                                  field(&PlayerNew::position).in(positions));
    // Best rating first; the stable sort leaves players with equal ratings in the order the store
    // returned them.
    std::stable_sort(tradeSelectPlayers.begin(), tradeSelectPlayers.end(),
                     [](const PlayerNew& a, const PlayerNew& b) {
                         return a.curRatingOVR > b.curRatingOVR;
                     });
}

void SelectToTradeVC::playerAct() {
    tradeSelectMode = 0;
    loadTradeList();
    outlet<TableView>("playersInTradeTeam")->reloadData();
}

void SelectToTradeVC::pickAct() {
    tradeSelectMode = 1;
    loadTradeList();
    outlet<TableView>("playersInTradeTeam")->reloadData();
}

void SelectToTradeVC::pickPlayerSegAction() {
    loadTradeList();
    outlet<TableView>("playersInTradeTeam")->reloadData();
}

int SelectToTradeVC::numberOfRows(TableView&, int) {
    // Must test the mode in the same way as cellForRow, or the count would belong to one list and
    // the rows to the other.
    return static_cast<int>(tradeSelectMode != 0 ? tradeSelectPicks.size()
                                                 : tradeSelectPlayers.size());
}

TableViewCell& SelectToTradeVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<TradeCellVC>("tradeCell");
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (tradeSelectMode != 0)
        cell.configureTradePick(tradeSelectPicks.at(row), indexPath.row);
    else
        cell.configureTradePlayer(tradeSelectPlayers.at(row), indexPath.row);
    return cell;
}

void SelectToTradeVC::didSelectRow(TableView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    Selection& s = selection();
    if (tradeSelectMode != 0) {
        // Ignores a tap beyond the current list. The record goes into the selection before the
        // segue, so that the screen being opened can find it there.
        if (row >= tradeSelectPicks.size()) return;
        s.selectedPick = tradeSelectPicks[row];
        performSegue("tradePickDetail", this);
    } else {
        if (row >= tradeSelectPlayers.size()) return;
        s.selectedPlayer = tradeSelectPlayers[row];
        performSegue("tradePlyrDetail", this);
    }
}

}  // namespace ostrel
