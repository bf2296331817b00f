// The office's tables and where their rows lead: staff by role with vacancies, the roster
// report, the injuries, the college prospects with their filter and shortlist swipe, and the
// staff toggle; the tab layout's panels and titles; the ways in from the inbox.
#include <gtest/gtest.h>

#include "office_fixture.h"
#include "records/selection.h"
#include "ui/draft/college_pool_vc.h"
#include "ui/draft/draft_player_new_vc.h"
#include "ui/news/news_vc.h"
#include "ui/office/all_staff_list_vc.h"
#include "ui/office/release_staff_vc.h"
#include "ui/player/player_vc.h"

namespace ostrel::testing {
namespace {

using OfficeHub = OfficeTest;

TEST_F(OfficeHub, StaffRowsShowEachRoleOnceAndLeadToTheProfileOrTheList) {
    const StaffNew scout = addStaff(userCode, "Head Scout");
    addStaff(userCode, "Off Scout");
    // A second holder of a role shows nowhere: each role has one row.
    addStaff(userCode, "Head Scout", [](StaffNew& s) { s.surname = "Second"; });
    MyTeamOfficeVC& vc = openOffice(2);
    TableView& staff = table(vc, "officeStaffTable");
    ASSERT_EQ(staff.numberOfSections(), 3);
    EXPECT_EQ(vc.titleForHeader(staff, 2), "Def Scout");
    for (int s = 0; s < 3; ++s) EXPECT_EQ(staff.numberOfRows(s), 1);
    EXPECT_EQ(reuseId(staff, {0, 0}), "staffCell");
    EXPECT_EQ(reuseId(staff, {2, 0}), "vacantCell");

    staff.tapRow({0, 0});
    auto* profile = top<StaffVC>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(selection().selectedStaff.iden, scout.iden);
    profile->navigationController()->pop();

    // The vacancy opens the list on its role.
    staff.tapRow({2, 0});
    auto* list = top<AllStaffListVC>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->chosenStaffRole, "Def Scout");
    EXPECT_EQ(list->navSelected, 1);
    auto* seg = list->outlet<SegmentedControl>("staffRoleSeg");
    EXPECT_EQ(seg->count(), 3);
    EXPECT_EQ(seg->selectedIndex(), 2);
    EXPECT_TRUE(vc.reqRole.empty());
    list->physioAct();
    EXPECT_EQ(list->chosenStaffRole, "Head Physio");
}

TEST_F(OfficeHub, TheStaffToggleByTabAndSubTab) {
    MyTeamOfficeVC& vc = openOffice();
    auto* toggle = vc.outlet<Button>("staffToggleBut");
    // Nothing on the overview and the board.
    vc.staffToggleAct();
    vc.boardAct();
    vc.staffToggleAct();
    EXPECT_NE(top<MyTeamOfficeVC>(), nullptr);

    // Each staff tab's toggle opens the list on its group's first role, whatever row was
    // tapped before on another tab.
    addStaff(userCode, "Def Co-ord");
    vc.coachAct();
    table(vc, "officeStaffTable").tapRow({2, 0});
    top<StaffVC>()->navigationController()->pop();
    vc.physioAct();
    EXPECT_EQ(toggle->title, "ALL PHYSIOS");
    vc.staffToggleAct();
    ASSERT_NE(top<AllStaffListVC>(), nullptr);
    EXPECT_EQ(top<AllStaffListVC>()->chosenStaffRole, "Head Physio");
    top<AllStaffListVC>()->navigationController()->pop();

    // Physio sub tabs keep the toggle's title and do nothing.
    vc.subTwoAct();
    EXPECT_EQ(toggle->title, "ALL PHYSIOS");
    vc.staffToggleAct();
    EXPECT_NE(top<MyTeamOfficeVC>(), nullptr);

    vc.scoutAct();
    vc.subThreeAct();
    EXPECT_EQ(toggle->title, "ALL COLLEGE PROSPECTS");
    vc.staffToggleAct();
    ASSERT_NE(top<CollegePoolVC>(), nullptr);
    top<CollegePoolVC>()->navigationController()->pop();

    vc.coachAct();
    vc.subTwoAct();
    EXPECT_EQ(toggle->title, "GO TO ROSTER");
    vc.staffToggleAct();
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(OfficeHub, PanelsAndTitlesFollowTheTabs) {
    MyTeamOfficeVC& vc = openOffice();
    struct Case {
        int tab, sub;
        std::vector<const char*> shown;
        const char* subTwo;
    };
    const std::vector<const char*> all{"overviewSummaryView",
                                       "coachSummaryView",
                                       "scoutSummaryView",
                                       "physioSummaryView",
                                       "boardroomSummaryView",
                                       "navSecondaryView",
                                       "overviewView",
                                       "coachView",
                                       "scoutView",
                                       "physioView",
                                       "boardView",
                                       "officeStaffTable"};
    const Case cases[] = {
        {0, 0, {"overviewSummaryView", "overviewView"}, ""},
        {1, 0, {"coachSummaryView", "navSecondaryView", "officeStaffTable"}, "ROSTER REPORT"},
        {1, 1, {"coachSummaryView", "navSecondaryView", "officeStaffTable"}, "ROSTER REPORT"},
        {1, 2, {"coachSummaryView", "navSecondaryView", "coachView"}, "ROSTER REPORT"},
        {2, 1, {"scoutSummaryView", "navSecondaryView", "scoutView"}, "COLLEGE PROSPECTS"},
        {3, 2, {"physioSummaryView", "navSecondaryView", "physioView"}, "NEW INJURIES"},
        {4, 0, {"overviewSummaryView", "boardroomSummaryView", "boardView"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + " sub " + std::to_string(c.sub));
        vc.navSelected = c.tab;
        vc.navSelectedSub = c.sub;
        vc.updateOfficeTabs();
        for (const char* name : all) {
            const bool shown =
                std::find(c.shown.begin(), c.shown.end(), std::string_view(name)) != c.shown.end();
            EXPECT_EQ(hidden(vc, name), !shown) << name;
        }
        if (*c.subTwo) {
            EXPECT_EQ(vc.outlet<Button>("subTwoBut")->title, c.subTwo);
        }
    }
    // The chosen tab in the club's colour in the light style, white otherwise.
    vc.overrideUserInterfaceStyle = InterfaceStyle::Light;
    vc.boardAct();
    EXPECT_EQ(vc.outlet<Button>("boardBut")->titleColor,
              uiColor(gameState().userTeam.primaryColor()));
    EXPECT_EQ(colourName(vc.outlet<Button>("overviewBut")->titleColor), "NavDarkGray");
    vc.overrideUserInterfaceStyle = InterfaceStyle::Dark;
    vc.applyDarkModeSetting();
    EXPECT_EQ(vc.outlet<Button>("boardBut")->titleColor, Color::white());
}

TEST_F(OfficeHub, RosterReportAndInjuries) {
    const PlayerNew hurt = addPlayer(userCode, [](PlayerNew& p) { p.injuryFlag = true; });
    MyTeamOfficeVC& vc = openOffice(1);
    vc.subTwoAct();
    TableView& report = table(vc, "officeStaffTable");
    EXPECT_EQ(report.numberOfSections(), 1);
    EXPECT_EQ(report.numberOfRows(0), 15);
    EXPECT_EQ(vc.titleForHeader(report, 0), std::nullopt);
    report.tapRow({0, 3});
    EXPECT_NE(top<MyTeamOfficeVC>(), nullptr);

    // No injury in the week just played: one "healthy" row, which leads nowhere.
    vc.physioAct();
    vc.subTwoAct();
    TableView& injuries = table(vc, "physioTable");
    ASSERT_EQ(injuries.numberOfRows(0), 1);
    EXPECT_EQ(reuseId(injuries, {0, 0}), "healthy");
    injuries.tapRow({0, 0});
    EXPECT_NE(top<MyTeamOfficeVC>(), nullptr);

    // Last week's injuries, longest first, lead to the player.
    store().write([&](WriteTx& tx) {
        for (Int length : {2, 6}) {
            Injury i;
            i.playerIden = hurt.iden, i.teamIden = userCode, i.season = season, i.week = 4;
            i.length = length;
            tx.add(i);
        }
    });
    vc.subTwoAct();
    ASSERT_EQ(injuries.numberOfRows(0), 2);
    EXPECT_EQ((*vc.newInjPlyr)[0].length, 6);
    injuries.tapRow({0, 1});
    ASSERT_NE(top<PlayerVC>(), nullptr);
    EXPECT_EQ(selection().selectedPlayer.iden, hurt.iden);
    top<PlayerVC>()->navigationController()->pop();

    vc.subThreeAct();
    ASSERT_EQ(injuries.numberOfRows(0), 1);
    EXPECT_EQ(reuseId(injuries, {0, 0}), "allInj");
}

TEST_F(OfficeHub, CollegeProspectsFilterShortlistAndBrowse) {
    const auto prospect = [&](const char* position, Int score) {
        return addPlayer("College", [&](PlayerNew& p) {
            p.position = p.basePosition = position;
            p.draftSeason = season + 1;
            p.draftCollegeIntake = season - 2;
            p.userDraftScore = score;
        });
    };
    const PlayerNew qb = prospect("QB", 90);
    const PlayerNew guard = prospect("OG", 80);
    const PlayerNew tackle = prospect("OT", 70);
    prospect("K", 60);
    // This season's class is drafted already once the season is under way.
    addPlayer("College", [](PlayerNew& p) { p.draftSeason = season; });
    MyTeamOfficeVC& vc = openOffice(2);
    vc.subTwoAct();
    TableView& list = table(vc, "scoutTable");
    EXPECT_EQ(list.numberOfRows(0), 4);

    vc.outlet<SegmentedControl>("scoutSegPos")->choose(5);  // OL
    ASSERT_EQ(list.numberOfRows(0), 2);
    EXPECT_EQ((*vc.collegePlayerList)[0].iden, guard.iden);

    // The swipe offers the gold star, then, once he is shortlisted, the slashed one.
    ASSERT_EQ(list.leadingSwipeActions({0, 0}).size(), 1u);
    EXPECT_EQ(list.leadingSwipeActions({0, 0})[0].symbol, "star.fill");
    EXPECT_TRUE(list.runSwipeAction({0, 0}, "star.fill"));
    EXPECT_TRUE(storedPlayer(guard).shortlist);
    EXPECT_EQ(list.leadingSwipeActions({0, 0})[0].symbol, "star.slash");
    EXPECT_TRUE(list.runSwipeAction({0, 0}, "star.slash"));
    EXPECT_FALSE(storedPlayer(guard).shortlist);

    // A prospect opens his card with the narrowed list to browse.
    list.tapRow({0, 1});
    ASSERT_NE(top<DraftPlayerNewVC>(), nullptr);
    EXPECT_EQ(selection().selectedPlayer.iden, tackle.iden);
    EXPECT_EQ(prospectBrowseIdens, (std::vector<std::string>{guard.iden, tackle.iden}));
    top<DraftPlayerNewVC>()->navigationController()->pop();

    vc.outlet<SegmentedControl>("scoutSegPos")->choose(0);
    EXPECT_EQ((*vc.collegePlayerList)[0].iden, qb.iden);
    EXPECT_EQ(list.numberOfRows(0), 4);
    // The scouting summary: a head row and four intakes; no swipe there.
    vc.subThreeAct();
    EXPECT_EQ(list.numberOfRows(0), 5);
    EXPECT_EQ(reuseId(list, {0, 0}), "cohortCellHead");
    EXPECT_EQ(reuseId(list, {0, 4}), "cohortCell");
    EXPECT_TRUE(list.leadingSwipeActions({0, 1}).empty());

    // Before the season this year's class is still in the pool.
    gameState().curWeek = 0;
    MyTeamOfficeVC& preSeason = openOffice(2);
    preSeason.subTwoAct();
    EXPECT_EQ(table(preSeason, "scoutTable").numberOfRows(0), 5);
}

TEST_F(OfficeHub, TheInboxOpensTheOfficeOnItsPanelAndTheReleasedStaff) {
    tabs = showClubTabs();
    tabs->setSelectedIndex(4);
    auto* news = top<NewsVC>();
    ASSERT_NE(news, nullptr);
    news->prepareSegRef = "Expectations";
    news->performSegue("goToOffice", news);
    auto* office = top<MyTeamOfficeVC>();
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->navSelected, 4);
    EXPECT_FALSE(office->outlet<View>("boardView")->hidden);
    office->navigationController()->pop();

    news->performSegue("blackMonday", news);
    EXPECT_NE(top<ReleaseStaffVC>(), nullptr);
}

}  // namespace
}  // namespace ostrel::testing
