/*
 * Builds and drives the club's home page: division standings or off-season panel, injuries,
 * dashboard cards and the box that moves the game on. loadView makes the views, and viewDidLoad
 * and viewDidAppear run the queries and then fill them; the tables and cards read the stored
 * results, so runQueries must come before a refill or reload. A curWeek below 1 means the
 * off-season, where curPreSeasonWeek picks the panel's texts, the tab its button opens and the
 * question asked before moving on. Apart from the end of the draft, a stage is advanced through
 * advanceStageAndUnwind, which writes first and then leaves the page.
 */
#include "ui/matchday/my_team_overview_vc.h"

#include <algorithm>

#include "core/text_case.h"
#include "cpu/free_agent_offers.h"
#include "league/season_label.h"
#include "players/contract_renewal.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/selection.h"
#include "records/staff.h"
#include "season/calendar_moves.h"
#include "season/week_gate.h"
#include "staff/staff_hiring.h"
#include "staff/staff_season_end.h"
#include "ui/cells/injury_cell_vc.h"
#include "ui/clubcells/standings_cell_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/matchday/club_dashboard.h"
#include "ui/matchday/club_screens.h"

namespace ostrel {
namespace {

// The first week with the window closed: week 8 still shows it open and week 9 doesn't. The
// off-season, with curWeek below 1, counts as open too.
constexpr Int tradeDeadlineWeek = 9;
constexpr int nextGameTabIndex = 3, draftTabIndex = 4;
// The tallest a division row may be. It also sets the table's height in loadView: 5 rows of 40
// make 200.
constexpr double divRowMax = 40;

// Stages 3, 4 and 5 are the three weeks of free agency. The panel, the tab choice and both advance
// buttons share this test.
bool freeAgencyStage(Int stage) {
    return stage >= 3 && stage <= 5;
}

Label* addLabel(View& parent, const std::string& name, double size, bool bold = false) {
    auto* label = parent.add<Label>(name);
    label->font = Font::system(size, bold);
    return label;
}

// The board or the staff take the stage's task over, inside the advance's write.
void delegateStaffToBoard(WriteTx& tx) {
    // Existing contracts are gone through before anyone is hired, and both steps belong to the
    // caller's transaction.
    const TeamNew& team = gameState().userTeam;
    reviewAiStaffContracts(tx, team);
    aiHireStaff(tx, team);
}
void delegatePlayerReSigning(WriteTx& tx) {
    resignExpiringContracts(tx, gameState().userTeam);
}
void delegateFreeAgency(WriteTx& tx) {
    aiMakeFreeAgentOffersOnAdvance(tx);
}

}  // namespace

// The order in which views are added is their order on the page. The member pointers set here own
// nothing: the views belong to the tree under root, which is handed over at the end.
void MyTeamOverviewVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().padding = Insets::symmetric(12, 16);
    root->layout().spacing = 10;
    root->layout().scroll = true;
    // The banner slides in at the page's top when there is an achievement to announce.
    addAchievementBanner(*root);
    View* header = root->add<View>("headerRow");
    header->layout().axis = Axis::Horizontal;
    header->layout().justify = "between";
    tradeWindow_ = addLabel(*header, "tradeWindow", 12, true);
    weekNumYear_ = addLabel(*header, "weekNumYear", 12, true);
    addDashboard(*root);

    // The division card; in the off-season the phase panel takes the standings' place.
    standingsView_ = root->add<View>("standingsView");
    standingsView_->layout().spacing = 6;
    standingsView_->layout().padding = Insets::all(8);
    standingsView_->layer().cornerRadius = 5;
    standingsView_->backgroundColor = Color::named("ThemeVeryLightGray");
    standingsTitleDiv_ = addLabel(*standingsView_, "standingsTitleDiv", 14, true);
    playoffStatus_ = addLabel(*standingsView_, "playoffStatus", 13, true);
    divTable_ = standingsView_->add<TableView>("divTable");
    // Room for five rows: the title row and four clubs.
    divTable_->layout().height = 5 * divRowMax;
    // The two identifiers must match those cellForRow asks for: one for the title row, one for a
    // club's row.
    divTable_->registerCell("StandingsTitle",
                            [] { return std::make_unique<StandingsCellVC>("StandingsTitle"); });
    divTable_->registerCell("StandingsCell",
                            [] { return std::make_unique<StandingsCellVC>("StandingsCell"); });
    preSeasonView_ = standingsView_->add<View>("preSeasonView");
    preSeasonView_->layout().spacing = 8;
    thisWeekLabel_ = addLabel(*preSeasonView_, "thisWeekLabel", 16, true);
    // Three equal boxes on the card's own grey: each a white tile under its coloured strip.
    View* row = preSeasonView_->add<View>("psBoxes");
    row->layout().axis = Axis::Horizontal;
    row->layout().spacing = 8;
    const char* names[] = {"psBoxOne", "psBoxTwo", "psBoxThree"};
    // The names and boxes_ are joined by index, from left to right. fillPhasePanel uses the same
    // order for its texts, colours and symbols.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const std::string name = names[i];
        View* b = row->add<View>(name);
        b->layout().grow = 1;
        b->layout().padding.bottom = 4;
        b->layer().cornerRadius = 5;
        b->layer().masksToBounds = true;
        b->backgroundColor = Color::named("CustomWhite");
        PhaseBox& box = boxes_[i];
        box.top = b->add<View>(name + "Top");
        box.top->layout().padding = Insets::all(3);
        box.top->layout().align = "center";
        box.image = box.top->add<ImageView>(name + "TopImg");
        box.image->layout().width = box.image->layout().height = 16;
        box.image->tintColor = Color::white();
        box.header = addLabel(*b, name + "Header", 12, true);
        box.header->layout().margin.top = 4;
        box.main = addLabel(*b, name + "Main", 22, true);
        box.header->alignment = box.main->alignment = "center";
    }
    psDetail_ = addLabel(*preSeasonView_, "psDetail", 12);
    psDetail_->numberOfLines = 0;
    psSimBut_ = addActionButton(*preSeasonView_, "psSimBut", "LEAVE TO STAFF", "NavDarkGray");
    psSimBut_->onTap = [this] { psSimAct(); };
    // The title is left blank here because it depends on the stage; fillPhasePanel sets it.
    psButton_ = addActionButton(*preSeasonView_, "psButton", "", "ThemeGreen");
    psButton_->onTap = [this] { psButtonAct(); };
    // The injury panel: last week's injuries or everyone out now.
    injuryView_ = root->add<View>("injuryView");
    injuryView_->layout().spacing = 4;
    injuryView_->layout().padding = Insets::all(8);
    injuryView_->layer().cornerRadius = 5;
    injuryView_->backgroundColor = Color::named("ThemeVeryLightGray");
    View* injuryHead = injuryView_->add<View>("injuryHead");
    injuryHead->layout().axis = Axis::Horizontal;
    injuryHead->layout().align = "center";
    injuryHead->layout().spacing = 8;
    addLabel(*injuryHead, "injuryTitle", 14, true)->text = "INJURIES";
    // The order of the segments matters: index 0 is last week's list, and the table's methods
    // treat any other index as the list of all injured.
    injurySeg_ = injuryHead->add<SegmentedControl>(
        "injurySeg", std::vector<std::string>{"LAST WEEK", "ALL INJURED"});
    injurySeg_->layout().grow = 1;
    injurySeg_->onValueChanged = [this] { injurySegAct(); };
    auto* close = injuryHead->add<Button>("injuryDisBut");
    close->symbol = "xmark.circle.fill";
    close->onTap = [this] { injuryDisAct(); };
    injuryTable_ = injuryView_->add<TableView>("injuryTable");
    injuryTable_->layout().height = 180;
    // One table shows two kinds of record, an Injury or a PlayerNew, so each has its own cell
    // identifier.
    injuryTable_->registerCell("newInj", [] { return std::make_unique<InjuryCellVC>("newInj"); });
    injuryTable_->registerCell("allInj", [] { return std::make_unique<InjuryCellVC>("allInj"); });

    // The next-game box: a tap anywhere on it is the advance control.
    auto* box = root->add<View>("nextGameShadow");
    box->layout().padding = Insets::all(12);
    box->layout().spacing = 4;
    box->backgroundColor = Color::named("ThemeVeryLightGray");
    box->layer().cornerRadius = 5;
    box->addTapGesture({[this] { nextGameBut(); }});
    goToNext_ = addLabel(*box, "goToNext", 14, true);
    goToNext_->text = "GO TO NEXT GAME";
    nextOppo_ = addLabel(*box, "nextOppo", 18, true);
    nextOppoRecord_ = addLabel(*box, "nextOppoRecord", 13);
    // Holds the box's text in the off-season, while the two opponent labels serve the season.
    // fillNextGameBox clears whichever set isn't in use.
    nextPreSeason_ = addLabel(*box, "nextPreSeason", 16, true);

    setView(std::move(root));
}

// Wires the tables and does the first fill. The queries come before refreshDashboard, which reads
// the season record and the staff list they store.
void MyTeamOverviewVC::viewDidLoad() {
    applyDarkModeSetting();
    registerUnwindAction("unwindToOverview");
    // This object serves both tables, so the row methods compare the table they are given with
    // divTable_ to tell them apart.
    for (TableView* t : {injuryTable_, divTable_}) {
        t->dataSource = this;
        t->delegate = this;
    }
    runQueries();
    const GameState& gs = gameState();
    navigationItem().title = upperCase(gs.userTeam.name) + " - " + gs.userTeam.division;
    const bool open = gs.curWeek < tradeDeadlineWeek;
    tradeWindow_->text = open ? "TRADE WINDOW: OPEN" : "TRADE WINDOW: CLOSED";
    tradeWindow_->textColor = Color::named(open ? "ThemeGreen" : "ThemePrimary");
    weekNumYear_->text = "WEEK " + std::to_string(gs.curWeek) + " - " + sznYearLabel(gs.curSeason);
    injuryView_->hidden = true;
    showPhaseView();
    // Passing true marks the first fill, which is when the panel's button gets its title for most
    // stages and the draft hides the staff button.
    if (gs.curWeek < 1) fillPhasePanel(true);
    showPlayoffOutlook();
    refreshDashboard();
    fillNextGameBox();
    tintSegments(*injurySeg_, Color::named("RatRed"));
}

// The colours that depend on the club are set at each appearance, from the club's primary colour
// at that time.
void MyTeamOverviewVC::viewWillAppear() {
    applyDarkModeSetting();
    NavigationBarAppearance bar;
    bar.backgroundColor = uiColor(gameState().userTeam.primaryColor());
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    navigationItem().standardAppearance = bar;
    // These names are made by dashboardCard out of "rosterView" and "officeView", so renaming a
    // card there breaks the lookup here.
    for (const char* strip : {"rosterTitleBg", "officeTitleBg"})
        outlet<View>(strip)->backgroundColor = bar.backgroundColor;
    // The cards float a little over the page.
    for (const char* card : {"standingsView", "rosterView", "officeView"}) {
        Layer& layer = outlet<View>(card)->layer();
        layer.cornerRadius = 5;
        layer.shadowColor = Color::black();
        // With no offset, the shadow spreads evenly on all four sides.
        layer.shadowOffset = {0, 0};
        layer.shadowOpacity = 0.1;
        layer.shadowRadius = 5;
    }
}

// Records may have changed while another screen was in front, so the queries run again before the
// cards, tables and panel are refilled. The banner comes last and reads the waiting keys for
// itself.
void MyTeamOverviewVC::viewDidAppear() {
    runQueries();
    refreshDashboard();
    // The panel shows while last week has injuries, unless the player closed it.
    injuryView_->hidden = newInjPlyr.empty() || injuryDismissed;
    injuryTable_->reloadData();
    divTable_->reloadData();
    showPhaseView();
    if (gameState().curWeek < 1) fillPhasePanel(false);
    announceWaitingAchievements();
}

// Stops the banner part-way. Achievements whose slot hadn't begun are still in the GM's waiting
// list, and the next viewDidAppear announces them.
void MyTeamOverviewVC::viewWillDisappear() {
    if (timer_) timer_->invalidate();
}

// Loads the lists and records the page works from. They are results taken at this moment, so the
// tables need a reloadData afterwards to show a change.
void MyTeamOverviewVC::runQueries() {
    const GameState& gs = gameState();
    const TeamNew& team = gs.userTeam;
    // Last week's injuries are those recorded for curWeek - 1: in week 5 the list holds week 4.
    // The longest come first.
    newInjPlyr = store().fetch<Injury>(field(&Injury::season) == gs.curSeason &&
                                           field(&Injury::week) == gs.curWeek - 1 &&
                                           field(&Injury::teamIden) == team.name,
                                       {by(&Injury::length, false)});
    allInjPlyr = store().fetch<PlayerNew>(
        field(&PlayerNew::team) == team.name && field(&PlayerNew::injuryFlag) == true,
        {by(&PlayerNew::curRatingOVR, false)});
    tmStaff_ = store().fetch<StaffNew>(field(&StaffNew::team) == team.name);
    // With no season record for the club, a default one stands in, so the dashboard can still be
    // filled.
    tmSeason_ = store()
                    .first<SeasonRecord>(field(&SeasonRecord::teamIden) == team.iden &&
                                         field(&SeasonRecord::season) == gs.curSeason)
                    .value_or(SeasonRecord{});
    // Sorted by seasonScore from the top down, and this order is the standings as the table shows
    // them.
    divTeams = store().fetch<SeasonRecord>(field(&SeasonRecord::division) == team.division &&
                                               field(&SeasonRecord::season) == gs.curSeason,
                                           {by(&SeasonRecord::seasonScore, false)});
}

void MyTeamOverviewVC::showPlayoffOutlook() {
    const OutlookText outlook = playoffOutlook(gameState().userTeam);
    playoffStatus_->text = outlook.text;
    playoffStatus_->textColor =
        outlook.colour ? Color::named(*outlook.colour) : Color::systemDarkGray();
}

// Both lists are already loaded, so changing segment only needs the rows asked for again.
void MyTeamOverviewVC::injurySegAct() {
    injuryTable_->reloadData();
}

// The flag outlasts the hiding itself: viewDidAppear would otherwise open the panel again while
// last week has injuries. Opening an injured player's card clears it.
void MyTeamOverviewVC::injuryDisAct() {
    injuryView_->hidden = true;
    injuryDismissed = true;
}

int MyTeamOverviewVC::numberOfRows(TableView& table, int) {
    // One more than the clubs, for the title row. A division without records still shows that row.
    if (&table == divTable_) return static_cast<int>(divTeams.size()) + 1;
    return static_cast<int>(injurySeg_->selectedIndex() == 0 ? newInjPlyr.size()
                                                             : allInjPlyr.size());
}

// Must agree with numberOfRows on which list is showing, since the row is used as an index without
// a further check.
TableViewCell& MyTeamOverviewVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int row = indexPath.row;
    const auto at = static_cast<std::size_t>(row);
    if (&table == divTable_) {
        if (row == 0) return table.dequeueReusableCell("StandingsTitle");
        auto& cell = table.dequeue<StandingsCellVC>("StandingsCell");
        // The title takes row 0, so clubs are one row further down than their place in divTeams:
        // row 1 shows entry 0.
        cell.configureStandings(divTeams[at - 1]);
        return cell;
    }
    if (injurySeg_->selectedIndex() == 0) {
        auto& cell = table.dequeue<InjuryCellVC>("newInj");
        cell.configureInjury(newInjPlyr[at], row);
        return cell;
    }
    auto& cell = table.dequeue<InjuryCellVC>("allInj");
    cell.configureInjuredPlayer(allInjPlyr[at], row);
    return cell;
}

std::optional<double> MyTeamOverviewVC::heightForRow(TableView& table, IndexPath) {
    // No value means this method sets no height of its own for the injury rows.
    if (&table != divTable_) return std::nullopt;
    const double height = table.size().height;
    // A fifth of the table, but at most 40: a height of 150 gives rows of 30, and 300 gives 40
    // rather than 60. Before layout the height may be 0, and then 40 is used.
    return height > 0 ? std::min(height / 5, divRowMax) : divRowMax;
}

// Opens a club from the standings or a player from the injury list. The choice is put in
// selection() before the segue, so it is in place when the next screen opens.
void MyTeamOverviewVC::didSelectRow(TableView& table, IndexPath indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (&table == divTable_) {
        // The title row opens nothing, and letting it through would index divTeams at -1.
        if (indexPath.row == 0) return;
        // The standings hold season records, which carry only the club's id, so the club itself is
        // looked up.
        const auto club =
            store().first<TeamNew>(field(&TeamNew::iden) == divTeams[at - 1].teamIden);
        if (!club) return;
        selection().selectedTeam = *club;
        performSegue("goToDivTeam", this);
        return;
    }
    // A player removed from the league since has no card to open.
    const auto player =
        injurySeg_->selectedIndex() == 0
            ? store().first<PlayerNew>(field(&PlayerNew::iden) == newInjPlyr[at].playerIden)
            : std::optional<PlayerNew>(allInjPlyr[at]);
    if (!player) return;
    selection().selectedPlayer = *player;
    // Undoes an earlier dismissal, so the panel may show again on the way back from the player's
    // card.
    injuryDismissed = false;
    performSegue("goToInjPlyr", this);
}

// Shows one of two faces of the same card. The title label serves both: the stage number in the
// off-season, the division's name during the season.
void MyTeamOverviewVC::showPhaseView() {
    const GameState& gs = gameState();
    const bool offSeason = gs.curWeek < 1;
    preSeasonView_->hidden = !offSeason;
    playoffStatus_->hidden = divTable_->hidden = offSeason;
    standingsTitleDiv_->text = offSeason ? "PRESEASON WEEK " + std::to_string(gs.curPreSeasonWeek)
                                         : "STANDINGS: " + upperCase(gs.userTeam.division);
}

// Fills the box for a game, a bye or an off-season stage. Where the game or the opponent can't be
// found, dashes take the place of the name and record.
void MyTeamOverviewVC::fillNextGameBox() {
    const GameState& gs = gameState();
    const std::string& name = gs.userTeam.name;
    if (gs.curWeek != 0) {
        nextPreSeason_->text.clear();
        // The club may be on either side of the game, so both columns are tested.
        const auto game = store().first<GameNew>(
            field(&GameNew::season) == gs.curSeason && field(&GameNew::week) == gs.curWeek &&
            (field(&GameNew::teamAway) == name || field(&GameNew::teamHome) == name));
        if (!game) {
            nextOppo_->text = nextOppoRecord_->text = "-";
        } else if (game->teamAway == "Bye") {
            // A bye is stored as a game whose away side is "Bye". It has to be caught before the
            // opponent lookup, which would search for a club of that name.
            nextOppo_->text = "BYE WEEK";
            nextOppoRecord_->text = "(No Game)";
            goToNext_->text = "GO TO NEXT WEEK";
        } else {
            const std::string opponentName =
                game->teamHome == name ? game->teamAway : game->teamHome;
            const auto opponent = store().first<TeamNew>(field(&TeamNew::name) == opponentName);
            if (!opponent) {
                nextOppo_->text = nextOppoRecord_->text = "-";
            } else {
                const auto record =
                    store().first<SeasonRecord>(field(&SeasonRecord::teamIden) == opponent->iden &&
                                                field(&SeasonRecord::season) == gs.curSeason);
                // For an opponent ranked fifth this gives the name followed by "(#5)". Without a
                // season record the bracket is left out.
                nextOppo_->text = "v " + opponent->name +
                                  (record ? " (#" + std::to_string(record->ovrPower) + ")" : "");
                nextOppoRecord_->text = opponent->sznRecordText();
            }
        }
        return;
    }
    nextOppo_->text.clear();
    nextOppoRecord_->text.clear();
    const Int stage = gs.curPreSeasonWeek;
    goToNext_->text = stage > 5 ? "START SEASON" : "GO TO NEXT WEEK";
    // The text names the stage the tap leads to, not the present one. Stage 1 announces player
    // re-signing, stages 2 to 4 announce free agency weeks 1 to 3, and stage 5 announces the
    // draft.
    if (stage == 1)
        nextPreSeason_->text = "PLAYER RE-SIGNING";
    else if (stage < 5)
        nextPreSeason_->text = "FREE AGENCY\nWEEK " + std::to_string(stage - 1) + "/3";
    else if (stage == 5)
        nextPreSeason_->text = "THE DRAFT";
    else
        nextPreSeason_->text = "GO TO " + sznYearLabelShort(gs.curSeason);
}

// Fills the three boxes, the advice text and the button for the present stage. Each branch
// supplies its texts, and the loop at the end puts them on the views. With atLoad false, the later
// stages keep the button title they were given at the first fill.
void MyTeamOverviewVC::fillPhasePanel(bool atLoad) {
    const GameState& gs = gameState();
    const TeamNew& team = gs.userTeam;
    const Int stage = gs.curPreSeasonWeek;
    struct BoxFill {
        const char* header;
        std::string main;
    };
    std::array<BoxFill, 3> fills;
    // Red, amber and green from left to right, matching boxes that run from lost through open to
    // settled. The draft branch replaces the first.
    std::array<std::pair<Color, Symbol>, 3> looks{
        std::pair{Color::named("RatRed"), Symbol("xmark.circle")},
        std::pair{Color::named("RatAmber"), Symbol("questionmark.circle")},
        std::pair{Color::named("RatGreen"), Symbol("checkmark.circle")}};
    auto count = [](Int n) { return std::to_string(n); };
    if (stage == 1) {
        thisWeekLabel_->text = "STAFF RE-SIGNING";
        // A contract length of 0 has run out and one above 0 is still running, which is how the
        // last two boxes divide the club's staff.
        fills = {
            BoxFill{"Poached",
                    count(store().count<StaffNew>(field(&StaffNew::poachedFlag) == true))},
            BoxFill{"Expired", count(store().count<StaffNew>(field(&StaffNew::team) == team.name &&
                                                             field(&StaffNew::length) == 0))},
            BoxFill{"Contracted",
                    count(store().count<StaffNew>(field(&StaffNew::team) == team.name &&
                                                  field(&StaffNew::length) > 0))}};
        psDetail_->text = "Any unsigned staff will be released when progressing to the next week.";
        psButton_->title = "GO TO OFFICE";
    } else if (stage == 2) {
        thisWeekLabel_->text = "PLAYER RE-SIGNING";
        // Only a condition at this point; it is counted further down.
        auto expired = field(&PlayerNew::team) == team.name && field(&PlayerNew::length) == 0;
        fills = {BoxFill{"Retiring",
                         count(store().count<PlayerNew>(field(&PlayerNew::team) == team.name &&
                                                        field(&PlayerNew::retiring) == true))},
                 BoxFill{"Expired",
                         count(atLoad ? store().count<PlayerNew>(expired)
                                      : store().count<PlayerNew>(
                                            expired && field(&PlayerNew::retiring) == false))},
                 BoxFill{"Contracted",
                         count(store().count<PlayerNew>(field(&PlayerNew::team) == team.name &&
                                                        field(&PlayerNew::length) > 0))}};
        psDetail_->text =
            "Any unsigned players will be released into Free Agency when "
            "progressing to the next week.";
        if (atLoad) psButton_->title = "GO TO ROSTER";
    } else if (freeAgencyStage(stage)) {
        // Stage 3 is week 1 and stage 5 is week 3, hence the 2 taken off.
        thisWeekLabel_->text = "FREE AGENCY (WK " + std::to_string(stage - 2) + "/3)";
        // The condition shared by the three counts: this club's offers in this season. An offer
        // without a response is outstanding whatever its acceptFlag says, and the answered ones
        // are split by that flag, so each offer lands in exactly one box.
        auto offers = field(&PlayerOffer::offerTeam) == team.name &&
                      field(&PlayerOffer::season) == gs.curSeason;
        fills = {BoxFill{"Rejected", count(store().count<PlayerOffer>(
                                         offers && field(&PlayerOffer::acceptFlag) == false &&
                                         field(&PlayerOffer::responseFlag) == true))},
                 BoxFill{"Outstanding", count(store().count<PlayerOffer>(
                                            offers && field(&PlayerOffer::responseFlag) == false))},
                 BoxFill{"Signed", count(store().count<PlayerOffer>(
                                       offers && field(&PlayerOffer::responseFlag) == true &&
                                       field(&PlayerOffer::acceptFlag) == true))}};
        psDetail_->text =
            "Players who have received an offer will respond next week, and either "
            "sign for you or another team.";
        if (atLoad) psButton_->title = "GO TO ROSTER";
    } else {
        // Reached by any stage outside 1 to 5.
        thisWeekLabel_->text = "THE DRAFT";
        auto picks = field(&DraftPickNew::season) == gs.curSeason &&
                     field(&DraftPickNew::curTmIden) == team.iden;
        // Sorted by round and then by pick number, so the front entry is the next pick. Round 2,
        // pick 14 shows as "2.14", and "-" means no picks are left.
        const auto remaining =
            store().fetch<DraftPickNew>(picks && field(&DraftPickNew::complete) == false,
                                        {by(&DraftPickNew::round), by(&DraftPickNew::pickNum)});
        fills = {
            BoxFill{"Next Pick", remaining.empty() ? "-"
                                                   : std::to_string(remaining.front().round) + "." +
                                                         std::to_string(remaining.front().pickNum)},
            BoxFill{"Outstanding", count(static_cast<Int>(remaining.size()))},
            BoxFill{"Picks Made", count(store().count<DraftPickNew>(
                                      picks && field(&DraftPickNew::complete) == true))}};
        // The next pick is no bad news, so this box swaps the red cross for a neutral grey arrow.
        looks[0] = {Color::systemLightGray(), Symbol("arrow.right.circle")};
        psDetail_->text =
            "The draft is the perfect opportunity to identify future stars and "
            "deliver success to the franchise.";
        if (atLoad) {
            // The draft can't be handed to the staff from this page: psSimAct has no task to
            // delegate at that stage.
            psSimBut_->hidden = true;
            psButton_->title = "GO TO DRAFT";
        }
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i].top->backgroundColor = looks[i].first;
        boxes_[i].image->setSymbol(looks[i].second);
        boxes_[i].header->text = fills[i].header;
        boxes_[i].main->text = fills[i].main;
    }
}

// Opens the tab where the stage's work is done: the office at stage 1, the roster at stages 2 to
// 5, and the draft otherwise. It advances nothing.
void MyTeamOverviewVC::psButtonAct() {
    const Int stage = gameState().curPreSeasonWeek;
    switchToTeamTab(stage == 1                               ? officeTabIndex
                    : (stage == 2 || freeAgencyStage(stage)) ? rosterTabIndex
                                                             : draftTabIndex);
}

void MyTeamOverviewVC::switchToTeamTab(int index) {
    // Without a tab bar controller around the page the call does nothing.
    if (TabBarController* tabs = tabBarController()) tabs->setSelectedIndex(index);
}

// Carries the stage's task out together with the advance, then leaves the page. The raise flag
// chooses who moves the stage counter: advanceOffSeasonStage, or the write below.
void MyTeamOverviewVC::advanceStageAndUnwind(const std::function<void(WriteTx&)>& body,
                                             bool raise) {
    if (raise) {
        advanceOffSeasonStage(body);
    } else {
        // The task runs before the counter goes up, so it still sees the stage being left, and
        // both happen in one write. body is captured by reference, so this callback must not be
        // kept beyond the call.
        writeStageAdvance([&](WriteTx& tx) {
            body(tx);
            gameState().curPreSeasonWeek += 1;
        });
    }
    // Comes after the write, so the screens returned to find the new stage.
    performSegue("unwindToTabController", this);
}

// The handler for a tap on the next-game box. During the season it only opens the next-game
// screen. In the off-season it checks whether the stage's work is done: if so it advances at once,
// otherwise it asks first.
void MyTeamOverviewVC::nextGameBut() {
    const GameState& gs = gameState();
    if (gs.curWeek >= 1) {
        performSegue("goToNextGame", this);
        return;
    }
    using Style = AlertController::ActionStyle;
    const std::string& name = gs.userTeam.name;
    // The advance with no task attached. It captures only this, so the copy an alert keeps still
    // works after this method has returned.
    auto plain = [this] { advanceStageAndUnwind([](WriteTx&) {}); };
    // Shows an alert with three ways on: back to the tab where the work is done, hand the work
    // over and advance, or advance regardless. The helper captures locals by reference and so is
    // for use within this call only; the alert's actions get copies.
    auto ask = [&](std::string title, std::string message, std::string back, int tab,
                   std::string delegateTitle, std::function<void()> delegate) {
        auto alert = AlertController::make(std::move(title), std::move(message));
        alert->addAction(back, Style::Destructive, [this, tab] { switchToTeamTab(tab); });
        alert->addAction(delegateTitle, Style::Default, std::move(delegate));
        alert->addAction("Continue Anyway", Style::Cancel, plain);
        present(alert);
    };
    const Int stage = gs.curPreSeasonWeek;
    if (stage == 1) {
        // Staff who are retiring or whose contract has run out don't fill a role. When the count
        // falls two short of staffRoles, the alert speaks of 2 vacancies.
        const Int staff = store().count<StaffNew>(field(&StaffNew::team) == name &&
                                                  field(&StaffNew::retiring) == false &&
                                                  field(&StaffNew::length) > 0);
        if (staff >= staffRoles) return plain();
        ask("Additional Staff Recommended",
            "You have " + std::to_string(staffRoles - staff) + " vacancies in your backroom",
            "Return To Office", officeTabIndex, "Delegate To Board",
            [this] { advanceStageAndUnwind(delegateStaffToBoard); });
    } else if (stage == 2) {
        // Retiring players are left out, since they aren't bound for free agency. With nobody left
        // to release, no question is asked.
        const Int expired = store().count<PlayerNew>(field(&PlayerNew::team) == name &&
                                                     field(&PlayerNew::retiring) == false &&
                                                     field(&PlayerNew::length) == 0);
        if (expired == 0) return plain();
        ask("Releasing Players",
            "This will release " + std::to_string(expired) + " into Free Agency",
            "Return To Roster", rosterTabIndex, "Delegate To Staff",
            [this] { advanceStageAndUnwind(delegatePlayerReSigning); });
    } else if (freeAgencyStage(stage)) {
        // A single unanswered offer is enough to go on without a question.
        if (store().count<PlayerOffer>(field(&PlayerOffer::offerTeam) == name &&
                                       field(&PlayerOffer::responseFlag) == false) != 0)
            return plain();
        // Handing over here passes false, so the counter is raised by advanceStageAndUnwind's own
        // write. "Continue Anyway" still takes the plain advance.
        ask("No Offers Made",
            "You've not made any Free Agency offers. Are you sure you want to continue?",
            "Return To Roster", rosterTabIndex, "Delegate To Staff",
            [this] { advanceStageAndUnwind(delegateFreeAgency, false); });
    } else if (stage == 6) {
        // Once the pick index has reached draftComplete, endDraft closes the stage in place of the
        // plain advance, and the page is left the same way.
        if (gs.curDraftPickIndex >= draftComplete) {
            endDraft();
            performSegue("unwindToTabController", this);
            return;
        }
        // Unlike the other questions, this one offers no way to continue: an unfinished draft
        // holds the stage here.
        auto alert = AlertController::make("Draft Incomplete!",
                                           "Please finish the draft before continuing!");
        alert->addAction("Return To Draft", Style::Destructive,
                         [this] { switchToTeamTab(draftTabIndex); });
        present(alert);
    } else {
        plain();
    }
}

// Hands the stage's task over on request. It uses the same delegates as nextGameBut but doesn't
// count vacancies, expired contracts or offers first, so it asks even when nothing is left to do.
void MyTeamOverviewVC::psSimAct() {
    using Style = AlertController::ActionStyle;
    const Int stage = gameState().curPreSeasonWeek;
    std::string what;
    std::function<void()> leave;
    if (stage == 1) {
        what = "staff resigning";
        leave = [this] { advanceStageAndUnwind(delegateStaffToBoard); };
    } else if (stage == 2) {
        what = "player resigning";
        leave = [this] { advanceStageAndUnwind(delegatePlayerReSigning); };
    } else if (freeAgencyStage(stage)) {
        what = "Free Agency";
        leave = [this] { advanceStageAndUnwind(delegateFreeAgency, false); };
    } else {
        // No task belongs to the remaining stages, so the tap just changes tab and no alert is
        // shown.
        switchToTeamTab(nextGameTabIndex);
        return;
    }
    auto alert = AlertController::make("Are You Sure?", "This will hand " + what +
                                                            " responsibilities to your Assistant "
                                                            "and progress to next week.");
    // With no handler attached, cancelling leaves the stage as it is. The task and the advance run
    // only from the other choice.
    alert->addAction("Cancel", Style::Destructive);
    alert->addAction("Leave To Staff", Style::Default, std::move(leave));
    present(alert);
}

}  // namespace ostrel
