// The league table cell (standings line, section title, power line) and the history row cell
// (a season's champions, a Hall-of-Fame player or coach, a record-book entry).
#include <gtest/gtest.h>

#include "records/game.h"
#include "ui/clubcells/record_cell_vc.h"
#include "ui/clubcells/standings_cell_vc.h"
#include "ui/look/hall_of_fame_texts.h"
#include "ui/look/team_colors.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

using LeagueCells = LeagueScreenTest;

SeasonRecord recordOf(const std::string& club) {
    return *store().first<SeasonRecord>(field(&SeasonRecord::teamName) == club);
}

TEST_F(LeagueCells, StandingsPercentages) {
    struct Case {
        Int win, loss, tie;
        const char* text;
    };
    for (const Case& c : {Case{0, 0, 0, ".000"}, Case{3, 1, 0, ".750"}, Case{2, 0, 1, ".833"},
                          Case{6, 1, 1, ".812"}, Case{10, 0, 0, "1.000"}, Case{0, 4, 0, ".000"},
                          Case{1, 2, 0, ".333"}}) {
        SeasonRecord r;
        r.win = c.win, r.loss = c.loss, r.tie = c.tie;
        EXPECT_EQ(standingsPctText(r.winPct()), c.text) << c.win << "-" << c.loss << "-" << c.tie;
    }
}

TEST_F(LeagueCells, StandingsLineShadedByPlayoffPlaceFromWeekTwoUserInBold) {
    StandingsCellVC cell("StandingsCell");
    SeasonRecord record = recordOf(userCode);
    record.win = 3;
    record.pointsFor = 1234;
    struct Case {
        Int week, status;
        const char* shade;
    };
    // The champion (status 5) stays highlighted like the beaten finalist.
    for (const Case c :
         {Case{0, 1, "CustomWhite"}, Case{1, 1, "CustomWhite"}, Case{2, 1, "ThemeLightAmber"},
          Case{2, 2, "ThemeLightGreen"}, Case{9, 3, "ThemeLightGreen"},
          Case{22, 4, "ThemeLightGreen"}, Case{22, 5, "ThemeLightGreen"}, Case{2, 0, "CustomWhite"},
          Case{1, 5, "CustomWhite"}}) {
        gameState().curWeek = c.week;
        record.playoffStatus = c.status;
        cell.configureStandings(record);
        EXPECT_EQ(cell.backgroundColor->name(), c.shade) << c.week << " " << c.status;
    }
    EXPECT_EQ(cell.divTeam->text, userCode);
    EXPECT_EQ(cell.divPF->text, "1234");  // no grouping
    EXPECT_EQ(cell.divPCT->text, "1.000");
    EXPECT_TRUE(cell.divTeam->font.bold);
    EXPECT_TRUE(cell.divPA->font.bold);
    EXPECT_EQ(cell.divPA->textColor->name(), "CustomDarkGray");

    // The same cell reused for another club loses the bold type.
    SeasonRecord other = recordOf("HBR");
    other.loss = 1;
    cell.configureStandings(other);
    EXPECT_EQ(cell.divTeam->text, "HBR");
    EXPECT_FALSE(cell.divTeam->font.bold);
    EXPECT_EQ(cell.divPCT->text, ".000");
}

TEST_F(LeagueCells, SectionTitleInCapitalsOnTheUserClubsColour) {
    StandingsCellVC cell("StandingsDivTitle");
    cell.configureDivisionTitle("a east");
    EXPECT_EQ(cell.divNameLabel->text, "A EAST");
    EXPECT_EQ(cell.divNameBg->backgroundColor, uiColor(gameState().userTeam.primaryColor()));
    // A prototype without the outlets of a row kind cannot show it.
    EXPECT_DEATH(cell.configureStandings(recordOf("HBR")), "no outlet divTeam");
    EXPECT_DEATH(StandingsCellVC("NoSuchCell"), "no league table cell prototype");
}

TEST_F(LeagueCells, PowerLineWithItsMoveRatingAndClub) {
    store().write([](WriteTx& tx) {
        TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == "HBR");
        TeamRating rating;
        rating.overall = 88, rating.offense = 76, rating.defense = 64;
        tx.add(rating);
        tx.update(*club, [&](TeamNew& t) {
            t.rating.set(rating);
            t.division = "A East";
        });
        tx.update(*tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == "HBR"),
                  [](SeasonRecord& r) { r.win = 4, r.loss = 1, r.streak = -2; });
    });
    StandingsCellVC cell("PowerCell");
    SeasonRecord record = recordOf("HBR");
    struct Case {
        const char* kind;
        Int current, previous;
        const char* ratType;
        const char* ratNum;
        const char* ratColour;
        const char* symbol;
        const char* change;
        const char* changeColour;
    };
    for (const Case& c : {Case{"overall", 2, 5, "OVR", "88", "RatDarkGreen",
                               "arrowtriangle.up.fill", "3", "RatDarkGreen"},
                          Case{"offense", 5, 2, "OFF", "76", "RatAmber", "arrowtriangle.down.fill",
                               "3", "RatDarkRed"},
                          Case{"defense", 7, 7, "DEF", "64", "RatDarkRed", "", "-", "RatAmber"},
                          Case{"anything", 7, 7, "DEF", "64", "RatDarkRed", "", "-", "RatAmber"}}) {
        record.ovrPower = record.offPower = record.defPower = c.current;
        record.prevOvrPower = record.prevOffPower = record.prevDefPower = c.previous;
        cell.configurePowerRank(record, c.kind, 0);
        EXPECT_EQ(cell.ratType->text, c.ratType) << c.kind;
        EXPECT_EQ(cell.ratNum->text, c.ratNum) << c.kind;
        EXPECT_EQ(cell.ratCircle->tintColor->name(), c.ratColour) << c.kind;
        EXPECT_EQ(cell.rankChange->symbol, c.symbol) << c.kind;
        EXPECT_EQ(cell.rankChangeNum->text, c.change) << c.kind;
        EXPECT_EQ(cell.rankChangeNum->textColor->name(), c.changeColour) << c.kind;
    }
    EXPECT_EQ(cell.rankNum->text, "#1");
    EXPECT_EQ(cell.tmName->text, "HBR");
    EXPECT_EQ(cell.tmRecord->text, "4 - 1 - 0");
    EXPECT_EQ(cell.tmStreak->text, "L2");
    EXPECT_EQ(cell.divName->text, "A East");
    EXPECT_EQ(cell.tmCircle->tintColor, uiColor(teamNamed("HBR").primaryColor()));
    EXPECT_EQ(cell.backgroundColor->name(), "ThemeVeryLightGray");
    cell.configurePowerRank(record, "overall", 5);
    EXPECT_EQ(cell.rankNum->text, "#6");
    EXPECT_EQ(cell.backgroundColor->name(), "CustomWhite");
    // The user's club on green whatever the row; a club without ratings shows no figure.
    cell.configurePowerRank(recordOf(userCode), "overall", 3);
    EXPECT_EQ(cell.backgroundColor->name(), "ThemeLightGreen");
    EXPECT_EQ(cell.ratNum->text, "-");
}

class HistoryCells : public LeagueScreenTest {
  protected:
    // Points, name, years, pick or role, awards, career and clubs of a Hall-of-Fame row.
    static std::vector<std::string> hofTexts(const RecordCellVC& cell) {
        std::vector<std::string> texts;
        for (const Label* l :
             {cell.playerPoints, cell.playerName, cell.playerYears, cell.playerPick,
              cell.playerAwards, cell.playerStats, cell.playerTeams})
            texts.push_back(l->text);
        return texts;
    }
    // A retired quarterback in the Hall of Fame: drafted 2030 by HBR with pick `draftNum`.
    PlayerNew hallOfFamer(const std::string& position, Int draftNum = 37) {
        return addPlayer("Retired", [&](PlayerNew& p) {
            p.basePosition = p.position = position;
            p.hofInductYear = 2045;
            p.hofPoints = 1234.7;
            p.draftSeason = 2030;
            p.draftNum = draftNum;
            p.draftTeam = "HBR";
            p.retireYear = 2044;
        });
    }
    static void addLine(const PlayerNew& p, Int season, const std::string& team,
                        const std::function<void(GameStat&)>& fill = {}) {
        store().write([&](WriteTx& tx) {
            GameStat line;
            line.playerIden = p.iden;
            line.season = season;
            line.team = team;
            if (fill) fill(line);
            tx.add(line);
        });
    }
    static GameNew final(const std::string& away, const std::string& home, Int a, Int h) {
        GameNew g;
        g.season = season;
        g.playoffConf = "Bowl";
        g.teamAway = away, g.teamHome = home;
        g.aPoints = a, g.hPoints = h;
        g.complete = true;
        return g;
    }
};

TEST_F(HistoryCells, ChampionRowWithTheWinnersRecordAndTheResultAwayFirst) {
    store().write([](WriteTx& tx) {
        tx.update(*tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == "SRR"),
                  [](SeasonRecord& r) { r.win = 14, r.loss = 3, r.tie = 0; });
    });
    RecordCellVC cell("ChampsCell");
    cell.configureChampion(final("HBR", "SRR", 17, 24), 0);
    EXPECT_EQ(cell.tmName->text, "SRR");
    EXPECT_EQ(cell.tmBgColor->tintColor, uiColor(teamNamed("SRR").primaryColor()));
    EXPECT_EQ(cell.yrChamps->text, "2028 Champions");
    EXPECT_EQ(cell.tmChamps->text, "SRR (14 - 3 - 0)");
    EXPECT_EQ(cell.tmLose->text, "vs HBR");
    EXPECT_EQ(cell.gmResult->text, "HBR 17 vs 24 SRR");
    EXPECT_EQ(cell.backgroundColor->name(), "ThemeVeryLightGray");

    // A level final crowns nobody.
    cell.configureChampion(final("HBR", "SRR", 20, 20), 1);
    EXPECT_EQ(cell.tmName->text, "-");
    EXPECT_EQ(cell.tmChamps->text, "No champion");
    EXPECT_EQ(cell.gmResult->text, "HBR 20 vs 20 SRR");
    EXPECT_EQ(cell.backgroundColor->name(), "CustomWhite");
}

TEST_F(HistoryCells, HallOfFamePlayerRow) {
    const PlayerNew qb = hallOfFamer("QB");
    addLine(qb, 0, "HBR", [](GameStat& s) { s.passYd = 45210, s.passTD = 310, s.passInt = 120; });
    addLine(qb, 2031, "HBR");
    addLine(qb, 2036, "SRR");
    addLine(qb, 2037, "HBR");
    store().write([&](WriteTx& tx) {
        for (auto [ring, poty, rook, allPro] :
             {std::tuple{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}}) {
            Award a;
            a.playerIden = qb.iden;
            a.ring = ring, a.offPoty = poty, a.offRook = rook, a.allPro = allPro;
            a.mvp = 1;
            tx.add(a);
        }
    });
    RecordCellVC cell("HOFCell");
    cell.configureHofPlayer(qb, 3);
    EXPECT_EQ(hofTexts(cell),
              (std::vector<std::string>{"1,234pts", "S. Otter", "2030-2044", "Pick 2.06 (HBR)",
                                        "2x Ring  -  1x POTY  -  3x AllPro",
                                        "Pass: 45,210yds, 310TD, 120INT", "HBR, SRR"}));
    EXPECT_EQ(cell.playerHead->image, "Head3b");
    EXPECT_EQ(cell.backgroundColor->name(), "CustomWhite");
}

TEST_F(HistoryCells, DraftPicksAndAwardSummaries) {
    struct Pick {
        Int draftNum;
        const char* text;
    };
    for (const Pick& c : {Pick{0, "Pick 1.01 (HBR)"}, Pick{31, "Pick 1.32 (HBR)"},
                          Pick{32, "Pick 2.01 (HBR)"}, Pick{-1, "UDFA"}, Pick{224, "UDFA"}}) {
        PlayerNew p;
        p.draftNum = c.draftNum;
        p.draftTeam = "HBR";
        EXPECT_EQ(hofPickText(p), c.text) << c.draftNum;
    }
    EXPECT_EQ(hofPointsText(0.9), "0pts");
    // Most-valuable-player awards and conference bowls are not in the summary.
    const PlayerNew mvp = hallOfFamer("WR");
    store().write([&](WriteTx& tx) {
        Award a;
        a.playerIden = mvp.iden;
        a.mvp = 1;
        a.confBowl = 1;
        tx.add(a);
    });
    EXPECT_EQ(hofAwardsText(mvp), "-");
    EXPECT_EQ(careerStatLine(mvp), "No stats available");
    EXPECT_EQ(playerClubsText(mvp), "");
}

TEST_F(HistoryCells, CareerLinesByBasePosition) {
    struct Case {
        const char* position;
        const char* text;
    };
    for (const Case& c :
         {Case{"RB", "All: 1,300yds, 11TD"}, Case{"OG", "3 Sacks & 7Tackles For Loss"},
          Case{"S", "2 Sacks, 1,050 Tackles & 9 Turnovers"},
          Case{"K", "80% Kick Success from 40 Attempts"}, Case{"P", "4,321 Punt Yards"}}) {
        const PlayerNew p = hallOfFamer(c.position);
        addLine(p, 0, "HBR", [](GameStat& s) {
            s.recYd = 300, s.rushYd = 1000, s.recTD = 4, s.rushTD = 7;
            s.offSack = 3, s.offTFL = 7;
            s.defSack = 2, s.defTackle = 1050, s.defInt = 5, s.defFumbleForced = 4;
            s.fgAtt = 40, s.fgComp = 32;
            s.puntYd = 4321;
        });
        EXPECT_EQ(careerStatLine(p), c.text) << c.position;
    }
    const PlayerNew kicker = hallOfFamer("K");
    addLine(kicker, 0, "HBR");
    EXPECT_EQ(careerStatLine(kicker), "-");
}

TEST_F(HistoryCells, HallOfFameCoachRow) {
    const StaffNew coach = addStaff("Retired", "Head Coach", [](StaffNew& s) {
        s.startYear = 2030;
        s.hofInductYear = 2045;
        s.hofPoints = 812.2;
    });
    store().write([&](WriteTx& tx) {
        for (auto [clubs, w, l, t, pw, pl] :
             {std::tuple{std::vector<std::string>{"HBR"}, 12, 5, 0, 3, 1},
              {std::vector<std::string>{"Free Agent", "SRR"}, 9, 8, 1, 0, 1},
              {std::vector<std::string>{"HBR"}, 11, 6, 0, 1, 1}}) {
            StaffSeason s;
            s.staffIden = coach.iden;
            s.team = clubs;
            s.regWin = w, s.regLoss = l, s.regTie = t, s.playoffWin = pw, s.playoffLoss = pl;
            tx.add(s);
        }
        for (auto [ring, coy] : {std::pair{1, 1}, {0, 1}}) {
            StaffAward a;
            a.staffIden = coach.iden;
            a.ring = ring, a.coachOfYear = coy;
            tx.add(a);
        }
    });
    RecordCellVC cell("HOFCell");
    cell.configureHofStaff(coach, 0);
    EXPECT_EQ(hofTexts(cell),
              (std::vector<std::string>{"812pts", "Alex Brook", "2030-2045", "Head Coach",
                                        "1x Ring  -  2x Coach Of Year", "Reg: 32-19-1. Post: 4-3-0",
                                        "HBR, SRR"}));
    EXPECT_EQ(cell.backgroundColor->name(), "ThemeVeryLightGray");

    const StaffNew fresh = addStaff("Retired", "Head Coach");
    EXPECT_EQ(staffAwardsText(fresh), "-");
    EXPECT_EQ(staffRecordText(fresh), "No stats available");
}

TEST_F(HistoryCells, RecordBookRowByScope) {
    const PlayerNew active = addPlayer("HBR", [](PlayerNew& p) { p.draftSeason = 2026; });
    const PlayerNew legend = hallOfFamer("QB");
    GameStat line;
    line.playerIden = active.iden;
    line.team = "HBR";
    line.oppo = "SRR";
    line.week = 7;
    line.season = 2027;
    line.passYd = 5477;
    RecordCellVC cell("RecordCell");
    cell.configureRecord(line, "Pass Yards", 0);
    EXPECT_EQ(cell.plyrName->text, "Sam Otter");
    EXPECT_EQ(cell.plyrRecordType->text, "Single Game");
    EXPECT_EQ(cell.plyrRecordStat->text, "5,477 Pass Yards");
    EXPECT_EQ(cell.plyrRecordDetail->text, "HBR vs SRR (Wk 7 - 2026/27)");
    EXPECT_EQ(cell.playerShirtBase->tintColor, uiColor(teamNamed("HBR").primaryColor()));
    EXPECT_EQ(cell.playerNeckBase->image, "neckBase");
    cell.configureRecord(line, "Pass Yards", 1);
    EXPECT_EQ(cell.plyrRecordType->text, "Single Season (Reg)");
    EXPECT_EQ(cell.plyrRecordDetail->text, "HBR (2026/27)");
    cell.configureRecord(line, "Pass Yards", 2);
    EXPECT_EQ(cell.plyrRecordType->text, "All Time");
    EXPECT_EQ(cell.plyrRecordDetail->text, "2025/26 - Current");
    EXPECT_EQ(cell.backgroundColor->name(), "ThemeVeryLightGray");

    // A Hall-of-Famer wears its jersey; a retired career ends with his last season.
    line.playerIden = legend.iden;
    cell.configureRecord(line, "Pass Yards", 2);
    EXPECT_EQ(cell.playerNeckBase->image, "HOF-Jersey");
    EXPECT_EQ(cell.plyrRecordDetail->text, "2029/30 - 2043/44");

    // A free agent outside the Hall: a grey shirt and a white collar.
    const PlayerNew free = addPlayer("Free Agent");
    line.playerIden = free.iden;
    cell.configureRecord(line, "Pass Yards", 1);
    EXPECT_EQ(cell.playerShirtBase->tintColor, Color::systemLightGray());
    EXPECT_EQ(cell.playerNeckBase->tintColor, Color::white());
    EXPECT_EQ(cell.playerNeckBase->image, "neckBase");
}

}  // namespace
}  // namespace ostrel::testing
