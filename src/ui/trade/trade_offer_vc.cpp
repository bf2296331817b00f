#include "ui/trade/trade_offer_vc.h"

#include "core/format.h"
#include "core/random.h"
#include "cpu/positional_needs.h"
#include "cpu/trade_answers.h"
#include "cpu/trade_execution.h"
#include "league/trade_values.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "store/store.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_view.h"
#include "ui/look/team_colors.h"
#include "ui/trade/trade_screen_parts.h"

namespace ostrel {
namespace {

constexpr double lowestDemand = 0.97;
constexpr double nearlyKeen = 0.8;
constexpr std::size_t needsShown = 3;

struct Side {
    const RecordList<PlayerNew>& players;
    const RecordList<DraftPickNew>& picks;
};

Side sideOf(const OfferNew& offer, bool first) {
    return first ? Side{offer.recTeamPlayers, offer.recTeamPicks}
                 : Side{offer.offerTeamPlayers, offer.offerTeamPicks};
}

std::string needsText(const TeamNew& club) {
    const std::vector<std::string> needs = rankTeamNeeds(club);
    std::string text = "TEAM NEEDS: ";
    for (std::size_t i = 0; i < needs.size() && i < needsShown; ++i)
        text += (i ? ", " : "") + needs[i];
    return text;
}

}  // namespace

int TradeOfferVC::tabIndex() const {
    return tradeTabIndex(*this);
}

void TradeOfferVC::viewDidLoad() {
    applyDarkModeSetting();
    Selection& s = selection();
    s.selectedOfferByTab[tabIndex()] = s.selectedOffer;
    outlet<View>("offerOutcomeView")->hidden = true;
    outlet<View>("tradeHelpView")->hidden = true;
    outlet<ProgressView>("interestBar")->progress = 0;
    interestFactor = randomFraction(lowestDemand, 1.0);
    for (const char* name : {"tem1Table", "tem2Table"}) {
        auto* table = outlet<TableView>(name);
        table->dataSource = this;
        table->delegate = this;
    }
    // Back from the card or a pick's page with an item put in or taken out: that change is the
    // offer of this tab from now on, and a stored offer being composed keeps it.
    registerUnwindAction("unwindToTrade", [this](Segue&) {
        Selection& sel = selection();
        const OfferNew& shown = sel.selectedOfferByTab[tabIndex()];
        // A settled offer (carried out or declined) takes no more items.
        if (shown.iden != sel.selectedOffer.iden || shown.complete == offerAccepted ||
            shown.complete == offerDeclined)
            return;
        sel.selectedOfferByTab[tabIndex()] = sel.selectedOffer;
        saveComposingOffer(sel.selectedOffer);
    });
}

void TradeOfferVC::viewWillAppear() {
    applyDarkModeSetting();
    refreshOffer();
}

void TradeOfferVC::refreshOffer() {
    Selection& s = selection();
    s.selectedOffer = s.selectedOfferByTab[tabIndex()];
    OfferNew& offer = s.selectedOffer;
    const TeamNew team1 = offer.recTeamNew();
    const TeamNew team2 = offer.offerTeamNew();

    totals_ = offerTotals(offer, team2);
    // A carried-out trade has its items on the other clubs by design: its record stays whole.
    resetOffer = totals_.stale && offer.complete != offerAccepted;
    if (resetOffer) {
        offer.offerTeamPlayers.clear();
        offer.offerTeamPicks.clear();
        offer.recTeamPlayers.clear();
        offer.recTeamPicks.clear();
        emptyStaleOffer(offer.iden);
        s.selectedOfferByTab[tabIndex()] = offer;
        totals_ = OfferTotals{};
    }

    interestProgress = offerInterest(totals_, interestFactor);
    auto* bar = outlet<ProgressView>("interestBar");
    auto* button = outlet<Button>("offerButton");
    bar->progress = interestProgress;
    if (interestProgress == 1) {
        bar->progressTintColor = Color::named("ThemeGreen");
        button->backgroundColor = Color::named("ThemeGreen");
        button->title = "MAKE TRADE";
    } else {
        bar->progressTintColor =
            Color::named(interestProgress > nearlyKeen ? "ThemeOrange" : "ThemePrimary");
        button->backgroundColor = Color::systemLightGray();
        button->title = interestProgress > nearlyKeen ? "NOT QUITE" : "NOT INTERESTED";
    }

    outlet<View>("offerOutcomeView")->hidden = true;
    outlet<View>("tradeHelpView")->hidden = true;
    // A received offer is answered first; one that is settled (carried out or declined) takes
    // no more items.
    const bool received = offer.complete == offerOpen;
    const bool settled = offer.complete == offerAccepted || offer.complete == offerDeclined;
    outlet<View>("offerResponseView")->hidden = !received;
    outlet<View>("tem1AddView")->hidden = received || settled;
    outlet<View>("tem2AddView")->hidden = received || settled;

    showTeam(1, team1, totals_.capChange1);
    showTeam(2, team2, totals_.capChange2);
    showClubBar(*this, team1);
    const bool light = effectiveStyle() != InterfaceStyle::Dark;
    for (int side : {1, 2}) {
        const TeamNew& club = side == 1 ? team1 : team2;
        const Color colour = light ? uiColor(club.primaryColor()) : Color::white();
        const std::string prefix = "tem" + std::to_string(side);
        outlet<Label>(prefix + "Name")->textColor = colour;
        outlet<Label>(prefix + "Value")->textColor = colour;
    }
    outlet<TableView>("tem1Table")->reloadData();
    outlet<TableView>("tem2Table")->reloadData();
}

void TradeOfferVC::showTeam(int side, const TeamNew& club, Int capChange) {
    const std::string prefix = "tem" + std::to_string(side);
    outlet<Label>(prefix + "Name")->text = club.name + " GIVE";
    outlet<Label>(prefix + "Value")->text =
        tradeValueTotalText(side == 1 ? totals_.values1 : totals_.values2);
    outlet<Label>(prefix + "Needs")->text = needsText(club);
    outlet<Label>(prefix + "Cap")->text =
        gameState().salaryCapOn
            ? "CAP SPACE: $" + formatWithCommas(clubCapSpace(club) - capChange)
            : std::string("CAP SPACE: \u221E");
}

void TradeOfferVC::tem1Add() {
    selection().tradePartnerTeam = selection().selectedOffer.recTeamNew();
    performSegue("addToTrade", this);
}

void TradeOfferVC::tem2Add() {
    selection().tradePartnerTeam = selection().selectedOffer.offerTeamNew();
    performSegue("addToTrade", this);
}

void TradeOfferVC::declineOfferAct() {
    auto self = shared_from_this();  // alive through the unwind that may take it off the stack
    Selection& s = selection();
    if (answerTradeOffer(s.selectedOffer.iden, offerDeclined)) {
        s.selectedOffer.complete = offerDeclined;
        s.selectedOfferByTab[tabIndex()] = s.selectedOffer;
    }
    performSegue("unwindToTradeCenter", this);
    // Opened from the draft room there is no trade centre behind: back one screen.
    if (NavigationController* nav = navigationController(); nav && nav->topViewController() == this)
        nav->pop();
}

void TradeOfferVC::counterOfferAct() {
    Selection& s = selection();
    if (!answerTradeOffer(s.selectedOffer.iden, offerComposing)) return;
    s.selectedOffer.complete = offerComposing;
    s.selectedOfferByTab[tabIndex()] = s.selectedOffer;
    outlet<View>("offerResponseView")->hidden = true;
    outlet<View>("tem1AddView")->hidden = false;
    outlet<View>("tem2AddView")->hidden = false;
}

void TradeOfferVC::showOutcome(const std::string& header, const std::string& text, bool another) {
    outlet<View>("offerOutcomeView")->hidden = false;
    outlet<Label>("offerOutcomeHeader")->text = header;
    outlet<Label>("offerOutcomeSub")->text = text;
    outlet<View>("anotherOffer")->hidden = !another;
}

void TradeOfferVC::carryOut(const std::string& header, const std::string& text) {
    Selection& s = selection();
    // Refused inside the write when the offer is no longer open or being composed.
    if (!executeTrade(s.selectedOffer)) {
        showOutcome("OFFER CLOSED", "This offer is no longer open.", false);
        return;
    }
    s.selectedOffer.complete = offerAccepted;
    s.selectedOfferByTab[tabIndex()] = s.selectedOffer;
    outlet<View>("tem1AddView")->hidden = true;
    outlet<View>("tem2AddView")->hidden = true;
    showOutcome(header, text, false);
}

void TradeOfferVC::offerButtonAct() {
    const OfferNew& offer = selection().selectedOffer;
    // A trade already carried out from this screen is not carried out again.
    if (offer.complete == offerAccepted) return;
    const GameState& state = gameState();
    const TeamNew team1 = offer.recTeamNew();
    const TeamNew team2 = offer.offerTeamNew();
    const Int room1 = clubCapSpace(team1) - totals_.capChange1;
    const Int room2 = clubCapSpace(team2) - totals_.capChange2;
    if (state.salaryCapOn && room2 < 0) {
        showOutcome("CAP ISSUE", team2.name + " don't have the cap space to make this trade.",
                    true);
        return;
    }
    if (interestProgress != 1) return;
    if (state.salaryCapOn && room1 < 0) {
        const std::string over = millionsTruncated(-room1);
        auto alert = AlertController::make(
            "Cap Warning!", "This trade will take you $" + over +
                                "M over the cap. You will need to restructure/release players "
                                "after this trade");
        alert->addAction("Cancel Offer", AlertController::ActionStyle::Cancel, [this, over] {
            showOutcome("OFFER CANCELLED",
                        "Offer cancelled to prevent going $" + over + "M over the cap", true);
        });
        alert->addAction("Make Offer", AlertController::ActionStyle::Default, [this, over] {
            carryOut("SUCCESS",
                     "Trade offer accepted. Note: You are now $" + over + "M over the cap.");
        });
        present(alert);
        return;
    }
    carryOut("SUCCESS", "Congratulations. Trade offer accepted.");
}

void TradeOfferVC::makeAnotherOffer() {
    outlet<View>("offerOutcomeView")->hidden = true;
}

void TradeOfferVC::tradeHelp() {
    auto* help = outlet<View>("tradeHelpView");
    help->hidden = !help->hidden;
}

void TradeOfferVC::tradeHelpClose() {
    outlet<View>("tradeHelpView")->hidden = true;
}

bool TradeOfferVC::leftTable(const TableView& table) const {
    return table.name() == "tem1Table";
}

int TradeOfferVC::numberOfRows(TableView& table, int) {
    const Side side = sideOf(selection().selectedOffer, leftTable(table));
    return static_cast<int>(side.players.size() + side.picks.size());
}

TableViewCell& TradeOfferVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<TradeCellVC>("tradeTem");
    const Side side = sideOf(selection().selectedOffer, leftTable(table));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < side.players.size()) {
        if (auto player = store().find<PlayerNew>(side.players[row]))
            cell.configureTradePlayer(*player, indexPath.row);
    } else if (auto pick = store().find<DraftPickNew>(side.picks[row - side.players.size()])) {
        cell.configureTradePick(*pick, indexPath.row);
    }
    return cell;
}

void TradeOfferVC::didSelectRow(TableView& table, IndexPath indexPath) {
    Selection& s = selection();
    const bool first = leftTable(table);
    const Side side = sideOf(s.selectedOffer, first);
    s.tradePartnerTeam = first ? s.selectedOffer.recTeamNew() : s.selectedOffer.offerTeamNew();
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < side.players.size()) {
        if (auto player = store().find<PlayerNew>(side.players[row])) {
            s.selectedPlayer = *player;
            performSegue("tradePlyrDetail", this);
        }
    } else if (row - side.players.size() < side.picks.size()) {
        if (auto pick = store().find<DraftPickNew>(side.picks[row - side.players.size()])) {
            s.selectedPick = *pick;
            performSegue("tradePickDetail", this);
        }
    }
}

}  // namespace ostrel
