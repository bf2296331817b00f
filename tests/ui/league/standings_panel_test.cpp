// The standings and power-ranking panels: sections and rows in standings order with the
// tiebreaks the standings pass decided, the rankings of each kind, and a club opened from a row.
#include <gtest/gtest.h>

#include "league_tab_fixture.h"
#include "records/selection.h"
#include "season/standings.h"
#include "ui/clubcells/standings_cell_vc.h"
#include "ui/kit/segmented_control.h"
#include "ui/team/team_players_vc.h"

namespace ostrel::testing {
namespace {

// Prepares results or ranks in the store and checks the standings and power-ranking tables that
// the league tab shows for them. For the standings, addResult stores the games, updateStandings
// settles records and order, and only then is the tab opened. Their sections begin with two title
// rows, so the clubs start at row 2. The power rankings have no title rows, so row 0 is rank 1;
// their test plays no games and writes the ranks straight into the season records.
class StandingsPanel : public LeagueTabTest {
  protected:
    // Title rows and club rows share this cell type, so the division name in row 0 is read through
    // here as well.
    StandingsCellVC& cell(MyTeamStandingsVC& screen, int section, int row) {
        return dynamic_cast<StandingsCellVC&>(
            screen.cellForRow(screen.leagueTable(), {section, row}));
    }
    std::vector<std::string> clubsOf(MyTeamStandingsVC& screen, int section) {
        std::vector<std::string> out;
        // Skips the two title rows, so the 6 rows of a division give 4 names.
        for (int r = 2; r < screen.numberOfRows(screen.leagueTable(), section); ++r)
            out.push_back(cell(screen, section, r).divTeam->text);
        return out;
    }
};

TEST_F(StandingsPanel, TablesFollowTheStandingsPassWithItsTiebreaks) {
    // A East: HBR wins it; MRS and KPT are both 2-2 with +10, and MRS won their meeting; NH is
    // last.
    const std::string w = "HBR", p = "KPT", q = "MRS", r = "NH";
    addResult(p, w, 10, 13);
    addResult(q, w, 3, 6);
    addResult(p, q, 7, 14);
    addResult(p, r, 10, 0);
    addResult(q, r, 10, 0);
    // These two games make the pair level. KPT goes from 1-2 and a difference of 0 to 2-2 and +10,
    // MRS from 2-1 and +14 to 2-2 and +10, which leaves their own meeting to part them.
    addResult(p, code(1, 0), 20, 10);
    addResult(q, code(1, 1), 6, 10);
    updateStandings();
    MyTeamStandingsVC& screen = openLeagueTab(5);
    TableView& table = screen.leagueTable();

    ASSERT_EQ(screen.numberOfSections(table), 8);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(screen.numberOfRows(table, s), 6);
    EXPECT_EQ(cell(screen, 0, 0).divNameLabel->text, "A EAST");
    EXPECT_EQ(cell(screen, 7, 0).divNameLabel->text, "N WEST");
    EXPECT_EQ(clubsOf(screen, 0), (std::vector<std::string>{w, q, p, r}));
    // KPT is third, at row 4 after the two title rows. Its points for are 10 + 7 + 10 + 20 = 47.
    const StandingsCellVC& kpt = cell(screen, 0, 4);
    EXPECT_EQ(kpt.divWin->text, "2");
    EXPECT_EQ(kpt.divLoss->text, "2");
    EXPECT_EQ(kpt.divPCT->text, ".500");
    EXPECT_EQ(kpt.divPF->text, "47");
    EXPECT_TRUE(kpt.divTeam->font.bold);  // the user's club
    EXPECT_FALSE(cell(screen, 0, 3).divTeam->font.bold);
    EXPECT_EQ(cell(screen, 0, 2).backgroundColor->name(), "ThemeLightGreen");  // the first seed

    screen.leagueSeg().choose(1);
    ASSERT_EQ(screen.numberOfSections(table), 2);
    // Two title rows and 16 clubs; the league table further down has 2 + 32 = 34 rows.
    EXPECT_EQ(screen.numberOfRows(table, 1), 18);
    EXPECT_EQ(cell(screen, 1, 0).divNameLabel->text, "CONF N");
    // Clubs of other divisions may stand between the two, so only their order to each other is
    // checked. The list is kept in a local because both iterators must come from the same vector
    // to be compared.
    const auto conferenceA = clubsOf(screen, 0);
    EXPECT_LT(std::find(conferenceA.begin(), conferenceA.end(), q),
              std::find(conferenceA.begin(), conferenceA.end(), p));

    for (int segment : {2, 3}) {
        screen.leagueSeg().choose(segment);
        ASSERT_EQ(screen.numberOfSections(table), 1);
        EXPECT_EQ(screen.numberOfRows(table, 0), 34);
        EXPECT_EQ(cell(screen, 0, 0).divNameLabel->text, "LEAGUE");
        EXPECT_EQ(clubsOf(screen, 0).front(), w);
    }
}

TEST_F(StandingsPanel, AClubRowOpensItsPageAndTheTitleRowsLeadNowhere) {
    addResult("NH", "HBR", 3, 30);
    updateStandings();
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.didSelectRow(screen.leagueTable(), {0, 0});
    screen.didSelectRow(screen.leagueTable(), {0, 1});
    // Checked before the club row is tapped, since that tap puts another screen on top.
    EXPECT_EQ(top(screen), &screen);
    screen.didSelectRow(screen.leagueTable(), {0, 2});
    EXPECT_EQ(selection().selectedTeam.name, "HBR");
    EXPECT_TRUE(dynamic_cast<TeamPlayersVC*>(top(screen)));
}

TEST_F(StandingsPanel, PowerRankingsOfEachKindInRankOrder) {
    // Overall ranks follow the club order, offence runs against it, defence in steps of five.
    store().write([](WriteTx& tx) {
        Int i = 0;
        // Inside this loop `code` is the club's name and hides the fixture's code() helper.
        for (std::string_view code : teamNameList) {
            SeasonRecord* r =
                tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == std::string(code));
            tx.update(*r, [&](SeasonRecord& x) {
                x.ovrPower = i + 1;
                // Only HBR, first in the list, has moved overall, from 4 to 1; the other clubs
                // keep their rank.
                x.prevOvrPower = i == 0 ? 4 : i + 1;
                x.offPower = 32 - i;
                x.prevOffPower = 32 - i;
                // 5 and 32 share no factor, so the steps of five give each rank from 1 to 32
                // exactly once.
                x.defPower = (i * 5) % 32 + 1;
                x.prevDefPower = 1;
            });
            ++i;
        }
    });
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.powerAct();
    TableView& table = screen.leagueTable();
    ASSERT_EQ(screen.numberOfRows(table, 0), 32);
    StandingsCellVC& first = cell(screen, 0, 0);
    EXPECT_EQ(first.rankNum->text, "#1");
    EXPECT_EQ(first.tmName->text, "HBR");
    EXPECT_EQ(first.ratType->text, "OVR");
    EXPECT_EQ(first.ratNum->text, "99");
    // The places moved from 4 to 1, as a number without a sign; the fall from 1 to 2 in the
    // defence ranking below is shown the same way.
    EXPECT_EQ(first.rankChangeNum->text, "3");
    EXPECT_EQ(first.divName->text, "A East");
    EXPECT_EQ(cell(screen, 0, 1).backgroundColor->name(), "ThemeLightGreen");  // KPT, the user's

    screen.leagueSeg().choose(1);
    StandingsCellVC& offence = cell(screen, 0, 0);
    // The last club has i = 31, so its offence rank is 32 - 31 = 1.
    EXPECT_EQ(offence.tmName->text, std::string(teamNameList.back()));
    EXPECT_EQ(offence.ratType->text, "OFF");
    // An unchanged rank shows a dash, not 0.
    EXPECT_EQ(offence.rankChangeNum->text, "-");

    screen.leagueSeg().choose(2);
    EXPECT_EQ(cell(screen, 0, 0).ratType->text, "DEF");
    EXPECT_EQ(cell(screen, 0, 1).tmName->text, std::string(teamNameList[13]));  // 13 * 5 % 32 = 1
    EXPECT_EQ(cell(screen, 0, 1).rankChangeNum->text, "1");                     // fell from 1 to 2

    // The tap must follow the ranking on show: row 1 is club 13 of the list by defence, but KPT by
    // overall rank.
    screen.didSelectRow(table, {0, 1});
    EXPECT_EQ(selection().selectedTeam.name, std::string(teamNameList[13]));
    EXPECT_TRUE(dynamic_cast<TeamPlayersVC*>(top(screen)));
}

}  // namespace
}  // namespace ostrel::testing
