// The statistics tables' columns over a prepared season: which rows a view keeps, the key and
// first direction of the columns, per-game and ratio keys in whole tenths, reversal, and ties
// that keep the order the rows had.
#include "league/stat_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::testing {
namespace {

enum Side { offence = 0, defence = 1, special = 2 };

// Four clubs in standings order. A and B tie on several keys, C has played 3 games, D none.
std::vector<SeasonRecord> preparedClubs() {
    std::vector<SeasonRecord> clubs(4);
    const char* names[] = {"AAA", "BBB", "CCC", "DDD"};
    for (std::size_t i = 0; i < clubs.size(); ++i) clubs[i].teamName = names[i];
    SeasonRecord &a = clubs[0], &b = clubs[1], &c = clubs[2], &d = clubs[3];
    a.win = 10, a.loss = 7;
    b.win = 8, b.loss = 8, b.tie = 1;
    c.win = 1, c.loss = 2;
    // Passing yards per game: 4,251 and 4,250 in 17 games both give 2500.
    a.passYardsFor = 4251, b.passYardsFor = 4250, c.passYardsFor = 300;
    // Field goals: 17 of 20 gives 8, 27 of 30 and 19 of 20 both 9, none 0.
    a.fgMade = 17, a.fgAtt = 20, b.fgMade = 27, b.fgAtt = 30, c.fgMade = 19, c.fgAtt = 20;
    // Yards allowed per game: 2941, 2352, 3333 and, without a game, 10 x 0.
    a.totalYardsAgainst = 5000, b.totalYardsAgainst = 4000, c.totalYardsAgainst = 1000;
    // Own possession per game; the defence's "Time" sorts by it too, most first.
    a.timeOfPoss = 17 * 1700, b.timeOfPoss = 17 * 1900, c.timeOfPoss = 3 * 1800;
    // Rushing yards allowed per game: the defence's rush view sorts most first.
    a.rushYardsAgainst = 1700, b.rushYardsAgainst = 2040, c.rushYardsAgainst = 600;
    // Turnovers per game, fewest first on offence.
    a.turnoverOff = 34, b.turnoverOff = 17, c.turnoverOff = 6;
    // Kicking: return touchdowns allowed, fewest first.
    a.returnTDKick = 1, b.returnTDKick = 0, c.returnTDKick = 2, d.returnTDKick = 0;
    // Punt average: a club that has not punted has 0.
    a.puntMade = 80, a.puntYardsKick = 3600, b.puntMade = 70, b.puntYardsKick = 3220,
    c.puntMade = 10, c.puntYardsKick = 480;
    return clubs;
}

std::string order(const std::vector<SeasonRecord>& rows) {
    std::string text;
    for (const SeasonRecord& r : rows) text += r.teamName.substr(0, 1);
    return text;
}

TEST(TeamStatColumns, KeysDirectionsAndTiesOverAPreparedSeason) {
    struct Case {
        int side, segment, column;
        std::string title, first, reversed;
    };
    const Case cases[] = {
        // Equal per-game keys keep the standings order in both directions.
        {offence, 1, 0, "Yds/Gm", "ABCD", "DCAB"},
        {offence, 0, 2, "TO", "DBAC", "ACBD"},
        {defence, 0, 0, "Yds", "DBAC", "CABD"},
        {defence, 0, 4, "Time", "BCAD", "DACB"},
        {defence, 2, 0, "Yds/Gm", "CBAD", "DABC"},
        {special, 0, 1, "FG%", "BCAD", "DABC"},
        {special, 1, 1, "P Avg", "CBAD", "DABC"},
        {special, 1, 4, "TD", "BDAC", "CABD"},
    };
    for (const Case& c : cases) {
        const TeamStatView& view = teamStatView(c.side, c.segment);
        const std::string at = c.title + " " + std::to_string(c.side);
        EXPECT_EQ(view.titles[std::size_t(c.column) + 1], c.title) << at;
        for (bool reversed : {false, true}) {
            std::vector<SeasonRecord> rows = preparedClubs();
            sortTeamStatRows(rows, view, c.column, reversed);
            EXPECT_EQ(order(rows), reversed ? c.reversed : c.first) << at;
        }
    }
}

TEST(TeamStatColumns, PerGameAndRatioKeysAreWholeTenths) {
    SeasonRecord r;
    r.win = 2, r.loss = 1;
    r.totalYardsFor = 350;
    r.passYardsFor = 437, r.passPlaysOff = 100;
    EXPECT_EQ(teamStatKeyValue({TeamStatKey::perGame, &SeasonRecord::totalYardsFor}, r), 1166);
    EXPECT_EQ(teamStatKeyValue(
                  {TeamStatKey::ratio, &SeasonRecord::passYardsFor, &SeasonRecord::passPlaysOff}, r),
              43);
    // No game and no play: the divisor is 1.
    SeasonRecord none;
    none.totalYardsFor = 12;
    EXPECT_EQ(teamStatKeyValue({TeamStatKey::perGame, &SeasonRecord::totalYardsFor}, none), 120);
    EXPECT_EQ(teamStatKeyValue(
                  {TeamStatKey::ratio, &SeasonRecord::fgMade, &SeasonRecord::fgAtt}, none),
              0);
}

TEST(TeamStatColumns, TitlesOfEveryView) {
    const std::array<std::string_view, 6> offencePass{"TEAM", "Yds/Gm", "Yds/P", "TD", "Int", "Sacks"};
    const std::array<std::string_view, 6> defencePass{"TEAM", "Yds/Gm", "Yds/P", "TD", "Int", "Sack"};
    const std::array<std::string_view, 6> returns{"TEAM", "P/Gm", "P Avg", "K/Gm", "K Avg", "TD"};
    EXPECT_EQ(teamStatView(offence, 1).titles, offencePass);
    EXPECT_EQ(teamStatView(defence, 1).titles, defencePass);
    EXPECT_EQ(teamStatView(special, 1).titles, returns);
    EXPECT_EQ(teamStatView(special, 2).titles, returns);
    // A view past the side's last counts as its last.
    EXPECT_EQ(&teamStatView(offence, 7), &teamStatView(offence, 2));
    EXPECT_EQ(&teamStatView(5, 0), &teamStatView(special, 0));
}

GameStat line(const std::string& name, const std::string& position) {
    GameStat s;
    s.playerIden = name;
    s.playerPos = position;
    return s;
}

std::string names(const std::vector<GameStat>& rows) {
    std::string text;
    for (const GameStat& s : rows) text += s.playerIden + " ";
    return text;
}

// A season's lines in the order the store hands them, most fantasy points first.
std::vector<GameStat> preparedLines() {
    std::vector<GameStat> lines;
    auto add = [&](const std::string& name, const std::string& position, double points) -> GameStat& {
        lines.push_back(line(name, position));
        lines.back().fantasyPoints = points;
        return lines.back();
    };
    // Quarterbacks: TD/Int keys 30+2-10-3 = 19 and 10+2-3-2 = 7; a rating of 0 without passes.
    GameStat& q1 = add("q1", "QB", 300);
    q1.passTD = 30, q1.rushTD = 2, q1.passInt = 10, q1.fumbleLost = 3;
    q1.passAtt = 500, q1.passComp = 330, q1.passYd = 4000;
    GameStat& q2 = add("q2", "QB", 200);
    q2.passTD = 10, q2.rushTD = 2, q2.passInt = 3, q2.fumbleLost = 2;
    q2.passAtt = 300, q2.passComp = 200, q2.passYd = 2400;
    add("q3", "QB", 200);
    // Defenders: equal tackles, different sacks; line players show tackles for loss.
    GameStat& d1 = add("d1", "DT", 120);
    d1.defTackle = 50, d1.defSack = 1, d1.defTackleLoss = 9, d1.defInt = 0;
    GameStat& d2 = add("d2", "CB", 120);
    d2.defTackle = 50, d2.defSack = 4, d2.defInt = 5;
    GameStat& d3 = add("d3", "OLB", 110);
    d3.defTackle = 70, d3.defSack = 8, d3.defInt = 1;
    // Kickers: 2 of 3 and 33 of 50 both 66 %, none attempted 0; a punter is in no table.
    GameStat& k1 = add("k1", "K", 90);
    k1.fgComp = 2, k1.fgAtt = 3, k1.patComp = 30, k1.patAtt = 30;
    GameStat& k2 = add("k2", "K", 80);
    k2.fgComp = 33, k2.fgAtt = 50, k2.patComp = 20, k2.patAtt = 21;
    add("k3", "K", 10);
    add("p1", "P", 5).puntReturnYd = 0;
    // Returners: yards decide who is listed, whatever the number of returns.
    GameStat& r1 = add("r1", "WR", 60);
    r1.kickReturn = 20, r1.kickReturnYd = 500, r1.puntReturnTD = 1;
    GameStat& r2 = add("r2", "RB", 50);
    r2.puntReturn = 3, r2.puntReturnYd = -4, r2.kickReturnYd = 4;
    GameStat& r3 = add("r3", "CB", 40);
    r3.puntReturn = 10, r3.puntReturnYd = 700;
    add("t1", "TE", 70);
    return lines;
}

TEST(PlayerStatColumns, EachViewKeepsItsPositionsInFantasyOrder) {
    const std::vector<GameStat> lines = preparedLines();
    struct Case {
        int side, segment;
        std::string rows;
    };
    const Case cases[] = {
        {offence, 0, "q1 q2 q3 t1 r1 r2 "},
        {offence, 1, "q1 q2 q3 "},
        {offence, 4, "t1 "},
        {defence, 0, "d1 d2 d3 r3 "},
        {defence, 1, "d1 "},
        {defence, 3, "d3 "},
        {special, 0, "k1 k2 k3 "},
        // Most return yards first; a sum of 0 or less is not listed.
        {special, 1, "r3 r1 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(playerStatRows(playerStatView(c.side, c.segment), lines)), c.rows)
            << c.side << "/" << c.segment;
}

TEST(PlayerStatColumns, KeysReversalAndThePreviousOrderAmongEquals) {
    const std::vector<GameStat> lines = preparedLines();
    auto sorted = [&](int side, int segment, std::vector<std::pair<int, bool>> taps) {
        const PlayerStatView& view = playerStatView(side, segment);
        std::vector<GameStat> rows = playerStatRows(view, lines);
        for (auto [column, reversed] : taps) sortPlayerStatRows(rows, view, column, reversed);
        return names(rows);
    };
    // "TD/Int" counts lost fumbles: 19 and 7; the quarterback without passes is last.
    EXPECT_EQ(sorted(offence, 1, {{3, false}}), "q1 q2 q3 ");
    EXPECT_EQ(sorted(offence, 1, {{3, true}}), "q3 q2 q1 ");
    EXPECT_EQ(playerStatView(offence, 1).columns[4](lines[2]), 0);
    // "Sack" then "Tac": equal tackles stay in sack order, in both directions.
    EXPECT_EQ(sorted(defence, 0, {{2, false}, {1, false}}), "d3 d2 d1 r3 ");
    EXPECT_EQ(sorted(defence, 0, {{2, false}, {1, true}}), "r3 d2 d1 d3 ");
    // Column 3: tackles for loss for the line, interceptions for the others.
    EXPECT_EQ(playerStatView(defence, 2).titles[4], "TFL");
    EXPECT_EQ(playerStatView(defence, 1).columns[3](lines[3]), 9);
    EXPECT_EQ(playerStatView(defence, 5).columns[3](lines[4]), 5);
    // Kickers: the blank first column leaves the order; "FG%" 66 and 66 keep theirs; none is
    // the lowest; "PTS" is 3 a field goal and 1 an extra point.
    EXPECT_EQ(sorted(special, 0, {{0, true}}), "k1 k2 k3 ");
    EXPECT_EQ(sorted(special, 0, {{2, false}}), "k1 k2 k3 ");
    EXPECT_EQ(sorted(special, 0, {{2, true}}), "k3 k1 k2 ");
    EXPECT_EQ(sorted(special, 0, {{4, false}}), "k2 k1 k3 ");
    EXPECT_EQ(playerStatView(special, 0).columns[4](lines[7]), 119);
}

}  // namespace
}  // namespace ostrel::testing
