#include "ui/trade/trade_center_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/selection.h"
#include "store/store.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/cell_layout.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/shell/club_tabs.h"
#include "ui/trade/trade_screen_parts.h"

namespace ostrel {
namespace {

bool holdsAnything(const OfferNew& offer) {
    return !offer.offerTeamPicks.empty() || !offer.offerTeamPlayers.empty() ||
           !offer.recTeamPicks.empty() || !offer.recTeamPlayers.empty();
}

void newestWeekFirst(std::vector<OfferNew>& offers) {
    std::stable_sort(offers.begin(), offers.end(),
                     [](const OfferNew& a, const OfferNew& b) { return a.week > b.week; });
}

}  // namespace

void TradeCenterVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().padding = Insets::symmetric(6, 8);
    root->layout().spacing = 6;
    auto* seg = root->add<SegmentedControl>(
        "tradeOfferSeg", std::vector<std::string>{"OFFERS RECEIVED", "LEAGUE TRADES"});
    seg->onValueChanged = [this] { tradeOfferSegAct(); };
    View* head = cellStack(*root, "tradeCenterHead", Axis::Horizontal);
    head->layout().spacing = 6;
    Label* header = cellLabel(*head, "tableHeader", 15, true);
    header->textColor = Color::named("CustomBlack");
    header->layout().grow = 1;
    View* badge = cellStack(*head, "tradeBadgeView", Axis::Vertical);
    Label* count = cellLabel(*badge, "tradeBadgeNum", 11, true, "center");
    count->textColor = Color::white();
    count->backgroundColor = Color::named("RatDarkRed");
    count->layer().cornerRadius = 9;
    count->layout().width = count->layout().height = 18;
    auto* table = root->add<TableView>("tradeTable");
    table->layout().grow = 1;
    table->rowHeight = 110;
    table->registerCell("cell", [] { return std::make_unique<TradeCellVC>(TradeCellVC::Prototype::Offer); });
    View* buttons = cellStack(*root, "tradeCenterButtons", Axis::Horizontal);
    buttons->layout().spacing = 6;
    auto button = [&](const char* name, const char* title, const char* colour, void (TradeCenterVC::*act)()) {
        Button* b = addActionButton(*buttons, name, title, colour);
        b->font = Font::system(13, true);
        b->layout().grow = 1;
        b->onTap = [this, act] { (this->*act)(); };
    };
    button("tradeBlockBut", "TRADE BLOCK", "ThemePrimary", &TradeCenterVC::tradeBlockAct);
    button("allPlayersBut", "ALL PLAYERS", "ThemeOrange", &TradeCenterVC::allPlayersAct);
    button("allPicksBut", "DRAFT PICKS", "ThemeGreen", &TradeCenterVC::allPicksAct);
    setView(std::move(root));
    navigationItem().title = "TRADE CENTRE";
}

void TradeCenterVC::viewDidLoad() {
    applyDarkModeSetting();
    auto* table = outlet<TableView>("tradeTable");
    table->dataSource = this;
    table->delegate = this;
    // Back from a declined offer: the appearance that follows rebuilds the lists.
    registerUnwindAction("unwindToTradeCenter");
}

void TradeCenterVC::viewWillAppear() {
    applyDarkModeSetting();
    const TeamNew& club = gameState().userTeam;
    showClubBar(*this, club);
    auto* seg = outlet<SegmentedControl>("tradeOfferSeg");
    tintSegments(*seg, uiColor(club.primaryColor()));
    buildLists();
}

void TradeCenterVC::buildLists() {
    userTradeOffers.clear();
    completedTradeOffers.clear();
    for (OfferNew& offer :
         store().fetch<OfferNew>(field(&OfferNew::season) == gameState().curSeason)) {
        // Open offers are those sent to the user's club; the league's trades are everyone's.
        if (offer.complete == offerOpen && offer.recTeam == gameState().userTeam.name &&
            holdsAnything(offer))
            userTradeOffers.push_back(std::move(offer));
        else if (offer.complete == offerAccepted)
            completedTradeOffers.push_back(std::move(offer));
    }
    newestWeekFirst(userTradeOffers);
    newestWeekFirst(completedTradeOffers);
    if (TabBarController* tabs = tabBarController();
        tabs && tabs->viewControllers().size() > static_cast<std::size_t>(rosterTab)) {
        auto& badge = tabs->viewControllers()[rosterTab]->tabBarItem.badgeValue;
        if (userTradeOffers.empty())
            badge.reset();
        else
            badge = std::to_string(userTradeOffers.size());
    }
    showHeader();
    outlet<TableView>("tradeTable")->reloadData();
}

void TradeCenterVC::showHeader() {
    auto* header = outlet<Label>("tableHeader");
    auto* badge = outlet<View>("tradeBadgeView");
    if (outlet<SegmentedControl>("tradeOfferSeg")->selectedIndex() == 1) {
        header->text = "LEAGUE TRADES";
        badge->hidden = true;
    } else if (!userTradeOffers.empty()) {
        header->text = "TRADE OFFERS RECEIVED";
        badge->hidden = false;
        outlet<Label>("tradeBadgeNum")->text = std::to_string(userTradeOffers.size());
    } else {
        header->text = "NO OFFERS RECEIVED";
        badge->hidden = true;
    }
}

void TradeCenterVC::tradeOfferSegAct() {
    showHeader();
    outlet<TableView>("tradeTable")->reloadData();
}

void TradeCenterVC::openList(const std::string& mode, std::optional<bool> tradeBlockOnly) {
    Selection& s = selection();
    s.playerListMode = mode;
    if (tradeBlockOnly) s.playerListTradeBlockOnly = *tradeBlockOnly;
    performSegue("tradeCenterToList", this);
}

void TradeCenterVC::tradeBlockAct() {
    openList("TradeBlock", true);
}

void TradeCenterVC::allPlayersAct() {
    openList("", false);
}

void TradeCenterVC::allPicksAct() {
    openList("Picks", std::nullopt);
}

int TradeCenterVC::numberOfRows(TableView&, int) {
    const bool received = outlet<SegmentedControl>("tradeOfferSeg")->selectedIndex() == 0;
    return static_cast<int>(received ? userTradeOffers.size() : completedTradeOffers.size());
}

TableViewCell& TradeCenterVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<TradeCellVC>("cell");
    const bool received = outlet<SegmentedControl>("tradeOfferSeg")->selectedIndex() == 0;
    const auto& list = received ? userTradeOffers : completedTradeOffers;
    cell.configureOffer(list.at(static_cast<std::size_t>(indexPath.row)), indexPath.row);
    return cell;
}

void TradeCenterVC::didSelectRow(TableView&, IndexPath indexPath) {
    if (outlet<SegmentedControl>("tradeOfferSeg")->selectedIndex() != 0) return;
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= userTradeOffers.size()) return;
    selection().selectedOffer = userTradeOffers[row];
    performSegue("offerListToDetail", this);
}

}  // namespace ostrel
