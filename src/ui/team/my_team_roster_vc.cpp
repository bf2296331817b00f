/*
 * Runs the roster tab: one table answers for five panels, and `navSelected` decides which of them
 * every table method serves. The roster and cap rows are made here, while the statistics, schedule
 * and history go through clubPanel() to `panels`. Loading sets up the queries and the header; each
 * appearance then brings the ratings up to date before it fills the summary and reloads the
 * tables. A change of panel goes through showPanel, which sets the number, then the controls, then
 * the rows. Drags in the edit mode are written as they are dropped, and the ratings follow when
 * the mode ends.
 */
#include "ui/team/my_team_roster_vc.h"

#include <algorithm>

#include "core/format.h"
#include "league/team_cap.h"
#include "players/depth_order.h"
#include "players/quick_resign.h"
#include "players/team_ratings.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "records/selection.h"
#include "tables/positions.h"
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/rating_display.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// The cap panel's seasons: this one and the five after it.
constexpr int capSeasons = 6;
constexpr Int rosterPlaces = 53;
// Indexed by `rosterViewSelected`, so the order must stay that of the segments GENERAL, CONTRACT
// and STATUS in loadView.
constexpr const char* kRowModes[] = {"General", "Contract", "Status"};
constexpr double rosterRowHeight = 64, capRowHeight = 34, capExplainerHeight = 64,
                 rosterHeaderHeight = 30;
// The table's distance from the buttons above it, or from the summary where they are hidden.
constexpr double rosterTableSpace = 6, otherTableSpace = 4;

// Dollars in millions with one decimal, rounded half away from zero.
std::string money(Int dollars) {
    return millionsRounded(dollars);
}

// The cap plus the carry-over less the club's hit: with a cap of 200M, 5M carried and a hit of
// 190M it gives 15M. It goes below zero when the club is over the cap.
Int capSpace(const TeamNew& club) {
    return gameState().salaryCapAmount + club.capCarry - teamCapHit(club);
}

// Makes the club's ratings again as the tab appears, unless they were made for this club and
// nothing at all has been written since: tab switches then read and write nothing.
void refreshClubRatings(const std::string& club) {
    // What the ratings were last made for. The store's file belongs to the key because a
    // generation number alone doesn't tell one store from another.
    thread_local std::string madeFor, madeIn;
    thread_local std::uint64_t madeAt = 0;
    const std::string file = selectedStoreFile();
    if (club == madeFor && file == madeIn && madeAt == storeGeneration()) return;
    updateTeamRatingByName(club);
    madeFor = club;
    madeIn = file;
    // Read after the update, so that the update's own writes are counted. A number taken before
    // them would never match at the next appearance, and the ratings would be made each time.
    madeAt = storeGeneration();
}

}  // namespace

// ---- loading and appearing ----

void MyTeamRosterVC::viewDidLoad() {
    club_ = gameState().userTeam;
    applyTheme();
    tmPlayers = clubPlayersInDepthOrder(club_);
    tmStaff = Results<StaffNew>(field(&StaffNew::team) == club_.name);
    // Only picks the club holds now and has not yet used, the nearest season first, then by round
    // and number.
    tmPicks = Results<DraftPickNew>(
        field(&DraftPickNew::curTmIden) == club_.iden && field(&DraftPickNew::complete) == false,
        {by(&DraftPickNew::season), by(&DraftPickNew::round), by(&DraftPickNew::pickNum)});
    panels.club = club_;
    panels.games = clubSeasonGames(club_);
    const GameState& gs = gameState();
    quickSignView_->hidden = true;
    draftPicksView_->hidden = true;
    fillClubHeader(*this, club_);
    // The statistics and history panels' figures are those of the tab's loading; the players'
    // statistics are read when their panel first shows.
    fillStatsAndHistory(*this, club_);

    // The staff's and re-signing stages open on the contracts.
    rosterViewSelected = gs.curWeek == 0 && (gs.curPreSeasonWeek == 1 || gs.curPreSeasonWeek == 2);
    // The condition above becomes 0 or 1, so the tab opens on "General" or "Contract". The control
    // is set to match, since the rows follow `rosterViewSelected` and not the control itself.
    rosterTypeSeg_->setSelectedIndex(rosterViewSelected);
    tintSegments(*rosterTypeSeg_, uiColor(club_.primaryColor()));

    // This object serves both tables, which is why the table methods first compare the table's
    // address.
    for (TableView* table : {teamTableView_, draftPicksTable_}) {
        table->dataSource = this;
        table->delegate = this;
    }
    editButton_ = navigationItem().addLeftButton("editButton");
    editButton_->font = Font::system(15, true);
    editButton_->onTap = [this] { editRoster(); };
    // Has to follow the creation of the edit button, whose title it writes.
    updateTabDisplay();
    // The summary and the tables fill as the tab appears, which always follows (once the club's
    // ratings are made again): filling them here too would read every row twice.
}

void MyTeamRosterVC::viewWillAppear() {
    applyTheme();
    NavigationBarAppearance bar;
    bar.backgroundColor = uiColor(club_.primaryColor());
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    navigationItem().standardAppearance = bar;
}

// The order matters: the summary, the rings and the rows show figures that the ratings' update may
// change, so the update goes first.
void MyTeamRosterVC::viewDidAppear() {
    refreshClubRatings(club_.name);
    refreshRosterSummary();
    animateRatingRings();
    reloadTables();
    const Int open = store().count<OfferNew>(field(&OfferNew::complete) == Int{offerOpen});
    tradeBadgeView_->hidden = open < 1;
    tradeBadgeNum_->text = std::to_string(open);
}

void MyTeamRosterVC::applyTheme() {
    applyDarkModeSetting();
    // viewDidLoad applies the theme before the edit button exists. The check skips the display
    // that time, and viewDidLoad calls it itself once the button is there.
    if (editButton_) updateTabDisplay();
}

void MyTeamRosterVC::reloadTables() {
    teamTableView_->reloadData();
    draftPicksTable_->reloadData();
}

// ---- summaries ----

void MyTeamRosterVC::refreshRosterSummary() {
    const GameState& gs = gameState();
    // The club is read again by name, so that the carry-over and the cap hit are worked out from
    // the stored record and not from the copy taken at loading.
    const TeamNew club = teamNamed(club_.name);
    const Int budget = gs.salaryCapAmount + club.capCarry;
    const Int space = capSpace(club);
    const Int reserve = draftPickCapReserve(club, gs.curSeason);
    auto* budgetLab = outlet<Label>("capBudgetLab");
    auto* carryLab = outlet<Label>("capCarryLab");
    auto* remainLab = outlet<Label>("capRemainLab");
    auto* draftLab = outlet<Label>("capDraftLab");
    if (gs.salaryCapOn) {
        budgetLab->text = "$" + money(budget) + "M";
        carryLab->text = "($" + money(club.capCarry) + "M CARRY OVER)";
        remainLab->text = "$" + money(space) + "M";
        draftLab->text = "($" + money(reserve) + "M DRAFT REQ)";
    } else {
        budgetLab->text = remainLab->text = "∞";
        carryLab->text = draftLab->text = "";
    }

    // Players with `irFlag` set take no place. With 55 players, 3 of them flagged, 52 count and
    // `open` is 1; with 54 counted it is -1, which is shown as "1 OVER".
    const Int open = rosterPlaces -
                     static_cast<Int>(std::count_if(tmPlayers.begin(), tmPlayers.end(),
                                                    [](const PlayerNew& p) { return !p.irFlag; }));
    auto* spaceLabel = outlet<Label>("rosterSpaceLabel");
    const std::string room = " / $" + money(space) + "M";
    if (!gs.salaryCapOn) {
        spaceLabel->text = std::to_string(open) + " SPACE";
        spaceLabel->textColor = Color::named("CustomDarkGray");
    } else if (open < 0) {
        spaceLabel->text = std::to_string(-open) + " OVER" + room;
        spaceLabel->textColor = Color::named("RatDarkRed");
    } else {
        // The plural is for two and more, so a full roster reads "0 SPACE", in green; with places
        // left the label is amber.
        spaceLabel->text = std::to_string(open) + (open > 1 ? " SPACES" : " SPACE") + room;
        spaceLabel->textColor = Color::named(open == 0 ? "RatDarkGreen" : "RatAmber");
    }

    // A club without a head coach passes null on to fillSchemes; the end iterator must not be
    // dereferenced.
    const auto coach = std::find_if(tmStaff.begin(), tmStaff.end(),
                                    [](const StaffNew& s) { return s.role == "Head Coach"; });
    fillSchemes(*this, coach != tmStaff.end() ? &*coach : nullptr);
    rings_.showNumbers(club_);
}

void MyTeamRosterVC::animateRatingRings() {
    rings_.animate(club_);
}

// ---- panels ----

void MyTeamRosterVC::showPanel(int panel) {
    // Clamped first, so the panel number stays in range whoever calls. The display comes before
    // the reload because it also ends the edit mode when the roster is left, and the reload is
    // needed because the panels share one table but differ in sections and rows.
    navSelected = ClubPanelTabs::clamped(panel);
    updateTabDisplay();
    reloadTables();
}

void MyTeamRosterVC::handleGesture(SwipeDirection direction) {
    showPanel(ClubPanelTabs::swiped(navSelected, direction));
}

void MyTeamRosterVC::updateTabDisplay() {
    panelTabs_.show(navSelected, effectiveStyle(), club_);
    const bool roster = navSelected == rosterPanel;
    // Hides the box and not just the button, so that the badge goes with it.
    tradeCenterButton_->superview()->hidden = !roster;
    tradeCenterButton_->hidden = freeAgentsButton_->hidden = !roster;
    draftPicksButton_->hidden = navSelected != capPanel;
    // Relies on the roster and the cap being the first two values of the enum.
    buttonBG_->hidden = navSelected > capPanel;
    rosterTypeView_->hidden = !roster;
    tableNavSpace_->setConstant(roster ? rosterTableSpace : otherTableSpace);
    if (roster) {
        // Shown again while still editing, the button keeps saying what it will do.
        editButton_->title = teamTableView_->editing ? "Save" : "Reorder";
    } else {
        editButton_->title.clear();
        // Leaving the roster ends the edit mode, so the table doesn't stay in it under rows that
        // can't be moved.
        teamTableView_->editing = false;
    }
}

// atSegment takes segments 2, 3 and 4 for the shared panels; this stops the build if the enum
// moves away from them.
static_assert(MyTeamRosterVC::statsPanel == 2 && MyTeamRosterVC::schedulePanel == 3 &&
              MyTeamRosterVC::historyPanel == ClubPanelTabs::count - 1);

// Empty on the roster and cap panels. The table methods dereference it only after they have dealt
// with those two, so a new panel of this page's own needs its branch ahead of that point.
std::optional<ClubPanelTables::Panel> MyTeamRosterVC::clubPanel() const {
    return ClubPanelTables::atSegment(navSelected);
}

// ---- leading on ----

void MyTeamRosterVC::tradeCenterAct() {
    performSegue("rosterToTradeCenter", this);
}

void MyTeamRosterVC::freeAgentsAct() {
    // The shared selection is set before the segue, so the next screen finds the list's mode
    // already in place.
    selection().playerListMode = "Free";
    selection().playerListTradeBlockOnly = false;
    performSegue("rosterToFreePlayers", this);
}

void MyTeamRosterVC::showDraftPicksView() {
    draftPicksTable_->reloadData();
    draftPicksView_->hidden = false;
}

void MyTeamRosterVC::draftPicksClose() {
    draftPicksView_->hidden = true;
}

void MyTeamRosterVC::rosterTypeSegAct() {
    rosterViewSelected = rosterTypeSeg_->selectedIndex();
    // Only the facts within the rows change with the segment, so the summary and the buttons are
    // left alone.
    teamTableView_->reloadData();
}

// ---- the table ----

const std::vector<PlayerNew>& MyTeamRosterVC::sectionPlayers(int section) {
    // The reference points into `sections_`, which is made again once the store has changed. Don't
    // hold it across a write.
    return sections_.at(tmPlayers, section);
}

int MyTeamRosterVC::numberOfSections(TableView& table) {
    if (&table == draftPicksTable_) return 1;
    if (navSelected == rosterPanel) return static_cast<int>(positionList.size());
    if (navSelected == capPanel) return 1;
    // The lists are built here because a table asks for its sections before its rows, so they are
    // ready for numberOfRows and cellForRow. The flag keeps later shows from building them again.
    if (navSelected == statsPanel && !statsRead_) {
        panels.stats = buildStatLists(std::vector<PlayerNew>(tmPlayers.begin(), tmPlayers.end()));
        statsRead_ = true;
    }
    return panels.sections(*clubPanel());
}

int MyTeamRosterVC::numberOfRows(TableView& table, int section) {
    if (&table == draftPicksTable_) return static_cast<int>(tmPicks.size());
    if (navSelected == rosterPanel) return static_cast<int>(sectionPlayers(section).size());
    // A header, six seasons and an explainer: 8 rows, numbered 0 to 7.
    if (navSelected == capPanel) return capSeasons + 2;
    return panels.rows(*clubPanel(), section);
}

TableViewCell& MyTeamRosterVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int row = indexPath.row;
    if (&table == draftPicksTable_) {
        auto& cell = table.dequeue<TradeCellVC>("draftPickCell");
        cell.configureRosterPick(tmPicks[static_cast<std::size_t>(row)]);
        return cell;
    }
    if (navSelected == rosterPanel) {
        auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
        // The clamp keeps the index within the three modes whatever value the member holds.
        cell.configurePlayerCell(sectionPlayers(indexPath.section)[static_cast<std::size_t>(row)],
                                 kRowModes[std::clamp(rosterViewSelected, 0, 2)], row);
        return cell;
    }
    if (navSelected == capPanel) {
        if (row == 0) return table.dequeueReusableCell("capHeaderCell");
        // Rows 1 to 6 are the seasons, so only row 7 gets here.
        if (row > capSeasons) return table.dequeueReusableCell("capCellExplainer");
        auto& cell = table.dequeue<PlayerStatCellVC>("capCell");
        // Row 1 is the current season and row 6 the one five years on: in season 2030 they show
        // 2030 and 2035.
        cell.configureCapSeason(teamNamed(club_.name), gameState().curSeason + row - 1, row);
        return cell;
    }
    return panels.cell(*clubPanel(), table, indexPath);
}

std::optional<std::string> MyTeamRosterVC::titleForHeader(TableView& table, int section) {
    if (&table != teamTableView_ || navSelected != rosterPanel) return std::nullopt;
    return rosterSectionTitle(club_, positionList[static_cast<std::size_t>(section)]);
}

std::optional<double> MyTeamRosterVC::heightForHeader(TableView& table, int) {
    // Every roster section shows its title, an empty one too: it is where a dragged player is
    // dropped to take up that position.
    if (&table == teamTableView_ && navSelected == rosterPanel) return rosterHeaderHeight;
    return std::nullopt;
}

std::optional<double> MyTeamRosterVC::heightForRow(TableView& table, IndexPath indexPath) {
    // No answer here leaves the picks at the table's own `rowHeight`, which loadView sets to 48.
    if (&table == draftPicksTable_) return std::nullopt;
    if (navSelected == rosterPanel) return rosterRowHeight;
    if (navSelected == capPanel)
        return indexPath.row > capSeasons ? capExplainerHeight : capRowHeight;
    return panels.height(*clubPanel(), indexPath);
}

bool MyTeamRosterVC::canMoveRow(TableView& table, IndexPath) {
    return &table == teamTableView_ && navSelected == rosterPanel;
}

void MyTeamRosterVC::moveRow(TableView& table, IndexPath from, IndexPath to) {
    if (&table != teamTableView_ || navSelected != rosterPanel) return;
    const auto& players = sectionPlayers(from.section);
    // A row the section no longer has is ignored, as the table may be behind the store.
    if (from.row < 0 || static_cast<std::size_t>(from.row) >= players.size()) return;
    // A copy and not a reference: the move writes to the store, after which `players` may be made
    // again.
    const std::string iden = players[static_cast<std::size_t>(from.row)].iden;
    // The target section gives the position and the target row the place in it, so a drop in
    // another section also changes the player's position. A drop on section 3, row 1 passes
    // positionList[3] and 1.
    moveInDepthChart(club_, iden,
                     std::string(positionList.at(static_cast<std::size_t>(to.section))),
                     static_cast<std::size_t>(std::max(to.row, 0)));
    // A drop can change two sections at once, so the whole table is read again.
    teamTableView_->reloadData();
}

void MyTeamRosterVC::didSelectRow(TableView& table, IndexPath indexPath) {
    if (&table != teamTableView_) return;
    if (navSelected == rosterPanel) {
        const auto& players = sectionPlayers(indexPath.section);
        // A row beyond the section (a table out of date) keeps the player in focus.
        if (static_cast<std::size_t>(indexPath.row) < players.size())
            selection().selectedPlayer = players[static_cast<std::size_t>(indexPath.row)];
        // Asks about the player in focus, so the selection has to be set before it. If a quick
        // re-sign is offered, its panel is filled before it is shown and the player's own screen
        // is not opened.
        if (quickResignOffered(selection().selectedPlayer, club_)) {
            fillQuickSignPanel();
            quickSignView_->hidden = false;
            return;
        }
        performSegue("playerSegue", this);
        return;
    }
    // On the cap panel there is no shared panel, so a tap there does nothing.
    if (const auto panel = clubPanel())
        panels.openRow(*panel, indexPath, *this, "playerSegue", "viewGameDetailSched");
}

// ---- the edit mode ----

void MyTeamRosterVC::editRoster() {
    // The button stays in the bar with an empty title on the other panels, so a tap there must not
    // start the edit mode.
    if (navSelected != rosterPanel) return;
    teamTableView_->editing = !teamTableView_->editing;
    if (teamTableView_->editing) {
        editButton_->title = "Save";
        return;
    }
    editButton_->title = "Reorder";
    // The ratings are made once, as the mode ends, and not at each drop. The rings are then given
    // the new numbers and animated again.
    updateTeamRatingByName(club_.name);
    rings_.showNumbers(club_);
    animateRatingRings();
    teamTableView_->reloadData();
}

}  // namespace ostrel
