// The office's frame: loading the club's lists, the header and history, the tabs and sub tabs
// with their colours and titles, the staff toggle, the college filter and the owner's goal
// panel's buttons.
#include "ui/office/my_team_office_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "season/owner_expectation.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/college_texts.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// The sub-tab titles (two and three) and the staff toggle's title on each sub tab of a staff
// tab; an empty toggle title leaves the toggle as it was.
struct StaffTabTexts {
    // The first sub tab is titled STAFF on every staff tab, so only the other two are kept here.
    const char* subTwo;
    const char* subThree;
    // Indexed by sub tab, 0 to 2.
    std::array<const char*, 3> toggle;
};
// Held in tab order from tab 1, so tab 2 reads entry 1; callers must rule out the other tabs
// before subtracting.
constexpr StaffTabTexts staffTabTexts[] = {
    {"ROSTER REPORT", "SCHEME", {"ALL COACHES", "GO TO ROSTER", "TO DO"}},
    {"COLLEGE PROSPECTS",
     "COLLEGE COHORTS",
     {"ALL SCOUTS", "ALL COLLEGE PROSPECTS", "ALL COLLEGE PROSPECTS"}},
    {"NEW INJURIES", "INJURY REPORT", {"ALL PHYSIOS", "", ""}},
};

// Guards each use of the tab as an index into the staff texts.
bool isStaffTab(int tab) {
    return tab >= 1 && tab <= 3;
}

}  // namespace

// Adds up all seasons of the club in one pass. Games of the season in play count towards the
// record, while the playoff share rests on finished seasons only.
ClubHistory clubHistory(const std::string& teamIden) {
    Int wins = 0, losses = 0, ties = 0, finished = 0, playoffs = 0;
    ClubHistory out;
    for (const SeasonRecord& r :
         store().fetch<SeasonRecord>(field(&SeasonRecord::teamIden) == teamIden)) {
        // Postseason wins and losses are included; ties come from the regular figure alone.
        wins += r.win + r.postWin;
        losses += r.loss + r.postLoss;
        ties += r.tie;
        if (r.rank == 1) ++out.titles;
        // A season's final rank is set when it ends: the season in play is not yet finished.
        if (r.rank < 1) continue;
        // Both counters sit behind the rank test, so a playoff place in the running season cannot
        // lift the share above its finished seasons.
        ++finished;
        if (r.playoffStatus >= 1) ++playoffs;
    }
    out.record =
        std::to_string(wins) + " - " + std::to_string(losses) + " - " + std::to_string(ties);
    // Multiplying before dividing keeps the integer result useful: 2 playoff seasons of 3 give 200
    // / 3 = 66%, where 2 / 3 first would give 0. Without a finished season a dash avoids a
    // division by zero.
    out.playoffShare = finished == 0 ? "-" : std::to_string(playoffs * 100 / finished) + "%";
    return out;
}

// Builds the lists before anything is reloaded or refreshed, because the table methods and the
// refresh read them without checking that they exist.
void MyTeamOfficeVC::viewDidLoad() {
    applyDarkModeSetting();
    const GameState& gs = gameState();
    const std::string& club = gs.userTeam.name;
    tmStaff = Results<StaffNew>(field(&StaffNew::team) == club);
    // An injury carries the club's name as its team.
    newInjPlyr = Results<Injury>(field(&Injury::season) == gs.curSeason &&
                                     field(&Injury::week) == gs.curWeek - 1 &&
                                     field(&Injury::teamIden) == club,
                                 {by(&Injury::length, false)});
    allInjPlyr =
        Results<PlayerNew>(field(&PlayerNew::team) == club && field(&PlayerNew::injuryFlag) == true,
                           {by(&PlayerNew::curRatingOVR, false)});
    tmSznRec = Results<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                     field(&SeasonRecord::season) == gs.curSeason);
    // Before the season starts this year's draft class is still in the pool.
    const Query<PlayerNew> pool = gs.curWeek != 0
                                      ? field(&PlayerNew::draftSeason) > gs.curSeason
                                      : field(&PlayerNew::draftSeason) >= gs.curSeason &&
                                            field(&PlayerNew::draftCollegeIntake) < gs.curSeason;
    // The whole pool is kept beside the shown list so that each filter can start from it. For
    // season 2030, week 0 takes draft seasons from 2030 on with an intake before 2030; from week 1
    // on it takes draft seasons from 2031, whatever the intake.
    baseCollegePlayerList = Results<PlayerNew>(pool, {by(&PlayerNew::userDraftScore, false)});
    collegePlayerList = baseCollegePlayerList;

    goalsView_->hidden = true;
    auto* change = outlet<Button>("changeGoalBut");
    // Weeks 0 and 1 allow a change of goal, week 2 no longer does. The button is set only when the
    // view loads.
    const bool preSeason = gs.curWeek <= 1;
    change->enabled = preSeason;
    change->title = preSeason ? "ADJUST GOAL" : "ADJUST GOAL (ONLY AVAILABLE PRE-SEASON)";
    change->backgroundColor = Color::named(preSeason ? "ThemeGreen" : "CustomThemeLightGray");

    // The tables get their source before the reload below, which would otherwise have nothing to
    // ask for rows.
    for (TableView* table : {officeStaffTable_, physioTable_, scoutTable_}) {
        table->dataSource = this;
        table->delegate = this;
    }
    updateOfficeTabs();
    reloadTables();
    refreshOfficeDisplay();
    fillHeader();
    outlet<View>("navSecondaryViewBg")->backgroundColor = Color::named("ThemeVeryLightGray");
    styleSegments(*outlet<SegmentedControl>("staffDisplaySeg"));
    styleSegments(*outlet<SegmentedControl>("scoutSegPos"));
}

void MyTeamOfficeVC::viewWillAppear() {
    applyDarkModeSetting();
    NavigationBarAppearance look;
    look.backgroundColor = uiColor(gameState().userTeam.primaryColor());
    look.titleColor = Color::white();
    look.tintColor = Color::white();
    navigationItem().standardAppearance = look;
}

// Runs at each appearance, not just the first, so the figures and the staff rows are worked out
// again after a visit to another screen.
void MyTeamOfficeVC::viewDidAppear() {
    refreshOfficeDisplay();
    officeStaffTable_->reloadData();
}

void MyTeamOfficeVC::fillHeader() {
    const TeamNew& club = gameState().userTeam;
    outlet<ImageView>("logoImage")->tintColor = uiColor(club.primaryColor());
    outlet<Label>("logoName")->text = club.name;
    // May find nothing, in which case the record label is left empty rather than showing zeros.
    const auto now =
        store().first<SeasonRecord>(field(&SeasonRecord::season) == gameState().curSeason &&
                                    field(&SeasonRecord::teamIden) == club.iden);
    outlet<Label>("tmRecord")->text = now ? now->recordText() : "";
    const ClubHistory history = clubHistory(club.iden);
    // The same history goes to two sets of labels, one of them in the header, so both are filled
    // from a single calculation.
    for (const char* name : {"tmHistRecord", "histRecord"})
        outlet<Label>(name)->text = history.record;
    for (const char* name : {"tmHistPlayoff", "histPlayoffPct"})
        outlet<Label>(name)->text = history.playoffShare;
    outlet<Label>("tmHistBowl")->text = "x " + std::to_string(history.titles);
    outlet<Label>("histRings")->text = std::to_string(history.titles);
}

void MyTeamOfficeVC::styleSegments(SegmentedControl& seg) {
    tintSegments(seg, uiColor(gameState().userTeam.primaryColor()));
}

// Any style other than light is treated as dark by the callers.
bool MyTeamOfficeVC::lightStyle() const {
    return effectiveStyle() == InterfaceStyle::Light;
}

Color MyTeamOfficeVC::highlightColor() const {
    return lightStyle() ? uiColor(gameState().userTeam.primaryColor()) : Color::white();
}

// The base call comes first because the tab colours depend on the style in force; they are fixed
// values, so a change of style shows only after they are painted again.
void MyTeamOfficeVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    updateOfficeTabs();
}

// Always starts the new tab on its first sub tab, since the meaning of a sub tab number differs
// from tab to tab. Both numbers are set before the redraw, which reads them.
void MyTeamOfficeVC::selectTab(int tab) {
    navSelected = tab;
    navSelectedSub = 0;
    updateOfficeTabs();
    reloadTables();
    refreshOfficeDisplay();
}

void MyTeamOfficeVC::selectSubTab(int sub) {
    navSelectedSub = sub;
    updateOfficeTabs();
    reloadTables();
    refreshOfficeDisplay();
}

// All three are reloaded, hidden or not, because their row counts depend on the tab and sub tab
// numbers.
void MyTeamOfficeVC::reloadTables() {
    officeStaffTable_->reloadData();
    physioTable_->reloadData();
    scoutTable_->reloadData();
}

// Derives the visibility of every panel from the two numbers alone, so it can be called at any
// time and in any state without regard to what was shown before.
void MyTeamOfficeVC::updateOfficeTabs() {
    // The style can be applied before the view is loaded, when there are no outlets to change yet.
    if (!isViewLoaded()) return;
    const Color highlight = highlightColor();
    const Color idleBar = Color::named("CustomThemeLightGray");
    // Any other tab than 0 to 3 shows as the boardroom, any other sub tab than 0 and 1 as the
    // third.
    const int tab = navSelected >= 0 && navSelected <= 3 ? navSelected : 4;
    const int sub = navSelectedSub == 0 || navSelectedSub == 1 ? navSelectedSub : 2;
    for (int i = 0; i < 5; ++i)
        tabs_[static_cast<std::size_t>(i)].mark(i == tab, highlight, idleBar);

    // The overview summary also stays up on the boardroom tab, together with the boardroom's own.
    outlet<View>("overviewSummaryView")->hidden = tab != 0 && tab != 4;
    outlet<View>("coachSummaryView")->hidden = tab != 1;
    outlet<View>("scoutSummaryView")->hidden = tab != 2;
    outlet<View>("physioSummaryView")->hidden = tab != 3;
    outlet<View>("boardroomSummaryView")->hidden = tab != 4;
    outlet<View>("navSecondaryView")->hidden = !isStaffTab(tab);
    outlet<View>("overviewView")->hidden = tab != 0;
    // The coaches' second sub tab, the roster report, is drawn in the staff table, so their panel
    // waits for the third. Scouts and physios use their panel for both.
    outlet<View>("coachView")->hidden = !(tab == 1 && sub == 2);
    outlet<View>("scoutView")->hidden = !(tab == 2 && sub != 0);
    outlet<View>("physioView")->hidden = !(tab == 3 && sub != 0);
    outlet<View>("boardView")->hidden = tab != 4;
    // The staff table lies under the panels: it shows where no panel covers it.
    officeStaffTable_->hidden = !(isStaffTab(tab) && (sub == 0 || (tab == 1 && sub == 1)));
    // Leaves before the lookup below, where tab 0 would read in front of the array and tab 4 past
    // its end.
    if (!isStaffTab(tab)) return;

    const StaffTabTexts& texts = staffTabTexts[tab - 1];
    subTabs_[0].button->title = "STAFF";
    subTabs_[1].button->title = texts.subTwo;
    subTabs_[2].button->title = texts.subThree;
    for (int i = 0; i < 3; ++i)
        subTabs_[static_cast<std::size_t>(i)].mark(i == sub, highlight, idleBar);
    // An empty string has the terminating zero as its first character, so the test fails and the
    // title stays.
    if (const char* toggle = texts.toggle[static_cast<std::size_t>(sub)]; *toggle)
        outlet<Button>("staffToggleBut")->title = toggle;
}

// The action depends on the sub tab: the staff list on the first, the main tab bar's entry 1 on
// the roster report, the college players on the scouts' other two. The remaining cases do nothing.
void MyTeamOfficeVC::staffToggleAct() {
    if (!isStaffTab(navSelected)) return;
    if (navSelectedSub == 0) {
        // The toggle is titled after its own group: a role left from a tapped staff row does
        // not carry over to it.
        reqRole.clear();
        return performSegue("freeStaffSegue", this);
    }
    if (navSelected == 1 && navSelectedSub == 1) {
        if (TabBarController* tabs = tabBarController()) tabs->setSelectedIndex(1);
        return;
    }
    if (navSelected == 2) performSegue("goToCollegePlyrs", this);
}

void MyTeamOfficeVC::scoutSegPosAct() {
    // The segment's position is the index into selPosMap, so the control and the map must keep the
    // same order.
    const int segment = outlet<SegmentedControl>("scoutSegPos")->selectedIndex();
    OSTREL_CHECK(segment >= 0 && segment < static_cast<int>(selPosMap.size()),
                 "no position group at segment " + std::to_string(segment));
    const std::string key = selPosMap[static_cast<std::size_t>(segment)];
    // Starts from the full pool each time; filtering the shown list would leave nothing when going
    // from one position group to another.
    collegePlayerList = baseCollegePlayerList;
    if (key != "ALL")
        collegePlayerList =
            baseCollegePlayerList->filter(field(&PlayerNew::position).in(positionGroupCodes(key)));
    scoutTable_->reloadData();
}

// Opens a closed panel and closes an open one, which lets goalSet use it for closing.
void MyTeamOfficeVC::changeGoalAct() {
    goalsView_->hidden = !goalsView_->hidden;
}

// The owner's minimum is passed along as the limit for stepping down. The step changes eRank only;
// nothing is stored until goalSet.
void MyTeamOfficeVC::goalsDown() {
    eRank = lessAmbitiousGoal(eRank, minRank);
    refreshGoalPanel();
}

void MyTeamOfficeVC::goalsUp() {
    eRank = moreAmbitiousGoal(eRank);
    refreshGoalPanel();
}

// The goal is stored before the refresh, because the refresh reads eRank back from the record and
// would otherwise restore the old one. Without a season record nothing is stored, but the panel
// still closes.
void MyTeamOfficeVC::goalSet() {
    if (tmSznRec && !tmSznRec->empty())
        setOwnerGoal(gameState().userTeam.name, gameState().curSeason, eRank);
    changeGoalAct();
    refreshOfficeDisplay();
}

}  // namespace ostrel
