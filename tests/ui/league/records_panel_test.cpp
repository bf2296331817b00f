// The records panel: the Hall of Fame of players by position (all clubs, or those who played for
// the user's club) and of coaches, the champions of every season, and where their rows lead.
#include <gtest/gtest.h>

#include "league_tab_fixture.h"
#include "records/selection.h"
#include "ui/clubcells/record_cell_vc.h"
#include "ui/kit/segmented_control.h"
#include "ui/office/staff_vc.h"
#include "ui/player/player_vc.h"
#include "ui/team/team_players_vc.h"

namespace ostrel::testing {
namespace {

// Fills the store with Hall of Fame members and finals, opens the league tab over them and checks
// the records panel through the table's own calls. recordsAct opens the panel on the Hall, with
// players in segment 0 and coaches in segment 1, and subThreeAct turns to the champions. The store
// is written before openLeagueTab, so the test that goes from an empty list to a filled one opens
// a second screen. Taps are judged by selection() and by the screen on top of the navigation
// stack.
class RecordsPanel : public LeagueTabTest {
  protected:
    // Stores a retired player with an induction year, which is what puts him in the Hall. The
    // points decide his place within his position, and `user` is the flag the filter for the
    // user's club goes by.
    static PlayerNew inducted(const std::string& surname, const std::string& position,
                              double points, bool user) {
        PlayerNew p;
        p.forename = "Lee";
        p.surname = surname;
        p.basePosition = p.position = position;
        p.team = "Retired";
        p.hofInductYear = 2025;
        p.hofPoints = points;
        p.hofUser = user;
        p.draftSeason = 2012;
        p.draftNum = -1;
        store().write([&](WriteTx& tx) { tx.add(p); });
        return p;
    }
    // A final of `season` between two clubs; unplayed when `complete` is false.
    static void addFinal(Int season, const std::string& away, const std::string& home, Int a, Int h,
                         bool complete = true) {
        store().write([&](WriteTx& tx) {
            GameNew g;
            g.season = season;
            // The final falls in the fourth week after the `length` weeks of the regular season.
            g.week = length + 4;
            g.playoffConf = "Bowl";
            g.teamAway = away;
            g.teamHome = home;
            g.aPoints = a;
            g.hPoints = h;
            g.complete = complete;
            tx.add(g);
        });
    }
    // The cast is to a reference, so a row built from another cell type throws and fails the test
    // instead of giving a null cell.
    RecordCellVC& cell(MyTeamStandingsVC& screen, int section, int row) {
        return dynamic_cast<RecordCellVC&>(screen.cellForRow(screen.leagueTable(), {section, row}));
    }
};

TEST_F(RecordsPanel, TheHallOfFameIsEmptyUntilTheFirstInduction) {
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.recordsAct();
    TableView& table = screen.leagueTable();
    for (int segment : {0, 1}) {
        screen.leagueSeg().choose(segment);
        ASSERT_EQ(screen.numberOfSections(table), 1);
        EXPECT_EQ(screen.titleForHeader(table, 0), "No HOF Inductees Yet");
        EXPECT_EQ(screen.numberOfRows(table, 0), 0);
        // There is no row 0 to tap here, so the tap has to be ignored rather than looked up in an
        // empty list.
        screen.didSelectRow(table, {0, 0});
        EXPECT_EQ(top(screen), &screen);
    }
}

TEST_F(RecordsPanel, PlayersByPositionBestFirstAndTheUserClubsAlone) {
    // The lower score goes in first, 1600 before 2100, so the expected order cannot come from the
    // order of storing.
    inducted("Quill", "QB", 1600, false);
    inducted("Vance", "QB", 2100, true);
    inducted("Kerr", "K", 950, true);
    // His 5000 points would put him above both other quarterbacks, so the counts and names below
    // show that the induction year is looked at. The helper inducts everyone, hence the update
    // that sets his year back to 0.
    inducted("Active", "QB", 5000, false);
    store().write([](WriteTx& tx) {  // still playing: not in the Hall
        tx.update(*tx.first<PlayerNew>(field(&PlayerNew::surname) == "Active"),
                  [](PlayerNew& p) { p.hofInductYear = 0; });
    });
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.recordsAct();
    TableView& table = screen.leagueTable();
    // Once anyone is inducted, all 15 positions get a section, even those without a member:
    // section 1 stays empty while Kerr, the kicker, is in section 13.
    ASSERT_EQ(screen.numberOfSections(table), 15);
    EXPECT_EQ(screen.titleForHeader(table, 0), "QB");
    EXPECT_EQ(screen.titleForHeader(table, 14), "P");
    EXPECT_EQ(screen.numberOfRows(table, 0), 2);
    EXPECT_EQ(screen.numberOfRows(table, 1), 0);
    EXPECT_EQ(screen.numberOfRows(table, 13), 1);
    EXPECT_EQ(cell(screen, 0, 0).playerName->text, "L. Vance");
    EXPECT_EQ(cell(screen, 0, 1).playerName->text, "L. Quill");

    screen.didSelectRow(table, {0, 1});
    EXPECT_EQ(selection().selectedPlayer.surname, "Quill");
    EXPECT_TRUE(dynamic_cast<PlayerVC*>(top(screen)));
    // Takes the player's card off the stack, so the league tab is on top again for the steps
    // below.
    screen.navigationController()->pop();

    // The user's club alone.
    screen.navButtonAct();
    EXPECT_EQ(screen.navigationItem().leftButtons().front()->title, "All Teams");
    // Quill was inducted with the user flag off, so of the two quarterbacks only Vance is left.
    EXPECT_EQ(screen.numberOfRows(table, 0), 1);
    EXPECT_EQ(cell(screen, 0, 0).playerName->text, "L. Vance");
    // Leaving the Hall and coming back keeps the choice.
    screen.powerAct();
    screen.recordsAct();
    EXPECT_EQ(screen.numberOfRows(table, 0), 1);
}

TEST_F(RecordsPanel, CoachesOfTheHallOpenTheirProfile) {
    store().write([](WriteTx& tx) {
        // The 300 points of Next are stored before the 800 of Best, so the list has to be sorted
        // to show Best first.
        for (double points : {300.0, 800.0}) {
            StaffNew s;
            s.forename = "Pat";
            s.surname = points > 500 ? "Best" : "Next";
            s.role = "Head Coach";
            s.team = "Retired";
            s.hofInductYear = 2024;
            s.hofPoints = points;
            tx.add(s);
        }
    });
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.recordsAct();
    screen.leagueSeg().choose(1);
    TableView& table = screen.leagueTable();
    EXPECT_EQ(screen.titleForHeader(table, 0), "Coach");
    ASSERT_EQ(screen.numberOfRows(table, 0), 2);
    EXPECT_EQ(cell(screen, 0, 0).playerName->text, "Pat Best");
    // The second row is tapped, so a tap that merely took the first coach would be caught.
    screen.didSelectRow(table, {0, 1});
    EXPECT_EQ(selection().selectedStaff.surname, "Next");
    EXPECT_TRUE(dynamic_cast<StaffVC*>(top(screen)));
}

TEST_F(RecordsPanel, ChampionsOfEverySeasonLatestFirst) {
    MyTeamStandingsVC& empty = openLeagueTab(5);
    empty.recordsAct();
    empty.subThreeAct();
    EXPECT_EQ(empty.titleForHeader(empty.leagueTable(), 0), "No Bowl Winners Yet");
    EXPECT_EQ(empty.numberOfRows(empty.leagueTable(), 0), 0);

    // The seasons go in out of order, and the winner is once the away club (HBR, 31 to 17) and
    // once the home club (ASP, 20 to 10), so neither the order nor the side can come out right by
    // chance.
    addFinal(2024, "HBR", "SRR", 31, 17);
    addFinal(2025, "KPT", "ASP", 10, 20);
    addFinal(2023, "NH", "PAC", 14, 14);        // level: no club won it
    addFinal(2026, "MRS", "ELK", 0, 0, false);  // still to be played
    MyTeamStandingsVC& screen = openLeagueTab(length + 4);
    screen.recordsAct();
    screen.subThreeAct();
    TableView& table = screen.leagueTable();
    // The section has a heading only while the list is empty; with champions to show it has none.
    EXPECT_EQ(screen.titleForHeader(table, 0), std::nullopt);
    // Four finals less the unplayed one of 2026. The level final of 2023 keeps its row although it
    // has no winner.
    ASSERT_EQ(screen.numberOfRows(table, 0), 3);
    EXPECT_EQ(cell(screen, 0, 0).yrChamps->text, "2025 Champions");
    EXPECT_EQ(cell(screen, 0, 0).tmName->text, "ASP");
    EXPECT_EQ(cell(screen, 0, 2).yrChamps->text, "2023 Champions");
    // The rows stay under the grid of final scores.
    screen.leagueSeg().choose(1);
    EXPECT_EQ(screen.numberOfRows(table, 0), 3);
    screen.leagueSeg().choose(0);

    // A tied final has no winner to open: the tap is ignored.
    screen.didSelectRow(table, {0, 2});
    EXPECT_EQ(top(screen), &screen);
    // Row 1 is the 2024 final, so the club opened is its winner, HBR, which played away.
    screen.didSelectRow(table, {0, 1});
    EXPECT_EQ(selection().selectedTeam.name, "HBR");
    EXPECT_TRUE(dynamic_cast<TeamPlayersVC*>(top(screen)));
}

}  // namespace
}  // namespace ostrel::testing
