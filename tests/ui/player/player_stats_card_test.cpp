// A cell of the player's statistics grid: the columns of each layout, a game, a season's and
// the career's figures, the post-season, the award badges and the rates with nothing to divide.
#include "ui/player/player_stats_card.h"

#include <gtest/gtest.h>

#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

class StatsCardTest : public LeagueScreenTest {
  protected:
    // A player whose sheets name his club.
    PlayerNew player(const std::string& team, const std::function<void(PlayerNew&)>& change = {}) {
        const PlayerNew p = addPlayer(team, change);
        store().write([&](WriteTx& tx) {
            for (Skill* sheet : tx.query<Skill>(field(&Skill::playerIden) == p.iden))
                tx.update(*sheet, [&](Skill& s) { s.playerTeam = team; });
        });
        return p;
    }

    GameStat line(const PlayerNew& p, Int lineSeason, Int week,
                  const std::function<void(GameStat&)>& fill) {
        GameStat s;
        s.playerIden = p.iden;
        s.season = lineSeason;
        s.week = week;
        s.team = userCode;
        s.oppo = "HBR";
        s.gamesPlayed = week > 0 ? 1 : 0;
        fill(s);
        store().write([&](WriteTx& tx) { tx.add(s); });
        return s;
    }

    // Every column's text of a row.
    std::vector<std::string> rowTexts(const PlayerNew& p, Int rowSeason, int row,
                                      StatCardMode mode) {
        const StatCardRow r = statCardRow(p, rowSeason, row, mode);
        std::vector<std::string> texts;
        for (std::size_t c = 0; c < r.columns.size(); ++c)
            texts.push_back(statCardText(r, static_cast<int>(c)));
        return texts;
    }

    std::string cellText(const PlayerNew& p, Int rowSeason, int row, StatCardMode mode,
                         std::string_view key) {
        const StatCardRow r = statCardRow(p, rowSeason, row, mode);
        const auto at = std::find(r.columns.begin(), r.columns.end(), key);
        EXPECT_NE(at, r.columns.end()) << key;
        return statCardText(r, static_cast<int>(at - r.columns.begin()));
    }
};

using Keys = std::vector<std::string_view>;

TEST_F(StatsCardTest, EachLayoutDropsItsTwoLeadingColumns) {
    EXPECT_EQ(statCardColumns("QB", StatCardMode::week),
              (Keys{"Week", "Team", "Vs", "FntPts", "Rat", "PaAtt", "PaCmp", "PaYd", "PaTD", "INT",
                    "RuAtt", "RuYd", "RuYPC", "RuTD", "Fumble"}));
    EXPECT_EQ(statCardColumns("QB", StatCardMode::season),
              statCardColumns("QB", StatCardMode::week));
    EXPECT_EQ(statCardColumns("QB", StatCardMode::careerSeason),
              (Keys{"Week", "Award", "Team", "Games", "FntPts", "Rat", "PaAtt", "PaCmp", "PaYd",
                    "PaTD", "INT", "RuAtt", "RuYd", "RuYPC", "RuTD", "Fumble"}));
    EXPECT_EQ(statCardColumns("P", StatCardMode::career),
              (Keys{"Week", "Award", "Team", "Games", "PuAtt", "PuAvg", "PuLong"}));
}

TEST_F(StatsCardTest, AGameRowShowsTheLineOrTheClubOfThatSeason) {
    const PlayerNew p = player(userCode);
    line(p, season, 3, [](GameStat& s) {
        s.passAtt = 30, s.passComp = 20, s.passYd = 1204, s.passTD = 2;
        s.rushAtt = 20, s.rushYd = 86;
        s.fantasyPoints = 21.5;
    });
    const auto texts = rowTexts(p, season, 3, StatCardMode::week);
    EXPECT_EQ(texts[0], "3");
    EXPECT_EQ(texts[1], userCode);
    EXPECT_EQ(texts[2], "HBR");
    EXPECT_EQ(cellText(p, season, 3, StatCardMode::week, "FntPts"), "21.5");
    EXPECT_EQ(cellText(p, season, 3, StatCardMode::week, "PaYd"), "1,204");
    EXPECT_EQ(cellText(p, season, 3, StatCardMode::week, "RuYPC"), "4.3");

    // A week without a line: the week, his club by his sheet, nothing else.
    EXPECT_EQ(rowTexts(p, season, 4, StatCardMode::week),
              (std::vector<std::string>{"4", userCode, "", "", "", "", "", "", "", "", "", "", "",
                                        "", ""}));
    const PlayerNew free = player("Free Agent");
    EXPECT_EQ(rowTexts(free, season, 1, StatCardMode::week)[1], "-");
    // A season without his sheet leaves the club empty.
    EXPECT_EQ(rowTexts(free, season - 5, 1, StatCardMode::week)[1], "");
}

TEST_F(StatsCardTest, RatesShowTheirFigures) {
    PlayerNew p = player(userCode, [](PlayerNew& x) { x.basePosition = "CB"; });
    line(p, season, 1, [](GameStat& s) {
        s.defTarget = 12, s.defDeflect = 5;
        s.rushAtt = 20, s.rushYd = 80;
    });
    line(p, season, 2, [](GameStat& s) { s.defTarget = 100, s.defDeflect = 29; });
    EXPECT_EQ(cellText(p, season, 1, StatCardMode::week, "Deflect"), "41%");
    EXPECT_EQ(cellText(p, season, 2, StatCardMode::week, "Deflect"), "29%");
    p.basePosition = "QB";
    EXPECT_EQ(cellText(p, season, 1, StatCardMode::week, "RuYPC"), "4");
}

// A rate with nothing to divide by divides by 1, so it reads 0, in a game, a season, the career
// and the post-season alike, and whether or not the totals line exists.
TEST_F(StatsCardTest, RatesWithNothingToDivideByReadZero) {
    const PlayerNew played = player(userCode);
    line(played, season, 3, [](GameStat&) {});
    line(played, season, 0, [](GameStat&) {});
    line(played, 0, 0, [](GameStat&) {});
    const PlayerNew never = player(userCode);

    struct Case {
        std::string_view position, key, text;
    };
    const Case cases[] = {
        {"RB", "RuYPC", "0"}, {"RB", "RecYPC", "0"},   {"RB", "RetYPC", "0"},
        {"P", "PuAvg", "0"},  {"CB", "Deflect", "0%"}, {"QB", "Rat", "0"},
    };
    const StatCardMode modes[] = {StatCardMode::week, StatCardMode::season,
                                  StatCardMode::careerSeason, StatCardMode::career,
                                  StatCardMode::careerPost};
    for (const Case& c : cases)
        for (PlayerNew p : {played, never})
            for (StatCardMode mode : modes) {
                if (mode == StatCardMode::week && p.iden == never.iden) continue;  // empty row
                p.basePosition = std::string(c.position);
                EXPECT_EQ(cellText(p, season, 3, mode, c.key), c.text)
                    << c.key << " mode " << static_cast<int>(mode) << " played "
                    << (p.iden == played.iden);
            }
}

TEST_F(StatsCardTest, SeasonRowsShowTheirClubAndAwardBadges) {
    const PlayerNew p = player(userCode);
    line(p, season - 1, 0, [](GameStat& s) {
        s.team = "HBR";
        s.gamesPlayed = 17;
        s.passAtt = 400, s.passYd = 4'100;
    });
    store().write([&](WriteTx& tx) {
        Award a;
        a.playerIden = p.iden;
        a.season = season - 1;
        a.ring = 1, a.allPro = 1;
        tx.add(a);
        Award b = a;
        b.iden = newUuid();
        b.season = season;
        b.ring = 0, b.allPro = 0, b.offPoty = 1;
        tx.add(b);
    });
    const auto texts = rowTexts(p, season - 1, 1, StatCardMode::careerSeason);
    EXPECT_EQ(texts[0], "26/27");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2], "HBR");
    EXPECT_EQ(texts[3], "17");
    PlayerStatsCardCell cell;
    EXPECT_EQ(cell.reuseIdentifier(), "CollectionViewCell");
    cell.configureStatCard(p, season - 1, 1, 1, StatCardMode::careerSeason);
    EXPECT_FALSE(cell.ringImg->hidden);
    EXPECT_TRUE(cell.potyImg->hidden);
    EXPECT_FALSE(cell.allProImg->hidden);
    // The offensive player of the year alone earns no badge; no season line: his sheet's club.
    cell.configureStatCard(p, season, 1, 2, StatCardMode::careerSeason);
    EXPECT_TRUE(cell.ringImg->hidden);
    EXPECT_TRUE(cell.potyImg->hidden);
    EXPECT_TRUE(cell.allProImg->hidden);
    cell.configureStatCard(p, season, 2, 2, StatCardMode::careerSeason);
    EXPECT_EQ(cell.titleLabel->text, userCode);
    // A badge is shown only in the award column.
    cell.configureStatCard(p, season - 1, 3, 1, StatCardMode::careerSeason);
    EXPECT_TRUE(cell.ringImg->hidden);

    // The season's total under its games: the "Team" column reads 0, "Vs" nothing.
    const auto total = rowTexts(p, season - 1, 18, StatCardMode::season);
    EXPECT_EQ(total[1], "0");
    EXPECT_EQ(total[2], "");
    EXPECT_EQ(cellText(p, season - 1, 18, StatCardMode::season, "PaYd"), "4,100");
}

TEST_F(StatsCardTest, ThePostSeasonIsTheCareerLessEverySeason) {
    const PlayerNew k = player(userCode, [](PlayerNew& x) { x.basePosition = "K"; });
    for (Int s : {season - 1, season})
        line(k, s, 0, [](GameStat& l) {
            l.gamesPlayed = 17, l.fgAtt = 30, l.fgComp = 25, l.fgLong = 52;
            l.fantasyPoints = 100;
        });
    // The career holds two regular seasons and a playoff game.
    line(k, 0, 0, [](GameStat& l) {
        l.gamesPlayed = 35, l.fgAtt = 63, l.fgComp = 52, l.fgLong = 56;
        l.fantasyPoints = 212.5;
    });
    EXPECT_EQ(cellText(k, season, 0, StatCardMode::careerPost, "Games"), "1");
    EXPECT_EQ(cellText(k, season, 0, StatCardMode::careerPost, "FGMade"), "2");
    EXPECT_EQ(cellText(k, season, 0, StatCardMode::careerPost, "FntPts"), "12.5");
    // The longest kick is the career's: a subtraction cannot take it back.
    EXPECT_EQ(cellText(k, season, 0, StatCardMode::careerPost, "FGLong"), "56");
    EXPECT_EQ(cellText(k, season, 0, StatCardMode::career, "FGMade"), "52");
    const auto post = rowTexts(k, season, 0, StatCardMode::careerPost);
    EXPECT_EQ(post[0], "27/28");
    EXPECT_EQ(post[1], "");
    EXPECT_EQ(post[2], "0");  // the "Team" column of the total rows

    // A player who never reached the playoffs shows zeros there, and his career's longest.
    const PlayerNew p = player(userCode, [](PlayerNew& x) { x.basePosition = "K"; });
    line(p, season, 0, [](GameStat& l) { l.fgComp = 20, l.fgLong = 50; });
    line(p, 0, 0, [](GameStat& l) { l.fgComp = 20, l.fgLong = 50; });
    EXPECT_EQ(cellText(p, season, 0, StatCardMode::careerPost, "FGMade"), "0");
    EXPECT_EQ(cellText(p, season, 0, StatCardMode::careerPost, "FGLong"), "50");
}

}  // namespace
}  // namespace ostrel::testing
