// The cells of the club pages: a week of a club's schedule, a season of its history and a game
// with a chosen final score.
#include <gtest/gtest.h>

#include "records/game.h"
#include "ui/clubcells/game_week_cell_vc.h"
#include "ui/clubcells/team_history_cell_vc.h"
#include "ui/clubcells/team_sched_cell_vc.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

class TeamCells : public LeagueScreenTest {
  protected:
    TeamNew club(const std::string& code) { return teamNamed(code); }
    GameNew game(const std::string& away, const std::string& home, Int aPoints, Int hPoints,
                 bool complete, Int week = 3) {
        GameNew g;
        g.season = season;
        g.week = week;
        g.teamAway = away;
        g.teamHome = home;
        g.aPoints = aPoints;
        g.hPoints = hPoints;
        g.complete = complete;
        return g;
    }
};

TEST_F(TeamCells, ScheduleRowsFromTheClubsSide) {
    store().write([&](WriteTx& tx) {
        SeasonRecord* row = tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == "KPT");
        ASSERT_NE(row, nullptr);
        tx.update(*row, [](SeasonRecord& r) { r.win = 3, r.loss = 1; });
    });
    TeamSchedCellVC cell;
    const TeamNew user = club(userCode);

    cell.configureSchedGame(game("Bye", userCode, 0, 0, false, 9), user, 2);
    EXPECT_EQ(cell.weekNumLabel->text, "Wk 9");
    EXPECT_EQ(cell.gameOpponentLabel->text, "BYE");
    EXPECT_EQ(colourName(cell.gameOpponentLabel->textColor), "CustomLightGray");
    EXPECT_TRUE(cell.scoreDiv->hidden);
    EXPECT_EQ(cell.aScore->text + cell.hScore->text + cell.gameOppoRecord->text, "");
    EXPECT_EQ(colourName(cell.backgroundColor), "ThemeVeryLightGray");

    // Not played: dashes on grey, with the opponent's record.
    cell.configureSchedGame(game("KPT", userCode, 0, 0, false), user, 1);
    EXPECT_FALSE(cell.scoreDiv->hidden);
    EXPECT_EQ(cell.gameOpponentLabel->text, "vs KPT");
    EXPECT_EQ(colourName(cell.gameOpponentLabel->textColor), "CustomDarkGray");
    EXPECT_EQ(cell.gameOppoRecord->text, "(3 - 1 - 0)");
    EXPECT_EQ(cell.aScore->text + cell.hScore->text, "--");
    EXPECT_EQ(colourName(cell.hScore->backgroundColor), "CustomThemeLightGray");
    EXPECT_EQ(colourName(cell.backgroundColor), "CustomWhite");

    struct Case {
        GameNew game;
        std::string opponent, own, other;
    };
    const Case cases[] = {
        {game("KPT", userCode, 17, 24, true), "vs KPT", "ThemeLightGreen", "CustomThemeLightGray"},
        {game(userCode, "KPT", 17, 24, true), "@ KPT", "ThemeLightRed", "CustomThemeLightGray"},
        {game(userCode, "KPT", 24, 17, true), "@ KPT", "ThemeLightGreen", "CustomThemeLightGray"},
        {game(userCode, "KPT", 20, 20, true), "@ KPT", "CustomThemeLightGray",
         "CustomThemeLightGray"},
    };
    for (const Case& c : cases) {
        cell.configureSchedGame(c.game, user, 3);
        const bool home = c.game.teamHome == userCode;
        EXPECT_EQ(cell.gameOpponentLabel->text, c.opponent);
        EXPECT_EQ(colourName((home ? cell.hScore : cell.aScore)->backgroundColor), c.own);
        EXPECT_EQ(colourName((home ? cell.aScore : cell.hScore)->backgroundColor), c.other);
        EXPECT_EQ(cell.aScore->text, std::to_string(c.game.aPoints));
    }
}

TEST_F(TeamCells, HistoryRowsShowAFinishedSeasonsPlaceAndTitle) {
    const TeamNew user = club(userCode);
    store().write([&](WriteTx& tx) {
        SeasonRecord champion;
        champion.teamIden = user.iden;
        champion.season = 2026;
        champion.win = 14, champion.loss = 3;
        champion.rank = 1;
        champion.playoffStatus = 5;
        tx.add(champion);
        // This season (2028) is running: the fixture's row has no rank yet.
        SeasonRecord* now = tx.first<SeasonRecord>(field(&SeasonRecord::teamIden) == user.iden &&
                                                   field(&SeasonRecord::season) == season);
        tx.update(*now, [](SeasonRecord& r) { r.win = 2, r.loss = 2, r.playoffStatus = 1; });
    });
    TeamHistoryCellVC cell;
    cell.configureHistorySeason(user, 1);
    EXPECT_EQ(cell.sznLabel->text, "2025/26");
    EXPECT_EQ(cell.regRecLabel->text, "14 - 3 - 0");
    EXPECT_EQ(cell.playoffLabel->text, "Champions");
    EXPECT_EQ(cell.rankLabel->text, "1");
    EXPECT_EQ(cell.bowlLabel->image, "031-cup");

    cell.configureHistorySeason(user, 3);
    EXPECT_EQ(cell.regRecLabel->text, "2 - 2 - 0");
    EXPECT_EQ(cell.playoffLabel->text + cell.rankLabel->text + cell.bowlLabel->image, "");

    // No row at all for 2027.
    cell.configureHistorySeason(user, 2);
    EXPECT_EQ(cell.regRecLabel->text + cell.playoffLabel->text + cell.rankLabel->text, "");
}

TEST_F(TeamCells, GameWithAChosenScore) {
    GameWeekCellVC cell;
    GameNew tie = game("KPT", "HBR", 20, 20, true, 7);
    tie.season = 2031;
    cell.configureScoriGame(tie, 1);
    EXPECT_EQ(cell.scoriWkYr->text, "Wk 7 - 2031");
    EXPECT_EQ(cell.AwTeam->text + " " + cell.HmTeam->text, "KPT HBR");
    EXPECT_EQ(colourName(cell.AwScore->backgroundColor), "ThemeLightAmber");
    EXPECT_EQ(colourName(cell.HmScore->backgroundColor), "ThemeLightAmber");
    EXPECT_EQ(colourName(cell.backgroundColor), "CustomThemeLightGray");
    EXPECT_EQ(cell.AwRecord->text + cell.HmRecord->text, "");
    cell.configureScoriGame(game("KPT", "HBR", 31, 3, true), 2);
    EXPECT_EQ(colourName(cell.AwScore->backgroundColor), "ThemeLightGreen");
    EXPECT_EQ(colourName(cell.HmScore->backgroundColor), "ThemeLightRed");
    EXPECT_EQ(colourName(cell.backgroundColor), "CustomWhite");
}

}  // namespace
}  // namespace ostrel::testing
