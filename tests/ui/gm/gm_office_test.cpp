// The GM's office: his career's totals, seasons and achievements as a prepared GM holds them,
// the holiday's steppers and week names, a refused start, and a holiday reached from the club
// overview that plays its weeks and ends on the between-phase screen.
#include <gtest/gtest.h>

#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"
#include "season/holiday.h"
#include "support/generated_league.h"
#include "tables/league_layout.h"
#include "ui/between/unwind_vc.h"
#include "ui/gm/gm_office_vc.h"
#include "ui/gm/gm_row_cell_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/matchday/my_team_overview_vc.h"
#include "ui/shell/club_tabs.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

class GMOffice : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        user = useFirstWeekLeagueAtAwayClub();
    }

    // The between-phase screen as a loaded save shows it, on to the club tab and its GM button.
    GMOfficeVC& openOffice() {
        page = std::make_shared<UnwindVC>();
        application().setRootViewController(page);
        mainRunLoop().runUntilIdle();
        page->continueAction();
        tabs = dynamic_cast<MyTeamTabBarVC*>(page->presentedViewController());
        EXPECT_TRUE(tabs);
        tabs->setSelectedIndex(overviewTab);
        return officeFromOverview();
    }

    GMOfficeVC& officeFromOverview() {
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        nav->viewControllers().front()->view().outlet<Button>("goToGMBut")->onTap();
        mainRunLoop().runUntilIdle();
        auto* office = dynamic_cast<GMOfficeVC*>(nav->topViewController());
        EXPECT_TRUE(office) << nav->topViewController()->screenName();
        return *office;
    }

    std::string text(GMOfficeVC& office, const char* name) {
        return office.outlet<Label>(name)->text;
    }

    std::string user;
    std::shared_ptr<UnwindVC> page;
    MyTeamTabBarVC* tabs = nullptr;
};

GenManSeason seasonOf(Int season, Int regW, Int regL, Int regT, Int postW, Int postL, Int rank,
                      const std::string& team) {
    GenManSeason s;
    s.season = season;
    s.team = team;
    s.regWin = regW;
    s.regLoss = regL;
    s.regTie = regT;
    s.playoffWin = postW;
    s.playoffLoss = postL;
    s.rank = rank;
    s.ring = rank == 1 ? 1 : 0;
    return s;
}

TEST_F(GMOffice, CareerTotalsSeasonsAndAchievementTicks) {
    // Three seasons from 2024, the current one (2026) under way.
    store().write([&](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) { d.initialSeasonGame = 2024; });
        GenMan* gm = tx.first<GenMan>();
        tx.update(*gm, [&](GenMan& g) {
            g.forename = "Ada";
            g.surname = "Moss";
            g.reputation = 1250;
            g.plyrsSigned = 7;
            g.tradesMade = 3;
            g.teamsManaged = 2;
            g.winGm = g.tmSznPerf = g.plyrMvp = true;
            g.winBowlOff = {"Smashmouth"};
            g.winBowlDef = {"4-3", "4-3 Man"};
            g.winBowlTm = {user};
        });
        tx.add(seasonOf(2024, 12, 5, 0, 2, 1, 1, "AAA"));
        tx.add(seasonOf(2025, 0, 0, 0, 0, 0, 20, user));
        tx.add(seasonOf(2026, 1, 0, 1, 0, 0, 0, user));
    });
    GMOfficeVC& office = openOffice();

    EXPECT_EQ(text(office, "gmName"), "Ada Moss");
    EXPECT_EQ(text(office, "gmTeam"), "GENERAL MANAGER - " + user);
    EXPECT_EQ(text(office, "gmRep"), "Reputation: " + reputationLabel(1250) + " (Score: 1,250)");
    EXPECT_EQ(text(office, "gmRings"), "x 1");
    const std::pair<const char*, const char*> figures[] = {
        {"gmRegWin", "13"},      {"gmRegLoss", "5"},
        {"gmRegTie", "1"},       {"gmRegPCT", "0.711"},
        {"gmPostWin", "2"},      {"gmPostLoss", "1"},
        {"gmPostPCT", "0.667"},  {"gmReached", "33%"},
        {"stat0", "7"},          {"stat1", "3"},
        {"stat2", "2"},          {"gmCarAch", "1 / 9"},
        {"tmSznAch", "1 / 6"},   {"plyrAch", "1 / 7"},
        {"schemeAch", "2 / 10"}, {"franchiseAch", "1 / 32"},
    };
    for (const auto& [name, value] : figures) EXPECT_EQ(text(office, name), value) << name;

    // The career by season: the header, no counts above it.
    auto* table = office.outlet<TableView>("sznLogTable");
    EXPECT_TRUE(table->hidden);
    office.outlet<SegmentedControl>("gmSeg")->choose(1);
    EXPECT_FALSE(table->hidden);
    EXPECT_FALSE(office.outlet<View>("sznLogHeader")->hidden);
    EXPECT_TRUE(office.outlet<View>("achieveHead")->hidden);
    ASSERT_EQ(table->numberOfRows(0), 3);
    auto row = [&](int section, int r) {
        return dynamic_cast<GMRowCellVC*>(table->cellForRow({section, r}));
    };
    ASSERT_TRUE(row(0, 0));
    EXPECT_EQ(row(0, 0)->divTeam->text, "2024 (AAA)");
    EXPECT_EQ(row(0, 0)->divWin->text, "14");
    EXPECT_EQ(row(0, 0)->divLoss->text, "6");
    EXPECT_EQ(row(0, 0)->divPCT->text, "0.700");
    EXPECT_EQ(row(0, 0)->rank->text, "#1");
    EXPECT_EQ(row(0, 1)->divPCT->text, "0.000");
    EXPECT_EQ(row(0, 2)->rank->text, "-");

    // The catalogue: ticks for the flags and list entries held, exact names only.
    office.outlet<SegmentedControl>("gmSeg")->choose(2);
    EXPECT_FALSE(office.outlet<View>("achieveHead")->hidden);
    EXPECT_TRUE(office.outlet<View>("sznLogHeader")->hidden);
    ASSERT_EQ(table->numberOfSections(), 5);
    const int rows[] = {9, 6, 7, 10, 32};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(table->numberOfRows(s), rows[s]);
    struct Tick {
        int section, row;
        const char* title;
        bool held;
    };
    int userRow = 0;
    while (teamNameList[static_cast<std::size_t>(userRow)] != user) ++userRow;
    const Tick ticks[] = {
        {0, 0, "Off The Mark", true},
        {0, 1, "Put A Ring On It", false},
        {1, 0, "Nobody Beats Us", true},
        {2, 5, "Most Valuable GM", true},
        {3, 0, "Smashmouth Champs", true},
        {3, 6, "3-4 Champs", false},
        {3, 7, "4-3 Champs", true},
        {4, userRow, nullptr, true},
        {4, userRow == 0 ? 1 : 0, nullptr, false},
    };
    for (const Tick& t : ticks) {
        table->scrollToRow(0);
        GMRowCellVC* cell = row(t.section, t.row);
        if (!cell) {
            // Beyond the rows in view: bring it in.
            int flat = t.row;
            for (int s = 0; s < t.section; ++s) flat += rows[s];
            table->scrollToRow(flat);
            cell = row(t.section, t.row);
        }
        ASSERT_TRUE(cell) << t.section << "/" << t.row;
        if (t.title) {
            EXPECT_EQ(cell->achTitle->text, t.title);
        }
        if (t.section == 3 && t.row == 6) {
            EXPECT_EQ(cell->achSub->text, "Win Bowl playing 3-4 defensive scheme");
        }
        EXPECT_EQ(cell->achImg->symbol,
                  t.held ? "checkmark.circle.fill" : "questionmark.circle.fill")
            << t.section << "/" << t.row;
    }

    // Back to the summary: the table goes, the counts stay.
    office.outlet<SegmentedControl>("gmSeg")->choose(0);
    EXPECT_TRUE(table->hidden);
    EXPECT_FALSE(office.outlet<View>("achieveHead")->hidden);
}

TEST_F(GMOffice, HolidayStepsAndWeekNames) {
    GameState& gs = gameState();
    GMOfficeVC& office = openOffice();
    // A tap moves one week; a hold pauses, then moves two a tick; never below one.
    for (int tick : {0, 1, 2, 3, 4, 5}) office.holidayUpF(tick);
    EXPECT_EQ(office.simWeekNum, 7);
    EXPECT_EQ(text(office, "holidaySubNumber"), "To Week 8");
    for (int tick = 0; tick < 10; ++tick) office.holidayDownF(tick);
    EXPECT_EQ(office.simWeekNum, 1);
    EXPECT_EQ(text(office, "holidayNumber"), "1");

    // In week 17 of 18: the last regular week, the playoff rounds, at most the final's week.
    gs.curWeek = 17;
    office.holidayDownF(0);
    EXPECT_EQ(text(office, "holidaySubNumber"), "To Week 18");
    office.holidayUpF(0);
    EXPECT_EQ(text(office, "holidaySubNumber"), "Wildcard");
    for (int tick = 0; tick < 8; ++tick) office.holidayUpF(tick);
    EXPECT_EQ(office.simWeekNum, 5);
    EXPECT_EQ(text(office, "holidaySubNumber"), "Champions Bowl");

    // No holiday from the final's week.
    gs.curWeek = gs.curSeasonLength + 4;
    GMOfficeVC& closed = officeFromOverview();
    EXPECT_EQ(closed.outlet<Button>("holidayButton")->title, "CANNOT HOLIDAY NOW");
    EXPECT_FALSE(closed.outlet<Button>("holidayButton")->userInteractionEnabled);
}

TEST_F(GMOffice, ARefusedStartShowsTheWeeksAlertAndPlaysNothing) {
    GMOfficeVC& office = openOffice();
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<StaffNew>(field(&StaffNew::team) == user),
                  [](StaffNew& s) { s.team = "Free Agent"; });
    });
    office.goOnHoliday();
    office.simWeeksAct();
    mainRunLoop().advance(2);
    EXPECT_EQ(gameState().curWeek, 1);
    ASSERT_TRUE(application().currentAlert());
    EXPECT_EQ(application().currentAlert()->alertTitle(), "Staff Vacancies");
    application().currentAlert()->tap("Go To Office");
    EXPECT_EQ(tabs->selectedIndex(), officeTab);
}

// A week refused in the middle of a run ends it where it stands: the screen comes back with its
// bars and the alert, the weeks played stay played with their between-phase work done.
TEST_F(GMOffice, AWeekRefusedMidRunEndsTheRunOnTheOffice) {
    GMOfficeVC& office = openOffice();
    office.goOnHoliday();
    for (int tick : {0, 1, 2, 3}) office.holidayUpF(tick);
    office.simWeeksAct();
    for (int tick = 0; tick < 4 && gameState().curWeek < 2; ++tick) mainRunLoop().advance(0.5);
    ASSERT_EQ(gameState().curWeek, 2);
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<StaffNew>(field(&StaffNew::team) == user),
                  [](StaffNew& s) { s.team = "Free Agent"; });
    });
    mainRunLoop().advance(0.5);
    ASSERT_TRUE(application().currentAlert());
    EXPECT_EQ(application().currentAlert()->alertTitle(), "Staff Vacancies");
    EXPECT_FALSE(office.simming());
    EXPECT_FALSE(tabs->tabBarHidden);
    EXPECT_EQ(text(office, "holidaySubNumber"), "To Week 3");
    EXPECT_EQ(gameState().curWeek, 2);
    EXPECT_FALSE(firstGameDetails()->weekProgress);
    mainRunLoop().advance(2);
    EXPECT_EQ(gameState().curWeek, 2);
    EXPECT_NE(page->presentedViewController(), nullptr);
}

TEST_F(GMOffice, AHolidayPlaysItsWeeksAndEndsOnTheBetweenPhaseScreen) {
    GMOfficeVC& office = openOffice();
    office.goOnHoliday();
    EXPECT_FALSE(office.outlet<View>("holidayView")->hidden);
    for (int tick : {0, 1, 2, 3}) office.holidayUpF(tick);
    ASSERT_EQ(office.simWeekNum, 3);
    office.simWeeksAct();
    office.simWeeksAct();  // a second press starts nothing more
    mainRunLoop().advance(0.5);
    EXPECT_TRUE(tabs->tabBarHidden);
    EXPECT_EQ(text(office, "holidayNumber"), "Simming...");
    // The button's title gives way to the spinner, which turns inside the button.
    const auto* spinner = office.outlet<ActivityIndicator>("activityIndicator");
    EXPECT_TRUE(office.outlet<Button>("simWeeks")->title.empty());
    EXPECT_FALSE(spinner->hidden);
    EXPECT_EQ(spinner->superview(), office.outlet<Button>("simWeeks"));
    office.holidayCancelAct();
    EXPECT_FALSE(office.outlet<View>("holidayView")->hidden);
    // Three weeks, then the tick that goes back.
    for (int tick = 0; tick < 4 && page->presentedViewController(); ++tick)
        mainRunLoop().advance(0.5);
    mainRunLoop().runUntilIdle();
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(gameState().curWeek, 4);
    EXPECT_EQ(firstGameDetails()->week, 4);
    // The page's pass did the last week's work.
    EXPECT_FALSE(firstGameDetails()->weekProgress);
}

}  // namespace
}  // namespace ostrel::testing
