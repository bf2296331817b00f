/*
 * Runs the draft room from one shared number, the pick index in the game state, from which the
 * tabs, the strip and the on-the-clock display are worked out. A computer pick is made in its own
 * write, after which refreshAfterPick rebuilds the last-pick card, the buttons, the prospect list
 * and the table. On the user's pick the computer steps do nothing: updatePickOnTheClock brings up
 * the offers and the recommendation, and the prospect card is reached through the shared selection
 * and a segue. One table serves all four tabs, so every table callback branches on navSelected and
 * they must agree on what a row number means.
 */
#include "ui/draft/draft_vc.h"

#include "core/failure.h"
#include "cpu/draft_choice.h"
#include "cpu/draft_day_offers.h"
#include "cpu/draft_picks.h"
#include "league/season_label.h"
#include "players/prospect.h"
#include "players/prospect_marks.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "tables/positions.h"
#include "tables/states.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/draft/draft_pick_cells.h"
#include "ui/draft/draft_vc_parts.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {

std::vector<DraftPickNew> userUpcomingPicks;
DraftPickNew userNextPick;
Int picksUntilUser = 0;

namespace {

// The tab bar item that carries the count of open offers.
constexpr std::size_t offerBadgeItem = 1;

// Counts from 0 and is both the number of picks already made and the index of the pick on the
// clock; at picksPerDraft the draft is over.
Int pickIndex() {
    return gameState().curDraftPickIndex;
}

bool draftOver() {
    return pickIndex() >= picksPerDraft;
}

// The computer's pick for the club on the clock, in a write of its own. Checked inside the
// write: nothing happens when the draft is over or the user's club is on the clock, so a
// repeated tap never drafts for the user. A club with nobody left to choose passes its pick.
void makeOneComputerPick() {
    // Carries the outcome out of the write, so that passing the pick happens only after this write
    // has ended.
    bool pass = false;
    store().write([&](WriteTx& tx) {
        const Int t = pickIndex();
        if (t >= picksPerDraft) return;
        DraftPickNew* pick = draftPickAtIndex(tx, t);
        if (pick && pick->curTmIden == gameState().userTeam.iden) return;
        // A pick missing from the save yields a club without a name, which makes no choice and so
        // takes the same path as a club with nobody left.
        const TeamNew club = pick ? teamWithIden(pick->curTmIden) : TeamNew{};
        const auto choice = club.name.empty() ? std::nullopt : aiChooseDraftee(club);
        pass = !choice || !makeDraftPick(tx, *choice, club);
    });
    if (pass) makeComputerDraftPick();
}

void runComputerPicks(Int count) {
    // draftOver is asked again before each pick because the index moves as picks are made, so a
    // count that is too large stops at the end of the draft.
    for (Int n = 0; n < count && !draftOver(); ++n) makeOneComputerPick();
}

}  // namespace

// Counts the prospects already in the class at each position and creates just the shortfall. With
// 17 present and 20 needed, n runs over 17, 18 and 19 and three are added; a position at or above
// its number is left as it is.
void topUpDraftClass(WriteTx& tx) {
    const Int season = gameState().curSeason;
    for (std::string_view position : positionList) {
        const Int have = static_cast<Int>(
            tx.query<PlayerNew>(field(&PlayerNew::draftSeason) == season &&
                                field(&PlayerNew::basePosition) == std::string(position))
                .size());
        for (Int n = have; n < draftClassPositionCounts[position]; ++n) {
            DraftProspect prospect = createDraftProspect(position, false, true);
            prospect.player.draftCollegeIntake = season - 4;
            prospect.player.draftCollege = drawHomeState();
            addDraftProspect(tx, std::move(prospect));
        }
    }
}

bool DraftVC::userOnTheClock() const {
    if (draftOver()) return false;
    // A missing pick counts as not the user's, which leaves the computer's buttons on show so that
    // the draft can move on.
    const auto pick = draftPickAtIndex(pickIndex());
    return pick && pick->curTeamNew().name == gameState().userTeam.name;
}

void DraftVC::viewDidLoad() {
    applyDarkModeSetting();
    // Back from a card that made the user's pick: the appearance that follows refreshes all.
    registerUnwindAction("unwindDraftPick");
    navigationItem().title = sznYearLabel(gameState().curSeason) + " DRAFT";
    Button* menu = navigationItem().addRightButton("menuButton");
    menu->image = "menu";
    menu->onTap = [this] { menuButtonAct(); };
    outlet<View>("filterView")->hidden = true;
    // The sort and filter state is put back to its defaults before refreshPanel, so the panel
    // opens showing no filter.
    sortKey = DraftSort::ScoutProj;
    shortlistFlag = false;
    filtPosAllFlag = true;
    filtGroupFlags.clear();
    filtPositionFlags.clear();
    minCurStars = minPotStars = 0;
    refreshPanel();
    refreshTabs();
    // Has to come before buildBestAvailableList, so that prospects added here are in the list the
    // user first sees.
    store().write([](WriteTx& tx) { topUpDraftClass(tx); });
    userTradeOffers = collectPickOffers();
    showOfferCount();
    buildBestAvailableList();
    auto* table = outlet<TableView>("draftPickTable");
    auto* strip = outlet<CollectionView>("upcomingPicks");
    table->dataSource = this;
    table->delegate = this;
    strip->dataSource = this;
    strip->delegate = this;
    reloadBoth();
    fillLastPickCard();
    // Follows the setting of the data sources because, on the user's pick, it switches to the
    // available tab and reloads the table itself.
    updatePickOnTheClock();
    auto* seg = outlet<SegmentedControl>("playerDetailSeg");
    tintSegments(*seg, uiColor(gameState().userTeam.primaryColor()));
}

void DraftVC::viewWillAppear() {
    applyDarkModeSetting();
    NavigationBarAppearance look;
    look.backgroundColor = uiColor(gameState().userTeam.primaryColor());
    look.titleColor = Color::white();
    navigationItem().standardAppearance = look;
}

void DraftVC::viewDidAppear() {
    navigationItem().title = sznYearLabel(gameState().curSeason) + " DRAFT";
    // Runs on the first showing and on each return from a page opened here, where a pick or a
    // trade may have been made. The reload comes last, once the offers, the recommendation and the
    // list that the cells read are up to date.
    userTradeOffers = collectPickOffers();
    showOfferCount();
    fillLastPickCard();
    updatePickOnTheClock();
    buildBestAvailableList();
    reloadBoth();
}

void DraftVC::reloadBoth() {
    outlet<TableView>("draftPickTable")->reloadData();
    outlet<CollectionView>("upcomingPicks")->reloadData();
}

void DraftVC::refreshAfterPick() {
    fillLastPickCard();
    updatePickOnTheClock();
    buildBestAvailableList();
    // After the list has been rebuilt, since the row counts come from it and from the pick index.
    reloadBoth();
}

// Keeps the open offers to the user's club that ask for the pick now on the clock. Offers for his
// other picks are left out, even when they are still open.
std::vector<OfferNew> DraftVC::collectPickOffers() const {
    const Int i = pickIndex();
    const Int season = gameState().curSeason;
    const std::string& user = gameState().userTeam.name;
    std::vector<OfferNew> offers;
    for (const OfferNew& offer : store().fetch<OfferNew>(field(&OfferNew::season) == season &&
                                                         field(&OfferNew::recTeam) == user)) {
        // An offer of the user's own club is never offered to him.
        if (offer.complete != 0 || offer.offerTeam == user) continue;
        // Index i becomes a round and a number within it, both counted from 1: with 32 picks a
        // round, index 36 is round 36 / 32 + 1 = 2 and pick 36 % 32 + 1 = 5. The break adds an
        // offer once, however many picks it asks for.
        for (std::size_t n = 0; n < offer.recTeamPicks.size(); ++n) {
            const auto pick = store().find<DraftPickNew>(offer.recTeamPicks[n]);
            // By its season as well: next year's pick of the same number is another pick.
            if (pick && pick->round == i / picksPerRound + 1 &&
                pick->pickNum == i % picksPerRound + 1 && pick->season == season) {
                offers.push_back(offer);
                break;
            }
        }
    }
    return offers;
}

void DraftVC::showOfferCount() {
    auto* badge = outlet<ImageView>("tradeOffersNum");
    if (userTradeOffers.empty())
        badge->clear();
    else
        badge->setSymbol(Symbol::named(std::to_string(userTradeOffers.size()) + ".circle.fill")
                             .value_or(Symbol()));
}

// The offers for this pick, asked of the computer's clubs the first time the user is on the
// clock with it.
void DraftVC::refreshPickOffers() {
    // Clubs are asked only while no open offer for this pick is stored, so refreshing the page
    // does not pile new offers on those already there. The second collection reads in whatever the
    // request has just produced.
    if (collectPickOffers().empty()) requestDraftDayOffers(pickIndex());
    userTradeOffers = collectPickOffers();
    showOfferCount();
    buildBestAvailableList();
    outlet<TableView>("draftPickTable")->reloadData();
    // The page may be shown outside a tab bar, or in one with fewer items, and then only the badge
    // on the page itself is updated.
    if (TabBarController* tabs = tabBarController();
        tabs && tabs->viewControllers().size() > offerBadgeItem) {
        auto& badge = tabs->viewControllers()[offerBadgeItem]->tabBarItem.badgeValue;
        if (userTradeOffers.empty())
            badge.reset();
        else
            badge = std::to_string(userTradeOffers.size());
    }
}

// Sets the page to one of three states: draft over, a computer club picking, or the user picking.
// Each state sets both the views it shows and the ones it hides, since any other state may have
// come before it.
void DraftVC::updatePickOnTheClock() {
    const Int i = pickIndex();
    auto* strip = outlet<View>("nextPickBackground");
    auto* team = outlet<Label>("nextTeamLabel");
    auto* number = outlet<Label>("nextPickNumLabel");
    auto show = [this](const char* name, bool shown) { outlet<View>(name)->hidden = !shown; };
    auto showLastPick = [&](Int last) {
        // A save missing the pick shows a blank club rather than stopping.
        const auto pick = draftPickAtIndex(last);
        const TeamNew holder = pick ? pick->curTeamNew() : TeamNew{};
        strip->backgroundColor = uiColor(holder.primaryColor());
        team->text = holder.name;
        // Indexes count from 0 and the label from 1, so the pick at index 36 reads "#37".
        number->text = "#" + std::to_string(last + 1);
    };
    if (i >= picksPerDraft) {
        for (const char* name : {"nextPickButtonView", "skipToUserButtonView",
                                 "draftRecommendedBut", "onTheClockView"})
            show(name, false);
        show("draftSummaryBut", true);
        showLastPick(picksPerDraft - 1);
        scoutRecommendPlyrIden.clear();
        return;
    }
    showLastPick(i - 1);
    if (!userOnTheClock()) {
        show("nextPickButtonView", true);
        show("skipToUserButtonView", true);
        for (const char* name : {"draftSummaryBut", "draftRecommendedBut", "onTheClockView"})
            show(name, false);
        scoutRecommendPlyrIden.clear();
    } else {
        // The user's turn always brings him back to the available tab, whichever tab he was
        // looking at.
        navSelected = 0;
        refreshTabs();
        refreshPickOffers();
        for (const char* name : {"nextPickButtonView", "skipToUserButtonView", "draftSummaryBut"})
            show(name, false);
        show("draftRecommendedBut", true);
        // The recommendation is the choice the computer would make if it ran the user's club. The
        // iden is kept rather than the player, and draftRecommendedAct looks him up again when the
        // button is used.
        const auto choice = aiChooseDraftee(gameState().userTeam);
        scoutRecommendPlyrIden = choice ? choice->iden : "";
        // Opens the card once for each pick: after the user has closed it, later refreshes at the
        // same index leave it closed. The starting value of -1 lets it open even for the pick at
        // index 0.
        if (displayedOtcViewPickNum < i) {
            show("onTheClockView", true);
            fillOnTheClockCard();
            displayedOtcViewPickNum = i;
        }
    }
    // Before the first pick, the call above was made with index -1 and would read "#0", so the
    // strip is turned into a neutral placeholder.
    if (i == 0) {
        strip->backgroundColor = Color::systemDarkGray();
        team->text = number->text = "-";
    }
}

void DraftVC::nextPickButton() {
    makeOneComputerPick();
    refreshAfterPick();
}

// Looks up the user's next pick after the one on the clock and lets the computer make every pick
// before it. If he has none left, it runs to the end of the draft.
void DraftVC::skipToUserButton() {
    const Int i = pickIndex();
    userUpcomingPicks.clear();
    for (Int j = i + 1; j < picksPerDraft; ++j)
        if (auto pick = draftPickAtIndex(j); pick && pick->curTmIden == gameState().userTeam.iden)
            userUpcomingPicks.push_back(*pick);
    if (!userUpcomingPicks.empty()) {
        userNextPick = userUpcomingPicks.front();
        // The number of picks from the one on the clock up to, but not including, the user's. With
        // 32 picks a round, index 10 and a next pick at round 2, number 5, it is 32 + 5 - 1 - 10 =
        // 26: indexes 10 to 35 are made and 36 is his.
        picksUntilUser = (userNextPick.round - 1) * picksPerRound + userNextPick.pickNum - 1 - i;
    } else {
        picksUntilUser = 0;
    }
    try {
        runComputerPicks(userUpcomingPicks.empty() ? picksPerDraft - i : picksUntilUser);
    } catch (const Failure&) {
        // A pick the file refused stops the run: the room shows the picks made before it.
        refreshAfterPick();
        // Thrown on so that the caller still learns of the failure; the picks before it stand,
        // each having had a write of its own.
        throw;
    }
    refreshAfterPick();
}

void DraftVC::draftRecommendedAct() {
    const auto player = store().find<PlayerNew>(scoutRecommendPlyrIden);
    // Nothing opens when no player is found for the recommendation, as when the scouts had nobody
    // to choose.
    if (!player) return;
    selection().selectedPlayer = *player;
    collectListIdens();
    performSegue("draftPlayer", this);
}

void DraftVC::menuButtonAct() {
    auto* panel = outlet<View>("filterView");
    // The one button has two uses: with the panel closed it opens the menu, with the panel open it
    // applies the chosen sort and filters.
    if (panel->hidden) return performSegue("goToMenu", this);
    applySortFilter();
}

void DraftVC::viewAllPlayersAct() {
    outlet<View>("onTheClockView")->hidden = true;
}

void DraftVC::collectListIdens() {
    // Leaves the idens in the order of the filtered list on screen, so browsing from the prospect
    // card follows what the user saw.
    prospectBrowseIdens.clear();
    for (const PlayerNew& p : BPAFilteredList) prospectBrowseIdens.push_back(p.iden);
}

void DraftVC::collectDraftedIdens() {
    // In the order the picks were made, from index 0, while the picked tab itself lists the newest
    // first.
    prospectBrowseIdens.clear();
    for (Int n = 0; n < pickIndex(); ++n)
        prospectBrowseIdens.push_back(draftedPlayerAtPick(n).iden);
}

std::optional<PlayerNew> DraftVC::availableProspect(int row) {
    // On the user's pick, row 0 is the on-the-clock banner and the prospects start one row lower:
    // row 3 is list entry 2, and row 0 becomes -1 and gives nullopt. numberOfRows adds the
    // matching extra row.
    const int r = userOnTheClock() ? row - 1 : row;
    if (r < 0 || static_cast<std::size_t>(r) >= BPAFilteredList.size()) return std::nullopt;
    return BPAFilteredList[static_cast<std::size_t>(r)];
}

void DraftVC::didSelectRow(TableView&, IndexPath indexPath) {
    const int r = indexPath.row;
    const Int i = pickIndex();
    switch (navSelected) {
        case 0: {
            const auto player = availableProspect(r);
            if (!player || player->age < 1) return;
            selection().selectedPlayer = *player;
            collectListIdens();
            return performSegue("draftPlayer", this);
        }
        case 1:
            // Newest first: with 10 picks made, row 0 is index 9 and row 9 is index 0. cellForRow
            // uses the same sum, so a tap opens the player shown in that row.
            selection().selectedPlayer = draftedPlayerAtPick(i - r - 1);
            collectDraftedIdens();
            return performSegue("draftPlayer", this);
        case 2:
            // Row 0 is the pick on the clock, so this tab and the strip both start at index i.
            if (auto pick = draftPickAtIndex(i + r)) {
                selection().selectedTeam = pick->curTeamNew();
                performSegue("draftTeam", this);
            }
            return;
        default:
            if (static_cast<std::size_t>(r) >= userTradeOffers.size()) return;
            selection().selectedOffer = userTradeOffers[static_cast<std::size_t>(r)];
            performSegue("tradeDets", this);
    }
}

void DraftVC::didSelectItem(CollectionView&, IndexPath indexPath) {
    if (auto pick = draftPickAtIndex(pickIndex() + indexPath.row)) {
        selection().selectedTeam = pick->curTeamNew();
        performSegue("draftTeam", this);
    }
}

int DraftVC::numberOfRows(TableView&, int) {
    // Capped so that the upcoming tab's count, picksPerDraft - i, cannot go below zero.
    const Int i = std::min(pickIndex(), picksPerDraft);
    switch (navSelected) {
        case 0:
            return static_cast<int>(BPAFilteredList.size()) + (userOnTheClock() ? 1 : 0);
        case 1:
            return static_cast<int>(i);
        case 2:
            return static_cast<int>(picksPerDraft - i);
        default:
            return static_cast<int>(userTradeOffers.size());
    }
}

std::optional<double> DraftVC::heightForRow(TableView&, IndexPath) {
    return navSelected == 3 ? 110 : navSelected == 2 ? 56 : 64;
}

TableViewCell& DraftVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int r = indexPath.row;
    const Int i = pickIndex();
    if (navSelected == 0) {
        if (userOnTheClock() && r == 0) {
            auto& cell = table.dequeue<BPACellVC>("onTheClockCell");
            cell.backgroundColor = uiColor(gameState().userTeam.primaryColor());
            return cell;
        }
        static constexpr std::array<std::pair<const char*, const char*>, 3> styles{
            {{"BPAcellNewSimple", "Simple"},
             {"BPAcellNewGrades", "Grades"},
             {"BPAcellNewDetail", "Detail"}}};
        // Clamped because the segment is used as an index into the three styles; a control with
        // nothing selected could otherwise point outside them.
        const int seg =
            std::clamp(outlet<SegmentedControl>("playerDetailSeg")->selectedIndex(), 0, 2);
        const auto& [id, mode] = styles[static_cast<std::size_t>(seg)];
        auto& cell = table.dequeue<BPACellVC>(id);
        if (auto player = availableProspect(r))
            cell.configureProspect(*player, scoutRecommendPlyrIden, false, false, mode, r);
        return cell;
    }
    if (navSelected == 1) {
        // Only players already drafted can show their ratings here, and only when the setting is
        // on; the available tab passes false for it.
        const bool rat = gameState().draftRatDisplayOn;
        auto& cell = table.dequeue<BPACellVC>(rat ? "BPAcellNewSimpleRat" : "BPAcellNewSimple");
        cell.configureProspect(draftedPlayerAtPick(i - r - 1), scoutRecommendPlyrIden, true, rat,
                               "Simple", r);
        return cell;
    }
    if (navSelected == 2) {
        auto& cell = table.dequeue<DraftPicksCellVC>("upcomingCell");
        cell.configurePick(i + r);
        return cell;
    }
    auto& cell = table.dequeue<TradeCellVC>("tradeCell");
    if (static_cast<std::size_t>(r) < userTradeOffers.size())
        cell.configureOffer(userTradeOffers[static_cast<std::size_t>(r)], r);
    return cell;
}

std::vector<ContextualAction> DraftVC::leadingSwipeActions(TableView& table, IndexPath indexPath) {
    if (navSelected != 0) return {};
    const auto player = availableProspect(indexPath.row);
    if (!player) return {};
    ContextualAction action;
    if (player->shortlist) {
        action.symbol = "star.slash";
        action.backgroundColor = Color::systemLightGray();
    } else {
        action.symbol = "star.fill";
        action.backgroundColor = Color::rgb255(237, 175, 0);
    }
    // Holds the iden by value instead of the row or the player, because the list may have been
    // rebuilt by the time the user taps the action.
    action.handler = [this, &table, iden = player->iden](const std::function<void(bool)>& done) {
        toggleShortlist(iden);
        table.reloadData();
        if (done) done(true);
    };
    return {action};
}

int DraftVC::numberOfItems(CollectionView&, int) {
    // The strip covers the pick on the clock and all after it, so it shrinks by one with each pick
    // made.
    return draftOver() ? 0 : static_cast<int>(picksPerDraft - pickIndex());
}

CollectionViewCell& DraftVC::cellForItem(CollectionView& view, IndexPath indexPath) {
    // The cast to a reference throws std::bad_cast if this identifier is ever registered with
    // another kind of cell, so the two must be changed together.
    auto& cell = dynamic_cast<UpcomingCellVC&>(view.dequeueReusableCell("upcomingPickTeam"));
    if (auto pick = draftPickAtIndex(pickIndex() + indexPath.row)) cell.configurePick(*pick);
    return cell;
}

}  // namespace ostrel
