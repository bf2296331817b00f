// The rating development chart: its points from the player's sheets, the potential line and its
// label for the user's players, the vertical range, the club colour and a player without sheets.
#include "ui/player/develop_chart.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

class DevelopChartTest : public LeagueScreenTest {
  protected:
    // A player of `team` rated `rating` with the given sheets: (season, ALLavg, history).
    struct Sheet {
        Int season;
        Int rating;
        std::vector<Int> history;
        Int scoutedDiff = 0;
    };
    PlayerNew withSheets(const std::string& team, Int rating, Int potential,
                         const std::vector<Sheet>& sheets, Int draftSeason = 2026) {
        PlayerNew p;
        p.team = team;
        p.basePosition = p.position = "WR";
        p.curRatingOVR = rating;
        p.potRatingOVR = potential;
        p.draftSeason = draftSeason;
        store().write([&](WriteTx& tx) {
            for (const Sheet& s : sheets) {
                Skill sheet;
                sheet.playerIden = p.iden;
                sheet.season = s.season;
                sheet.ALLavg = s.rating;
                sheet.ALLavgHistory = s.history;
                sheet.userScoutedPotDiff = s.scoutedDiff;
                tx.add(sheet);
            }
            tx.add(p);
        });
        return p;
    }

    static std::vector<ChartMark> marksOf(const ChartView& chart, ChartMark::Type type) {
        std::vector<ChartMark> out;
        for (const ChartMark& m : chart.marks)
            if (m.type == type) out.push_back(m);
        return out;
    }
    static const ChartAxis* axisAt(const ChartView& chart, ChartAxis::Position position) {
        for (const ChartAxis& a : chart.axes)
            if (a.position == position) return &a;
        return nullptr;
    }
};

using Points = std::vector<RatingsModel>;

TEST_F(DevelopChartTest, PointsComeFromThePreDraftSheetAndTheLatestSheetsHistory) {
    // A prospect with only his pre-draft sheet: one point before his draft season.
    const PlayerNew prospect = withSheets("Rookie", 61, 80, {{0, 61, {}}}, 2029);
    EXPECT_EQ(buildSklList(prospect), (Points{{61, 2028}}));
    ChartView chart;
    RatingHistory(prospect).draw(chart);
    EXPECT_EQ(marksOf(chart, ChartMark::Type::Point).size(), 1u);
    EXPECT_EQ(chart.yDomain, (std::pair<double, double>{57, 65}));

    // The season after his draft: the pre-draft point and the history's first entry share a
    // season; a draft before the save's first season counts from the first season.
    const PlayerNew second =
        withSheets(userCode, 70, 80, {{0, 58, {}}, {2027, 66, {58}}, {2028, 70, {58, 66}}}, 2025);
    EXPECT_EQ(buildSklList(second), (Points{{58, 2025}, {58, 2026}, {66, 2027}, {70, 2028}}));

    // Older sheets add nothing: only the latest sheet's history counts.
    const PlayerNew veteran =
        withSheets(userCode, 80, 85, {{2026, 99, {}}, {2027, 99, {}}, {2028, 80, {72, 75, 78}}});
    EXPECT_EQ(buildSklList(veteran), (Points{{72, 2025}, {75, 2026}, {78, 2027}, {80, 2028}}));
    // Drawing again replaces every mark.
    RatingHistory(veteran).draw(chart);
    const auto lines = marksOf(chart, ChartMark::Type::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.front().x, 2025);
    EXPECT_EQ(lines.front().y, 72);
    EXPECT_EQ(lines.front().interpolation, "catmullRom");
    const auto areas = marksOf(chart, ChartMark::Type::Area);
    ASSERT_EQ(areas.size(), 4u);
    EXPECT_EQ(areas.back().yStart, 80);
    EXPECT_EQ(areas.back().yEnd, 68);  // the lowest rating less 4
    const ChartAxis* seasons = axisAt(chart, ChartAxis::Position::Bottom);
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->labels, (std::vector<std::string>{"2025", "2026", "2027", "2028"}));
}

TEST_F(DevelopChartTest, TheUsersPlayersShowTheirScoutedPotential) {
    struct Case {
        const char* name;
        Int rating, potential, scoutedDiff;
        std::vector<Int> history;
        Int line;  // the dashed line's height
        const char* label;
        double top;
    };
    const Case cases[] = {
        {"room to grow", 75, 85, -2, {70}, 83, "Potential", 87},
        // Scouted below his rating, which is his best so far: the line at his rating.
        {"scouted below", 80, 82, -6, {78}, 80, "Peak", 84},
        // His true potential reached while his scouts see more: the line at theirs.
        {"true potential reached", 82, 82, 3, {79}, 85, "Peak", 89},
        // Above 99 is held at 99, and so is the top of the range.
        {"capped", 90, 98, 5, {85}, 99, "Potential", 99},
        // A better past season lifts the line to it.
        {"past best", 76, 78, 0, {84}, 84, "Potential", 88},
    };
    for (const Case& c : cases) {
        const PlayerNew p = withSheets(userCode, c.rating, c.potential,
                                       {{season, c.rating, c.history, c.scoutedDiff}});
        ChartView chart;
        const RatingHistory history(p);
        history.draw(chart);
        EXPECT_EQ(chartPotentialValue(p, history.sklList()), c.line) << c.name;
        const auto rules = marksOf(chart, ChartMark::Type::Rule);
        ASSERT_EQ(rules.size(), 1u) << c.name;
        EXPECT_EQ(rules[0].y, c.line) << c.name;
        EXPECT_EQ(rules[0].dash, (std::vector<double>{2, 2})) << c.name;
        const ChartAxis* label = axisAt(chart, ChartAxis::Position::Trailing);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->labels, std::vector<std::string>{c.label}) << c.name;
        EXPECT_EQ(chart.yDomain->second, c.top) << c.name;
    }

    // Without a sheet this season the line stands at the larger of his rating and his best.
    const PlayerNew old = withSheets(userCode, 74, 90, {{season - 1, 74, {77}, 10}});
    EXPECT_EQ(chartPotentialValue(old, buildSklList(old)), 77);
}

TEST_F(DevelopChartTest, OtherPlayersAndASwitchedOffLineDrawNoPotential) {
    const PlayerNew other = withSheets("HBR", 75, 90, {{season, 75, {70}, 0}});
    const PlayerNew mine = withSheets(userCode, 75, 90, {{season, 75, {70}, 0}});
    gameState().maxPotentialOn = false;
    for (const PlayerNew& p : {other, mine}) {
        ChartView chart;
        RatingHistory(p).draw(chart);
        EXPECT_TRUE(marksOf(chart, ChartMark::Type::Rule).empty());
        EXPECT_EQ(axisAt(chart, ChartAxis::Position::Trailing), nullptr);
        EXPECT_EQ(chart.yDomain, (std::pair<double, double>{66, 79}));
    }
    gameState().maxPotentialOn = true;
    ChartView chart;
    RatingHistory(other).draw(chart);
    EXPECT_TRUE(marksOf(chart, ChartMark::Type::Rule).empty());
}

TEST_F(DevelopChartTest, TheChartTakesItsClubsColourForTheTheme) {
    store().write([](WriteTx& tx) {
        TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == std::string("HBR"));
        tx.update(*club, [](TeamNew& t) { t.color = {10, 20, 30, 0, 0, 0, 0}; });
        club = tx.first<TeamNew>(field(&TeamNew::name) == std::string("KPT"));
        tx.update(*club, [](TeamNew& t) { t.color = {10, 20, 30, 4, 255, 200, 0}; });
    });
    PlayerNew p;
    p.team = "HBR";
    const Color primary = Color::rgb(10 / 255.0, 20 / 255.0, 30 / 255.0);
    userDefaults().set("darkModeDefault", "Auto");
    EXPECT_EQ(chartTeamColor(p), primary);
    userDefaults().set("darkModeDefault", "Dark");
    EXPECT_EQ(chartTeamColor(p), Color::white());  // a black second colour
    p.team = "KPT";
    EXPECT_EQ(chartTeamColor(p), Color::rgb(1, 200 / 255.0, 0));
    p.team = userCode;  // style 1: the first colour even in the dark
    EXPECT_EQ(chartTeamColor(p), Color::rgb(30 / 255.0, 100 / 255.0, 200 / 255.0));
    for (const char* placeholder : {"Free Agent", "Rookie", "Retired"}) {
        p.team = placeholder;
        EXPECT_EQ(chartTeamColor(p), Color::systemLightGray());
    }
    userDefaults().remove("darkModeDefault");
}

TEST_F(DevelopChartTest, APlayerWithoutSheetsDrawsAnEmptyChart) {
    PlayerNew p;
    p.team = userCode;
    store().write([&](WriteTx& tx) { tx.add(p); });
    ChartView chart;
    chart.marks.push_back({});
    RatingHistory(p).draw(chart);
    EXPECT_TRUE(chart.marks.empty());
    EXPECT_TRUE(chart.axes.empty());
    EXPECT_FALSE(chart.yDomain);
    EXPECT_EQ(chart.placeholder, "-");
}

}  // namespace
}  // namespace ostrel::testing
