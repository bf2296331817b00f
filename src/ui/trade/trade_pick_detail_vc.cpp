#include "ui/trade/trade_pick_detail_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/selection.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_item.h"
#include "ui/look/cell_layout.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/trade/trade_screen_parts.h"

namespace ostrel {
namespace {

constexpr Int pickTradeDeadlineWeek = 8;

bool listsPick(const RecordList<DraftPickNew>& list, const std::string& iden) {
    const auto& idens = list.idens();
    return std::find(idens.begin(), idens.end(), iden) != idens.end();
}

void detailRow(View& parent, const std::string& name, const std::string& heading) {
    View* row = cellStack(parent, name + "Row", Axis::Horizontal);
    Label* head = cellLabel(*row, name + "Head", 14, false);
    head->text = heading;
    head->layout().grow = 1;
    Label* value = cellLabel(*row, name, 16, true, "right");
    value->textColor = Color::named("CustomBlack");
}

}  // namespace

void TradePickDetailVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    View* header = root->add<View>("pickHeader");
    header->layout().padding = Insets::symmetric(18, 12);
    Label* team = cellLabel(*header, "SelectedPickTeam", 24, true, "center");
    team->textColor = Color::white();
    View* details = root->add<View>("pickDetailView");
    details->layout().padding = Insets::symmetric(12, 16);
    details->layout().spacing = 10;
    detailRow(*details, "SelectedPickSeason", "SEASON");
    detailRow(*details, "SelectedPickRound", "ROUND");
    detailRow(*details, "SelectedPickPick", "PICK");
    detailRow(*details, "SelectedPickOrig", "ORIGINAL CLUB");
    View* bottom = root->add<View>("pickButtons");
    bottom->layout().padding = Insets::symmetric(8, 16);
    addActionButton(*bottom, "tradeBut", "MAKE TRADE OFFER", "ThemePrimary")->onTap = [this] {
        tradeButAct();
    };
    setView(std::move(root));
    navigationItem().title = "DRAFT PICK";
    navigationItem().addRightButton("tradeIcon")->onTap = [this] { tradeAct(); };
}

void TradePickDetailVC::viewDidLoad() {
    applyDarkModeSetting();
    Selection& s = selection();
    const int tab = tradeTabIndex(*this);
    s.selectedPickByTab[tab] = s.selectedPick;
    s.selectedOfferByTab[tab] = s.selectedOffer;
    auto* button = outlet<Button>("tradeBut");
    if (!tradeFlag && gameState().curWeek > pickTradeDeadlineWeek) {
        button->title = "TRADE (PRE WK 9)";
        button->backgroundColor = Color::rgb255(200, 200, 200);
    }
}

void TradePickDetailVC::viewWillAppear() {
    applyDarkModeSetting();
    Selection& s = selection();
    const int tab = tradeTabIndex(*this);
    s.selectedPick = s.selectedPickByTab[tab];
    s.selectedOffer = s.selectedOfferByTab[tab];
    showPick();
}

void TradePickDetailVC::showPick() {
    const Selection& s = selection();
    const DraftPickNew& pick = s.selectedPick;
    const TeamNew holder = pick.curTeamNew();
    showClubBar(*this, holder);
    outlet<View>("pickHeader")->backgroundColor = uiColor(holder.primaryColor());
    Button* icon = navigationItem().rightButtons().front().get();
    auto* button = outlet<Button>("tradeBut");
    if (tradeFlag) {
        const bool listed = listsPick(s.selectedOffer.offerTeamPicks, pick.iden) ||
                            listsPick(s.selectedOffer.recTeamPicks, pick.iden);
        icon->symbol = listed ? Symbol("minus.circle.fill") : Symbol("plus.circle.fill");
        button->hidden = true;
    } else {
        icon->symbol = {};
        // The user's own pick is not his to be offered.
        button->hidden = holder.iden == gameState().userTeam.iden;
    }
    outlet<Label>("SelectedPickTeam")->text = holder.name;
    outlet<Label>("SelectedPickSeason")->text = std::to_string(pick.season);
    outlet<Label>("SelectedPickRound")->text = std::to_string(pick.round);
    outlet<Label>("SelectedPickPick")->text = std::to_string(pick.pickNum);
    outlet<Label>("SelectedPickOrig")->text = pick.origTeamNew().name;
    outlet<View>("pickDetailView")->hidden = false;
}

void TradePickDetailVC::tradeButAct() {
    const GameState& state = gameState();
    if (tradeFlag || state.curWeek > pickTradeDeadlineWeek) return;
    Selection& s = selection();
    const TeamNew holder = s.selectedPick.curTeamNew();
    if (holder.iden == state.userTeam.iden) return;
    OfferNew offer;
    offer.season = state.curSeason;
    offer.week = state.curWeek;
    offer.offerTeam = holder.name;
    offer.offerTeamPicks.append(s.selectedPick);
    offer.recTeam = state.userTeam.name;
    offer.complete = offerComposing;
    s.selectedOffer = std::move(offer);
    performSegue("makeTradeOfferPick", this);
}

void TradePickDetailVC::tradeAct() {
    if (!tradeFlag) return;
    Selection& s = selection();
    OfferNew& offer = s.selectedOffer;
    RecordList<DraftPickNew>& list = s.tradePartnerTeam.iden != gameState().userTeam.iden
                                         ? offer.offerTeamPicks
                                         : offer.recTeamPicks;
    const auto& idens = list.idens();
    if (const auto at = std::find(idens.begin(), idens.end(), s.selectedPick.iden);
        at != idens.end())
        list.removeAt(static_cast<std::size_t>(at - idens.begin()));
    else
        list.append(s.selectedPick);
    // The offer screen takes the change on its way back (and stores it for a stored offer).
    performSegue("unwindToTrade", this);
}

}  // namespace ostrel
