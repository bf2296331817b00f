// The statistics panels over a prepared season: the column titles, the rows and their order,
// a second tap on a column turning it round, what a segment change keeps, and the figures of
// the club and player rows in their exact forms.
#include <gtest/gtest.h>

#include "core/format.h"
#include "league_tab_fixture.h"
#include "records/selection.h"
#include "ui/kit/button.h"
#include "ui/kit/segmented_control.h"
#include "ui/league/stats_cell_vc.h"
#include "ui/player/player_vc.h"

namespace ostrel::testing {
namespace {

class StatsPanels : public LeagueTabTest {
  protected:
    // A player of `club` with his season line of this season.
    template <class F>
    static void addPlayer(const std::string& surname, const std::string& position,
                          const std::string& club, double points, F&& set) {
        PlayerNew p;
        p.forename = "Sam";
        p.surname = surname;
        p.basePosition = p.position = position;
        p.team = club;
        GameStat s;
        s.playerIden = p.iden;
        s.playerPos = position;
        s.season = 2026;
        s.team = club;
        s.fantasyPoints = points;
        set(s);
        store().write([&](WriteTx& tx) {
            tx.add(p);
            tx.add(s);
        });
    }
    static std::string titles(const MyTeamStandingsVC& screen) {
        std::string text = screen.teamPlayerName().text;
        for (int i = 0; i < 5; ++i) text += "|" + screen.statName(i).title;
        return text;
    }
    static StatsCellVC& row(MyTeamStandingsVC& screen, int at) {
        return dynamic_cast<StatsCellVC&>(screen.cellForRow(screen.leagueTable(), {0, at}));
    }
    // The name column of the first n rows.
    static std::string firstRows(MyTeamStandingsVC& screen, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += row(screen, i).statTeam->text + ";";
        return text;
    }
};

TEST_F(StatsPanels, ClubColumnsSortTurnRoundAndSurviveASegmentChange) {
    const std::string a = code(1, 0), b = code(2, 0);
    changeRow(userCode, [](SeasonRecord& r) {
        r.win = 3, r.loss = 2, r.totalYardsFor = 1234, r.pointsFor = 100;
    });
    changeRow(a, [](SeasonRecord& r) { r.win = 3, r.totalYardsFor = 900, r.pointsFor = 30; });
    changeRow(b, [](SeasonRecord& r) { r.totalYardsFor = 100, r.pointsFor = 60; });
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.teamStatAct();
    EXPECT_EQ(titles(screen), "TEAM|Yds|Pnts|TO|PenYds|Time");
    TableView& table = screen.leagueTable();
    ASSERT_EQ(screen.numberOfRows(table, 0), 32);
    // Yards per game, most first: 3000, 2468, then 1000 for a club without a game.
    EXPECT_EQ(firstRows(screen, 3), a + ";" + userCode + ";" + b + ";");
    EXPECT_EQ(row(screen, 1).stat[0]->text, "246.8");
    EXPECT_EQ(row(screen, 1).backgroundColor, Color::named("ThemeLightGreen"));
    EXPECT_TRUE(row(screen, 1).statTeam->font.bold);
    EXPECT_FALSE(row(screen, 0).statTeam->font.bold);

    // The selected column again: fewest first; another column keeps that direction.
    screen.outlet<Button>("stat0Name")->sendTap();
    EXPECT_EQ(row(screen, 31).statTeam->text, a);
    screen.outlet<Button>("stat1Name")->sendTap();  // points per game, fewest first
    EXPECT_EQ(row(screen, 29).statTeam->text, a);
    EXPECT_EQ(row(screen, 30).statTeam->text, userCode);
    EXPECT_EQ(row(screen, 31).statTeam->text, b);
    screen.outlet<Button>("stat1Name")->sendTap();  // most first
    EXPECT_EQ(firstRows(screen, 3), b + ";" + userCode + ";" + a + ";");

    // A new view renames the columns and keeps the clubs' order.
    screen.leagueSeg().choose(1);
    EXPECT_EQ(titles(screen), "TEAM|Yds/Gm|Yds/P|TD|Int|Sacks");
    EXPECT_EQ(firstRows(screen, 3), b + ";" + userCode + ";" + a + ";");
    screen.subTwoAct();
    screen.leagueSeg().choose(1);
    EXPECT_EQ(titles(screen), "TEAM|Yds/Gm|Yds/P|TD|Int|Sack");
}

TEST_F(StatsPanels, PlayerTablesListTheirPositionsAndReturnToTheDefaultOrder) {
    addPlayer("Able", "QB", userCode, 250.7, [](GameStat& s) {
        s.passYd = 3000, s.passTD = 25, s.rushTD = 3, s.passInt = 7, s.passAtt = 400,
        s.passComp = 260;
    });
    addPlayer("Baker", "WR", code(3, 1), 180, [](GameStat& s) { s.recYd = 1400; });
    addPlayer("Cole", "RB", "Free Agent", 120, [](GameStat& s) { s.rushYd = 1100; });
    addPlayer("Dunn", "P", code(3, 1), 300, [](GameStat&) {});
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.plyrStatAct();
    EXPECT_EQ(titles(screen), "PLAYER|FntPt|PaYD|RecYD|RuYD|TD");
    EXPECT_EQ(screen.numberOfRows(screen.leagueTable(), 0), 3);  // the punter is in no table
    EXPECT_EQ(firstRows(screen, 3),
              "S. Able (" + std::string(userCode) + ");S. Baker (" + code(3, 1) +
                  ");S. Cole (Free Agent);");
    EXPECT_EQ(row(screen, 0).stat[0]->text, "250");
    EXPECT_EQ(row(screen, 0).backgroundColor, Color::named("ThemeLightGreen"));

    screen.outlet<Button>("stat3Name")->sendTap();  // "RuYD", most first
    EXPECT_EQ(row(screen, 0).statTeam->text, "S. Cole (Free Agent)");
    // A new view shows its rows in the default order again, the column still selected: the
    // next tap on it turns it round.
    screen.leagueSeg().choose(1);
    EXPECT_EQ(titles(screen), "PLAYER|FntPt|PaYD|RuYD|TD/Int|RAT");
    EXPECT_EQ(screen.numberOfRows(screen.leagueTable(), 0), 1);
    EXPECT_EQ(row(screen, 0).stat[3]->text, "28/7");
    screen.leagueSeg().choose(0);
    EXPECT_EQ(row(screen, 0).statTeam->text, "S. Able (" + std::string(userCode) + ")");
    screen.outlet<Button>("stat3Name")->sendTap();  // "RuYD", fewest first
    EXPECT_EQ(firstRows(screen, 2), "S. Able (" + std::string(userCode) + ");S. Baker (" +
                                        code(3, 1) + ");");
    EXPECT_TRUE(screen.sortSelectedToggle);

    // A player row opens his card.
    screen.didSelectRow(screen.leagueTable(), {0, 0});
    EXPECT_TRUE(dynamic_cast<PlayerVC*>(top(screen)));
    EXPECT_EQ(selection().selectedPlayer.surname, "Able");
}

// The kickers' first column is blank: it gives its room to the name, over the rows and in the
// heading, and comes back in a view that fills it.
TEST_F(StatsPanels, TheKickersBlankColumnGivesItsRoomToTheName) {
    addPlayer("Featherstonehaugh", "K", code(3, 1), 90, [](GameStat& s) { s.fgComp = 3; });
    addPlayer("Able", "QB", userCode, 250, [](GameStat& s) { s.passYd = 3000; });
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.plyrStatAct();
    screen.subThreeAct();
    EXPECT_EQ(titles(screen), "PLAYER||FNTPT|FG%|PAT%|PTS");
    EXPECT_EQ(row(screen, 0).statTeam->text, "S. Featherstonehaugh (" + code(3, 1) + ")");
    EXPECT_TRUE(row(screen, 0).stat[0]->hidden);
    EXPECT_TRUE(screen.statName(0).hidden);
    EXPECT_FALSE(row(screen, 0).stat[1]->hidden);
    EXPECT_FALSE(screen.statName(1).hidden);
    screen.subOneAct();
    EXPECT_EQ(row(screen, 0).statTeam->text, "S. Able (" + std::string(userCode) + ")");
    EXPECT_FALSE(row(screen, 0).stat[0]->hidden);
    EXPECT_FALSE(screen.statName(0).hidden);
}

TEST(StatsRows, ClubFiguresInTheirForms) {
    SeasonRecord none;
    none.totalYardsFor = 12;
    EXPECT_EQ(teamStatTexts(none, 0, 0),
              (std::array<std::string, 5>{"12.0", "0.0", "0.0", "0.0", "00:00"}));
    EXPECT_EQ(teamStatTexts(none, 1, 0)[4], "60:00");
    SeasonRecord r;
    r.win = 3, r.loss = 1, r.tie = 1;
    r.totalYardsFor = 1234, r.pointsFor = 100, r.timeOfPoss = 3723 * 5 / 2;
    r.rushYardsAgainst = 97, r.rushPlaysDef = 20, r.rushTDDef = 4;
    r.fgMade = 2, r.fgAtt = 3, r.fgLong = 55, r.patMade = 0, r.patAtt = 0;
    EXPECT_EQ(teamStatTexts(r, 0, 0)[0], "246.8");
    EXPECT_EQ(teamStatTexts(r, 0, 0)[1], "20.0");
    SeasonRecord two;
    two.win = 2, two.timeOfPoss = 3723, two.pointsAgainst = 100;
    EXPECT_EQ(teamStatTexts(two, 0, 0)[4], "31:01");
    EXPECT_EQ(teamStatTexts(two, 1, 0)[4], "28:58");
    EXPECT_EQ(teamStatTexts(two, 1, 0)[1], "50.0");
    EXPECT_EQ(teamStatTexts(r, 1, 2), (std::array<std::string, 5>{"19.4", "4.8", "4", "0", "0"}));
    EXPECT_EQ(teamStatTexts(r, 2, 0),
              (std::array<std::string, 5>{"2", "66.6", "55", "0", "0.0"}));
    // A view past the side's last: special teams' returns.
    EXPECT_EQ(teamStatTexts(r, 7, 9)[4], "0");
}

TEST(StatsRows, PlayerFiguresInTheirForms) {
    GameStat qb;
    qb.fantasyPoints = 1234.9;
    qb.passYd = 4321, qb.passTD = 25, qb.rushTD = 3, qb.passInt = 7;
    EXPECT_EQ(leaderStatTexts(qb, 0, 1),
              (std::array<std::string, 5>{"1,234", "4,321", "0", "28/7", "0.0"}));
    qb.passAtt = 30, qb.passComp = 20, qb.passYd = 250, qb.passTD = 2, qb.passInt = 0;
    EXPECT_EQ(leaderStatTexts(qb, 0, 1)[4], shortestDecimal(qb.passerRating()));
    GameStat neg;
    neg.fantasyPoints = -2.5;
    EXPECT_EQ(leaderStatTexts(neg, 1, 0)[0], "-2");
    GameStat k;
    k.fgComp = 30, k.fgAtt = 45, k.patComp = 40, k.patAtt = 40;
    EXPECT_EQ(leaderStatTexts(k, 2, 0), (std::array<std::string, 5>{"", "0", "66%", "100%", "130"}));
    EXPECT_EQ(leaderStatTexts(GameStat{}, 2, 0)[2], "0%");
    GameStat d;
    d.defTackle = 40, d.defSack = 6, d.defTackleLoss = 9, d.defInt = 2, d.defFumbleForced = 1;
    EXPECT_EQ(leaderStatTexts(d, 1, 2)[3], "9");
    EXPECT_EQ(leaderStatTexts(d, 1, 0)[3], "2");
    EXPECT_EQ(leaderStatTexts(d, 1, 3)[3], "2");
    GameStat back;
    back.recComp = 1100, back.recTD = 5, back.rushTD = 2, back.fumbleLost = 3;
    EXPECT_EQ(leaderStatTexts(back, 0, 2)[1], "1,100");
    EXPECT_EQ(leaderStatTexts(back, 0, 3)[4], "7/3");
}

}  // namespace
}  // namespace ostrel::testing
