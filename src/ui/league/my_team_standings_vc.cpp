/*
 * Builds the league screen's views and keeps them in step with the chosen panel, sub-panel and
 * segment. A tap on a tab stores the choice in navSelected or navSelectedSub and runs
 * showSelectedPanel, which goes back to the first segment, refits the headers and rebuilds the
 * rows. A change of segment goes through leagueSegAct, which keeps the panel and its layout. The
 * table draws from row lists held as members, so these are refreshed before reloadData. loadView
 * has to run first, because the other methods use the view pointers it stores.
 */
#include "ui/league/my_team_standings_vc.h"

#include <algorithm>

#include "league/stat_columns.h"
#include "records/game_state.h"
#include "ui/clubcells/game_week_cell_vc.h"
#include "ui/clubcells/record_cell_vc.h"
#include "ui/clubcells/standings_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/league/stats_cell_vc.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// What each panel shows around its table: the sub-panel strip with its titles, the statistics
// header, the gap between the headers and the table and the room above the segments.
struct PanelLook {
    bool subPanels;
    // Null pointers in the panels without a strip. showSelectedPanel reads them only when
    // subPanels is true, since a string cannot be made from a null pointer.
    std::array<const char*, 3> subTitles;
    bool statsHeader;
    // Becomes the height of the header band: 45 holds the 35-high statistics header with 10 to
    // spare, while 10 leaves just a gap.
    double headGap;
    // With a strip this is 40, the strip's height of 30 plus 10, so the segments clear it; without
    // one it is 10.
    double segTop;
};
constexpr std::array<const char*, 3> kStatTitles{"OFFENSE", "DEFENSE", "SPECIAL"};
// Indexed by panel(), so the order of the entries must follow the panel numbers.
constexpr PanelLook kPanelLooks[] = {
    {false, {}, false, 10, 10},                                   // standings
    {false, {}, false, 10, 10},                                   // power rankings
    {true, kStatTitles, true, 45, 40},                            // team statistics
    {true, kStatTitles, true, 45, 40},                            // player statistics
    {true, {"HALL OF FAME", "STATS", "RESULTS"}, false, 10, 40},  // records
};
// Checks that there is one entry for each number panel() can return, 0 to 4. It cannot notice
// entries in the wrong order.
static_assert(std::size(kPanelLooks) == 5);

// The segments of each panel and sub-panel (a sub-panel of 2 or more counts as 2).
const std::vector<std::string>& segmentTitles(int panel, int sub) {
    static const std::vector<std::string> kSegments[5][3] = {
        {{"Division", "Conference", "League", "Playoffs"}, {}, {}},
        {{"Overall", "Offense", "Defense"}, {}, {}},
        {{"Total", "Pass", "Rush"},
         {"Total", "Pass", "Rush"},
         {"Field Goal", "Kicking", "Returns"}},
        {{"ALL", "QB", "RB", "WR", "TE"},
         {"ALL", "DT", "DE", "OLB", "MLB", "CB", "S"},
         {"Kicking", "Returns"}},
        {{"Players", "Coaches"}, {"All"}, {"Bowl Winners", "Unique Scores"}},
    };
    // The first two panels have no sub-panels and ignore sub, which may still hold a choice made
    // elsewhere: standingsAct does not reset it. With sub left at 1, the standings still get their
    // four titles and not the empty list beside them.
    return panel < 2 ? kSegments[panel][0] : kSegments[panel][std::min(sub, 2)];
}

// The standings' last segment that shows a table of its own; any later one is the bracket.
constexpr int leagueSegment = 2;
// The index of "Playoffs" among the standings titles; it has to move if those titles are
// reordered.
constexpr int playoffsSegment = 3;

}  // namespace

// Views are added to their parents first and the finished tree is handed over at the end. The
// members keep plain pointers into that tree, so they hold only as long as the root view does.
void MyTeamStandingsVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");

    const std::vector<PanelTab> tabs = addPanelTabs(*root, "leagueTabs",
                                                    {{"standings", "STANDINGS"},
                                                     {"power", "POWER"},
                                                     {"teamStat", "TEAMS"},
                                                     {"plyrStat", "PLAYERS"},
                                                     {"records", "RECORDS"}});
    // The position in panelTabs_ is the panel number: colorPanelTabs marks the tab whose index
    // equals panel(). The tabs above must therefore stay in the order of the panels.
    std::copy(tabs.begin(), tabs.end(), panelTabs_.begin());
    for (const PanelTab& tab : panelTabs_) tab.button->font = Font::bundledBold(12);
    panelTabs_[0].button->onTap = [this] { standingsAct(); };
    panelTabs_[1].button->onTap = [this] { powerAct(); };
    panelTabs_[2].button->onTap = [this] { teamStatAct(); };
    panelTabs_[3].button->onTap = [this] { plyrStatAct(); };
    panelTabs_[4].button->onTap = [this] { recordsAct(); };

    // The sub-panel strip and the segments share one area: the segments sit below the strip
    // while it is shown.
    auto* segArea = root->add<View>("segArea");
    segArea->layout().axis = Axis::Overlay;
    navSecondaryView_ = segArea->add<View>("navSecondaryView");
    navSecondaryView_->layout().height = 30;
    const std::vector<PanelTab> subs =
        addPanelTabs(*navSecondaryView_, "navSecondaryViewBg",
                     {{"subOne", ""}, {"subTwo", ""}, {"subThree", ""}});
    std::copy(subs.begin(), subs.end(), subTabs_.begin());
    for (const PanelTab& tab : subTabs_) {
        tab.button->font = Font::bundledBold(12);
        tab.button->layout().height = 27;
    }
    subTabs_[0].button->onTap = [this] { subOneAct(); };
    subTabs_[1].button->onTap = [this] { subTwoAct(); };
    subTabs_[2].button->onTap = [this] { subThreeAct(); };
    leagueSeg_ = segArea->add<SegmentedControl>("leagueSeg");
    leagueSeg_->layout().height = 30;
    leagueSeg_->layout().margin = Insets{0, 10, 0, 10};
    // Only a starting value; showSelectedPanel sets this constraint and the header gap below from
    // the panel's look.
    leagueSegTop_ = leagueSeg_->addConstraint("leagueSegTop", "top", 10);
    leagueSeg_->onValueChanged = [this] { leagueSegAct(); };

    // The headers over the table, in a band as tall as the gap the panel leaves.
    auto* headArea = root->add<View>("headArea");
    headArea->layout().axis = Axis::Overlay;
    // Cuts the headers off at the band's edge. Without it the 35-high statistics header would run
    // over the table whenever the band is only 10 high.
    headArea->layer().masksToBounds = true;
    leagueTableHeadGap_ = headArea->addConstraint("leagueTableHeadGap", "height", 10);
    standingHeader_ = headArea->add<View>("standingHeader");
    standingHeader_->layout().height = 10;
    statsHeader_ = headArea->add<View>("statsHeader");
    statsHeader_->layout().axis = Axis::Horizontal;
    statsHeader_->layout().align = "center";
    statsHeader_->layout().height = 35;
    statsHeader_->layout().padding = Insets::symmetric(0, statRowMargin);
    statsHeader_->backgroundColor = Color::named("ThemeVeryLightGray");
    teamPlayerName_ = statsHeader_->add<Label>("teamPlayerName");
    teamPlayerName_->font = Font::system(11, true);
    teamPlayerName_->layout().grow = 1;
    // Each button captures its own column number by value, since the handler runs long after the
    // loop has ended. The same number indexes statNames_ and is what statSort stores in
    // sortSelected.
    for (int i = 0; i < 5; ++i) {
        Button* b = statsHeader_->add<Button>("stat" + std::to_string(i) + "Name");
        b->font = Font::system(11, true);
        b->titleColor = Color::named("CustomDarkGray");
        b->layout().width = statColumnWidth;
        b->onTap = [this, i] { statSort(i); };
        statNames_[static_cast<std::size_t>(i)] = b;
    }

    // The table, with the bracket and the final-score grid laid over it when they are wanted.
    auto* tableArea = root->add<View>("tableArea");
    tableArea->layout().axis = Axis::Overlay;
    tableArea->layout().grow = 1;
    leagueTable_ = tableArea->add<TableView>("leagueTable");
    // cellForRow dequeues by these identifiers, so a name changed here must be changed there too.
    leagueTable_->registerCell(
        "StandingsDivTitle", [] { return std::make_unique<StandingsCellVC>("StandingsDivTitle"); });
    leagueTable_->registerCell("StandingsTitle",
                               [] { return std::make_unique<StandingsCellVC>("StandingsTitle"); });
    leagueTable_->registerCell("StandingsCell",
                               [] { return std::make_unique<StandingsCellVC>("StandingsCell"); });
    leagueTable_->registerCell("PowerCell",
                               [] { return std::make_unique<StandingsCellVC>("PowerCell"); });
    leagueTable_->registerCell("HOFCell", [] { return std::make_unique<RecordCellVC>("HOFCell"); });
    leagueTable_->registerCell("ChampsCell",
                               [] { return std::make_unique<RecordCellVC>("ChampsCell"); });
    bracket_ = addPlayoffBracket(*tableArea);
    // Looked up by name, which works only after addPlayoffBracket has put the bracket into
    // tableArea.
    playoffsView_ = tableArea->find("playoffsView");
    leagueTable_->registerCell("StatsCell", [] { return std::make_unique<StatsCellVC>(); });
    leagueTable_->registerCell("RecordCell",
                               [] { return std::make_unique<RecordCellVC>("RecordCell"); });
    buildScoreGrid(*tableArea);

    navButton_ = navigationItem().addLeftButton("navButton");
    navButton_->onTap = [this] { navButtonAct(); };
    setView(std::move(root));
}

// Sets up the lists before the table gets its data source, so the first reload already has rows to
// ask for.
void MyTeamStandingsVC::viewDidLoad() {
    applyDarkModeSetting();
    const GameState& gs = gameState();
    const Query<SeasonRecord> thisSeason = field(&SeasonRecord::season) == gs.curSeason;
    divTeams = Results<SeasonRecord>(thisSeason, {by(&SeasonRecord::seasonScore, false)});
    // A list of its own for the team statistics to sort, which leaves divTeams in standings order.
    divTeamsSorted = divTeams.rows();
    hofPlyrs = Results<PlayerNew>(field(&PlayerNew::hofInductYear) > 0,
                                  {by(&PlayerNew::hofPoints, false)});
    hofStf =
        Results<StaffNew>(field(&StaffNew::hofInductYear) > 0, {by(&StaffNew::hofPoints, false)});
    // Only finished finals count, latest season first, so a final still to be played does not
    // appear among the winners.
    teamBowls = Results<GameNew>(
        field(&GameNew::playoffConf) == "Bowl" && field(&GameNew::complete) == true,
        {by(&GameNew::season, false)});
    ovrPowRank = Results<SeasonRecord>(thisSeason, {by(&SeasonRecord::ovrPower)});
    offPowRank = Results<SeasonRecord>(thisSeason, {by(&SeasonRecord::offPower)});
    defPowRank = Results<SeasonRecord>(thisSeason, {by(&SeasonRecord::defPower)});
    buildLeagueRecords();
    fillPlayoffBracket(bracket_);

    leagueTable_->dataSource = this;
    leagueTable_->delegate = this;
    // Has to come before the bracket choice below, because it selects segment 0 and hides the
    // bracket.
    showSelectedPanel();
    // In the playoffs the tab opens on the bracket.
    const bool playoffs = gs.curWeek >= gs.curSeasonLength + 1;
    // The playoffs begin in the week after the season's last: with a curSeasonLength of 18, week
    // 18 still opens on the divisions and week 19 on the bracket.
    leagueSeg_->setSelectedIndex(playoffs ? playoffsSegment : 0);
    playoffsView_->hidden = !playoffs;
    leagueTable_->reloadData();
}

void MyTeamStandingsVC::viewWillAppear() {
    applyDarkModeSetting();
    // A failed build of the records is tried again each time the screen comes up; one that
    // succeeded is not repeated here.
    if (recordsFailed()) buildLeagueRecords();
    tintSegments(*leagueSeg_, uiColor(gameState().userTeam.primaryColor()));
}

// Draws the lists again as they stand. It does not rebuild the statistics rows, which change only
// with a panel, sub-panel, segment or sort choice.
void MyTeamStandingsVC::viewDidAppear() {
    leagueTable_->reloadData();
}

// Keeps any value of navSelected usable as an index into the five-entry tables: -1 becomes 0 and 7
// becomes 4.
int MyTeamStandingsVC::panel() const {
    return std::clamp(navSelected, 0, 4);
}

int MyTeamStandingsVC::segment() const {
    return leagueSeg_->selectedIndex();
}

void MyTeamStandingsVC::standingsAct() {
    navSelected = standings;
    showSelectedPanel();
}

void MyTeamStandingsVC::powerAct() {
    navSelected = power;
    navSelectedSub = 0;
    showSelectedPanel();
}

void MyTeamStandingsVC::teamStatAct() {
    navSelected = teamStats;
    navSelectedSub = 0;
    // Only the direction goes back to its start; the column in sortSelected carries over to the
    // new panel.
    sortSelectedToggle = false;
    showSelectedPanel();
}

void MyTeamStandingsVC::plyrStatAct() {
    navSelected = playerStats;
    navSelectedSub = 0;
    sortSelectedToggle = false;
    showSelectedPanel();
}

void MyTeamStandingsVC::recordsAct() {
    navSelected = records;
    navSelectedSub = 0;
    showSelectedPanel();
}

void MyTeamStandingsVC::subOneAct() {
    navSelectedSub = 0;
    sortSelectedToggle = false;
    showSelectedPanel();
}

void MyTeamStandingsVC::subTwoAct() {
    navSelectedSub = 1;
    sortSelectedToggle = false;
    showSelectedPanel();
}

void MyTeamStandingsVC::subThreeAct() {
    navSelectedSub = 2;
    sortSelectedToggle = false;
    showSelectedPanel();
}

// A second tap on the same column turns the order round, while another column takes over the
// direction in force. From column 1 with the toggle false, tapping 2 sorts by 2 with false, and
// tapping 2 again sorts with true.
void MyTeamStandingsVC::statSort(int column) {
    if (sortSelected == column) sortSelectedToggle = !sortSelectedToggle;
    sortSelected = column;
    sortStatTable();
}

void MyTeamStandingsVC::scoriDetailClose() {
    scoriDetailView_->hidden = true;
}

// Brings the whole screen in line with navSelected and navSelectedSub. The first segment is
// selected before any rows are built, because the statistics views are looked up by segment() and
// an index left from a longer strip could have no match: DEFENSE has seven segments for players,
// SPECIAL two.
void MyTeamStandingsVC::showSelectedPanel() {
    scoriDetailView_->hidden = true;
    const PanelLook& look = kPanelLooks[panel()];
    playoffsView_->hidden = true;
    scorigamiView_->hidden = true;
    navSecondaryView_->hidden = !look.subPanels;
    if (look.subPanels)
        for (std::size_t i = 0; i < subTabs_.size(); ++i)
            subTabs_[i].button->title = look.subTitles[i];
    standingHeader_->hidden = true;
    statsHeader_->hidden = !look.statsHeader;
    leagueTableHeadGap_->setConstant(look.headGap);
    leagueSegTop_->setConstant(look.segTop);

    leagueSeg_->setTitles(segmentTitles(panel(), navSelectedSub));
    leagueSeg_->setSelectedIndex(0);

    colorPanelTabs();
    // The player table reads the season's lines again at each panel or sub-panel choice.
    if (panel() == playerStats) seasonStatArray = seasonStatLines(gameState().curSeason);
    // Has to come before the sort, since for players it fills filteredSeasonStatArray afresh and
    // would undo any order given earlier.
    buildStatTable();
    sortStatTable();
    updateNavButton();
    leagueTable_->reloadData();
}

void MyTeamStandingsVC::leagueSegAct() {
    if (panel() == standings) {
        standingHeader_->hidden = false;
        statsHeader_->hidden = true;
        // Segments 0 to 2 show the table and segment 3 uncovers the bracket lying over it.
        playoffsView_->hidden = segment() <= leagueSegment;
    } else {
        standingHeader_->hidden = true;
        statsHeader_->hidden = false;
    }
    // The grid belongs to one place alone, the second segment of the third records sub-panel
    // ("Unique Scores").
    scorigamiView_->hidden = !(panel() == records && navSelectedSub >= 2 && segment() == 1);
    updateNavButton();
    buildStatTable();
    leagueTable_->reloadData();
}

void MyTeamStandingsVC::colorPanelTabs() {
    const Color highlight = effectiveStyle() == InterfaceStyle::Light
                                ? uiColor(gameState().userTeam.primaryColor())
                                : Color::white();
    const Color idleBar = Color::named("CustomThemeLightGray");
    for (std::size_t i = 0; i < panelTabs_.size(); ++i)
        panelTabs_[i].mark(static_cast<int>(i) == panel(), highlight, idleBar);
    // Limits the mark to the three strip tabs, in line with segmentTitles, which treats a
    // sub-panel above 2 as 2.
    const std::size_t sub = static_cast<std::size_t>(std::clamp(navSelectedSub, 0, 2));
    for (std::size_t i = 0; i < subTabs_.size(); ++i)
        subTabs_[i].mark(i == sub, highlight, idleBar);
}

// Besides naming the button, this chooses the Hall of Fame players again, so it must run whenever
// userHOF changes. Outside the first records sub-panel it only clears the title and leaves
// hofPlyrs alone.
void MyTeamStandingsVC::updateNavButton() {
    if (panel() != records || navSelectedSub != 0) {
        navButton_->title.clear();
        return;
    }
    // The button names the choice it switches to.
    Query<PlayerNew> inducted = field(&PlayerNew::hofInductYear) > 0;
    // With userHOF set, the list holds only players marked hofUser and the button offers "All
    // Teams"; otherwise it lists every inductee and offers the user's team. The coaches in hofStf
    // are not filtered.
    if (userHOF) {
        navButton_->title = "All Teams";
        inducted = inducted && field(&PlayerNew::hofUser) == true;
    } else {
        navButton_->title = gameState().userTeam.name + " Only";
    }
    hofPlyrs = Results<PlayerNew>(inducted, {by(&PlayerNew::hofPoints, false)});
    leagueTable_->reloadData();
}

void MyTeamStandingsVC::navButtonAct() {
    userHOF = !userHOF;
    updateNavButton();
}

// The style is applied first because colorPanelTabs picks its highlight from effectiveStyle(). The
// tabs must already exist, so this can run only after loadView.
void MyTeamStandingsVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    colorPanelTabs();
}

// Sets the header titles and, for players, picks the rows of the current view out of
// seasonStatArray. On panels without statistics the titles stay empty, which blanks the name label
// and hides all five column buttons.
void MyTeamStandingsVC::buildStatTable() {
    std::array<std::string_view, 6> titles{};
    if (panel() == teamStats) {
        titles = teamStatView(navSelectedSub, segment()).titles;
    } else if (panel() == playerStats) {
        const PlayerStatView& view = playerStatView(navSelectedSub, segment());
        titles = view.titles;
        filteredSeasonStatArray = playerStatRows(view, seasonStatArray);
    }
    teamPlayerName_->text = std::string(titles[0]);
    // A column without a title is left out, as its rows leave it out.
    for (std::size_t i = 0; i < statNames_.size(); ++i) {
        // titles[0] belongs to the name label, so button i takes titles[i + 1]. If only titles 0
        // to 3 are filled, buttons 0 to 2 show and 3 and 4 are hidden.
        statNames_[i]->title = std::string(titles[i + 1]);
        statNames_[i]->hidden = titles[i + 1].empty();
    }
}

void MyTeamStandingsVC::sortStatTable() {
    // The standings stay in their live order, best season score first.
    if (panel() == teamStats) {
        // Starts again from the standings order, so the result does not build on the previous
        // sort.
        divTeamsSorted = divTeams.rows();
        sortTeamStatRows(divTeamsSorted, teamStatView(navSelectedSub, segment()), sortSelected,
                         sortSelectedToggle);
    } else if (panel() == playerStats) {
        // Sorts the rows buildStatTable picked, in place. The view must be the one they were built
        // for, so both methods look it up by the same sub-panel and segment.
        sortPlayerStatRows(filteredSeasonStatArray, playerStatView(navSelectedSub, segment()),
                           sortSelected, sortSelectedToggle);
    }
    leagueTable_->reloadData();
}

}  // namespace ostrel
