// The free-agent offers screen: its lists, header, cap lines, tabs, rows and where they lead.
#include "ui/contract/free_offers_vc.h"

#include "core/format.h"
#include "league/team_cap.h"
#include "players/user_contract_talks.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "records/team.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/cell_layout.h"
#include "ui/look/team_colors.h"

namespace ostrel {

std::string offersMoneyText(Int dollars) {
    return "$" + millionsRounded(dollars) + "M";
}

// Builds the view tree and names its parts. The other methods find labels and images through
// outlet() by these names, so a name changed here must change there too. The texts that depend on
// the club are filled in later, by viewDidLoad and showCapLines.
void FreeOffersVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 6;

    auto* header = root->add<View>("offersHeader");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().spacing = 10;
    header->layout().padding = Insets::symmetric(8, 14);
    squareImage(*header, "logoImage", 44)->setSymbol("shield.fill");
    auto* names = header->add<View>("logoWords");
    names->layout().grow = 1;
    cellLabel(*names, "logoName", 18, true)->textColor = Color::named("CustomBlack");
    cellLabel(*names, "tmRecord", 13, false);

    auto* capPanel = root->add<View>("capPanel");
    capPanel->layout().axis = Axis::Horizontal;
    capPanel->layout().padding = Insets::symmetric(4, 14);
    // Each prefix yields three labels: the title, the amount under the bare prefix, and the small
    // line under prefix + "Sub". showCapLines writes to freeCapSpace, freeCapSpaceSub, offersCap
    // and offersCapSub.
    for (const auto& [prefix, title] :
         {std::pair<const char*, const char*>{"freeCapSpace", "CAP SPACE"},
          {"offersCap", "PENDING OFFERS"}}) {
        auto* column = capPanel->add<View>(std::string(prefix) + "View");
        column->layout().grow = 1;
        column->layout().align = "center";
        cellLabel(*column, std::string(prefix) + "Title", 11, true, "center")->text = title;
        cellLabel(*column, prefix, 20, true, "center")->textColor = Color::named("CustomBlack");
        cellLabel(*column, std::string(prefix) + "Sub", 11, false, "center");
    }

    // The order of the tabs is the meaning of navSelected: 0 is this week's offers, 1 the
    // outcomes. updateTabHighlight marks them by that index.
    const std::vector<PanelTab> tabs =
        addPanelTabs(*root, "offerTabs", {{"offers", "THIS WEEK"}, {"outcome", "OUTCOMES"}});
    tabs_ = {tabs[0], tabs[1]};
    tabs_[0].button->onTap = [this] { offersAct(); };
    tabs_[1].button->onTap = [this] { outcomeAct(); };

    offerTableView_ = root->add<TableView>("offerTableView");
    offerTableView_->layout().grow = 1;
    offerTableView_->registerCell<StaffPlayersCellVC>("cell");
    // The row shown when the list in view is empty; numberOfRows keeps one row for it.
    offerTableView_->registerCell("noOfferCell", [] {
        auto cell = std::make_unique<TableViewCell>();
        cell->layout().padding = Insets::symmetric(14, 14);
        cellLabel(*cell, "noOfferText", 14, false, "center")->text = "NO OFFERS";
        return cell;
    });

    auto* foot = root->add<View>("offersFoot");
    foot->layout().padding = Insets::symmetric(6, 14);
    addActionButton(*foot, "availPlayersBut", "FREE AGENTS", "ThemeGreen")->onTap = [this] {
        availPlayersBut();
    };
    // Moving the pointer hands over ownership but leaves the views where they are, so
    // offerTableView_ and the tab buttons stay valid.
    setView(std::move(root));
}

void FreeOffersVC::viewDidLoad() {
    applyDarkModeSetting();
    navigationItem().title = "FREE-AGENT OFFERS";
    const GameState& s = gameState();
    const TeamNew& club = s.userTeam;
    outlet<ImageView>("logoImage")->tintColor = uiColor(club.primaryColor());
    outlet<Label>("logoName")->text = club.name;
    // There may be no record for the season yet; the label is then left empty.
    const auto record = store().first<SeasonRecord>(field(&SeasonRecord::season) == s.curSeason &&
                                                    field(&SeasonRecord::teamIden) == club.iden);
    outlet<Label>("tmRecord")->text = record ? record->recordText() : "";
    // The lists come first: showCapLines adds up nonRejectOfferList, and the table reads its rows
    // from the other two lists.
    fetchLists();
    showCapLines();
    offerTableView_->dataSource = this;
    offerTableView_->delegate = this;
    offerTableView_->reloadData();
}

void FreeOffersVC::viewWillAppear() {
    applyDarkModeSetting();
}

void FreeOffersVC::viewDidAppear() {
    // Offers answered or made while the screen was covered count on return.
    fetchLists();
    showCapLines();
    offerTableView_->reloadData();
}

void FreeOffersVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    // The tabs' accent depends on the interface style, so they are marked again after the base
    // class has applied the setting.
    updateTabHighlight();
}

void FreeOffersVC::fetchLists() {
    const GameState& s = gameState();
    const std::string& club = s.userTeam.name;
    // Shared by the three queries below: the user's club and the current season.
    const auto mine =
        field(&PlayerOffer::offerTeam) == club && field(&PlayerOffer::season) == s.curSeason;
    // Both the week and the stage must match, as several off-season stages can share one week
    // number.
    offersList =
        store().fetch<PlayerOffer>(mine && field(&PlayerOffer::week) == s.curWeek &&
                                   field(&PlayerOffer::preSeasonWeek) == s.curPreSeasonWeek);
    // Earlier means a lower week, or the same week at a lower stage. In week 0 at stage 3, an
    // offer from week 0, stage 2 is an outcome, while one from stage 3 is still in offersList.
    outcomeList = store().fetch<PlayerOffer>(
        mine && (field(&PlayerOffer::week) < s.curWeek ||
                 (field(&PlayerOffer::week) == s.curWeek &&
                  field(&PlayerOffer::preSeasonWeek) < s.curPreSeasonWeek)));
    // Only this season's: an offer of an earlier season left unanswered charges nothing now.
    nonRejectOfferList =
        store().fetch<PlayerOffer>(mine && field(&PlayerOffer::responseFlag) == false);
}

void FreeOffersVC::showCapLines() {
    const GameState& s = gameState();
    const TeamNew club = teamNamed(s.userTeam.name);
    Int pending = 0;
    // Only the first year's charge of each open offer counts, whichever week it was made in, so
    // this sum can include offers listed under either tab.
    for (const PlayerOffer& offer : nonRejectOfferList) pending += openOfferFirstYearCharge(offer);
    outlet<Label>("offersCap")->text = offersMoneyText(pending);
    // Without a salary cap there is no space to work out. The pending sum is still shown, and the
    // three other labels are overwritten so that no old amounts remain.
    if (!s.salaryCapOn) {
        outlet<Label>("freeCapSpace")->text = "∞";
        outlet<Label>("freeCapSpaceSub")->text = "";
        outlet<Label>("offersCapSub")->text = "(∞ AVAILABLE)";
        return;
    }
    // The cap plus what was carried over, less what the club is charged. With a cap of 200M, 5M
    // carried and a hit of 190M, the space is 15M; 4M of pending offers leave 11M available.
    // Either figure can be negative. The draft reserve is only shown here, not subtracted.
    const Int space = s.salaryCapAmount + club.capCarry - teamCapHit(club);
    outlet<Label>("freeCapSpace")->text = offersMoneyText(space);
    outlet<Label>("freeCapSpaceSub")->text =
        "(" + offersMoneyText(draftPickCapReserve(club, s.curSeason)) + " DRAFT REQ)";
    outlet<Label>("offersCapSub")->text = "(" + offersMoneyText(space - pending) + " AVAILABLE)";
}

void FreeOffersVC::updateTabHighlight() {
    // navSelected is public, so a value with no tab behind it leaves the highlight as it was.
    if (navSelected != 0 && navSelected != 1) return;
    // The club's colour is used on the light style only; any other style takes white.
    const Color accent = effectiveStyle() == InterfaceStyle::Light
                             ? uiColor(gameState().userTeam.primaryColor())
                             : Color::white();
    const Color idleBar = Color::named("CustomThemeLightGray");
    for (int i = 0; i < 2; ++i)
        tabs_[static_cast<std::size_t>(i)].mark(i == navSelected, accent, idleBar);
}

// Switching tabs only redraws from the lists already fetched; the store is not asked again.
void FreeOffersVC::offersAct() {
    navSelected = 0;
    updateTabHighlight();
    offerTableView_->reloadData();
}

void FreeOffersVC::outcomeAct() {
    navSelected = 1;
    updateTabHighlight();
    offerTableView_->reloadData();
}

void FreeOffersVC::availPlayersBut() {
    // The list's mode and filter are set before the segue, so the next screen finds them in the
    // shared selection.
    Selection& sel = selection();
    sel.playerListMode = "Free";
    sel.playerListTradeBlockOnly = false;
    performSegue("goToFreePlayers", this);
}

const std::vector<PlayerOffer>& FreeOffersVC::shownList() const {
    return navSelected != 0 ? outcomeList : offersList;
}

int FreeOffersVC::numberOfRows(TableView&, int) {
    // An empty list still has one row, for the "NO OFFERS" cell.
    return std::max<int>(1, static_cast<int>(shownList().size()));
}

TableViewCell& FreeOffersVC::cellForRow(TableView& table, IndexPath indexPath) {
    const std::vector<PlayerOffer>& list = shownList();
    // This must come before the indexing below: the placeholder row has index 0, but the list has
    // no element 0.
    if (list.empty()) return table.dequeueReusableCell("noOfferCell");
    auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
    const PlayerOffer& offer = list[static_cast<std::size_t>(indexPath.row)];
    // An offer whose player is no longer in the store still gets a row, drawn from a default
    // player, so rows and list indexes keep matching.
    const PlayerNew player = store().find<PlayerNew>(offer.playerIden).value_or(PlayerNew{});
    cell.configurePlayerCell(player, navSelected == 0 ? "ContractOffer" : "ContractOutcome",
                             indexPath.row);
    return cell;
}

void FreeOffersVC::didSelectRow(TableView& table, IndexPath indexPath) {
    table.deselectRow(indexPath);
    const std::vector<PlayerOffer>& list = shownList();
    // The placeholder row can be tapped too and leads nowhere.
    if (list.empty()) return;
    const auto player =
        store().find<PlayerNew>(list[static_cast<std::size_t>(indexPath.row)].playerIden);
    if (!player) return;
    // A copy of the player goes into the shared selection before the segue. An offer without a
    // stored player has already returned above and leaves the selection alone.
    selection().selectedPlayer = *player;
    performSegue("freePlayer", this);
}

}  // namespace ostrel
