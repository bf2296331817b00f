// A game's detail: the header and line score, the segments by what the game has to show, the
// players' categories for either club, the play-by-play, the comparison rows and the colours
// of a game's two clubs.
#include <gtest/gtest.h>

#include "matchday_fixture.h"
#include "records/selection.h"
#include "season/post_game.h"
#include "sim/game_engine.h"
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/matchday/game_detail_vc.h"
#include "ui/matchday/game_log_cell_vc.h"

namespace ostrel::testing {
namespace {

// Opens a game's detail screen inside a navigation controller and reads its outlets to check the
// panels, line score, player lists and play-by-play. The game reaches the screen through the
// shared selection, so open() fills that before it builds the screen. A test that needs a result
// calls played() first, which simulates the first game, stores it and hands back the stored
// record. The fixture's nav keeps the screen alive behind the plain reference that open() returns.
// Comparison rows, club colours and play rows are tested directly, without the screen.
class GameDetail : public MatchDayTest {
  protected:
    GameDetailVC& open(const GameNew& game) {
        selection().selectedGame = game;
        auto screen = std::make_shared<GameDetailVC>();
        nav = std::make_shared<NavigationController>(screen);
        application().setRootViewController(nav);
        return *screen;
    }
    // Reads the game back from the store, because the result is written there; the game must
    // already be stored, as the lookup is dereferenced unchecked.
    GameNew played() {
        GameEngine engine;
        storeGameResult(engine.playGame(GameSetup::of(firstGame)));
        return *store().find<GameNew>(firstGame.iden);
    }
    std::string text(GameDetailVC& s, const char* outlet) { return s.outlet<Label>(outlet)->text; }
    std::shared_ptr<NavigationController> nav;
};

TEST_F(GameDetail, AnUnplayedGameShowsOnlyTheTeamPanel) {
    GameDetailVC& screen = open(firstGame);
    EXPECT_EQ(screen.panels(), std::vector<GameDetailVC::Panel>{GameDetailVC::Panel::Team});
    EXPECT_EQ(screen.outlet<SegmentedControl>("segControl")->count(), 1);
    EXPECT_EQ(text(screen, "awayTeamScore"), "-");
    auto* line = dynamic_cast<GameDetailCellVC*>(
        screen.outlet<TableView>("boxScoreTable")->cellForRow({0, 1}));
    // The cast gives null for a missing row or another cell type, and the next check reads through
    // it.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->total->text, "-");
    EXPECT_EQ(screen.navigationItem().title, "WEEK 1");
}

TEST_F(GameDetail, APlayedGame) {
    const GameNew game = played();
    GameDetailVC& screen = open(game);
    using P = GameDetailVC::Panel;
    ASSERT_EQ(screen.panels(), (std::vector<P>{P::Team, P::Players, P::Plays}));
    EXPECT_EQ(text(screen, "awayTeamScore"), std::to_string(game.aPoints));
    // The line score: quarters add up to the total.
    auto* line = dynamic_cast<GameDetailCellVC*>(
        screen.outlet<TableView>("boxScoreTable")->cellForRow({0, 2}));
    Int sum = 0;
    // Each quarter label must hold a number once the game is played; a dash would make stoll
    // throw.
    for (Label* q : line->qtr) sum += std::stoll(q->text);
    EXPECT_EQ(std::to_string(sum), line->total->text);
    EXPECT_EQ(line->total->text, std::to_string(game.hPoints));
    auto* total =
        dynamic_cast<GameLogCellVC*>(screen.outlet<TableView>("statsTable")->cellForRow({0, 1}));
    // Row 1 compares total yards, which are passing and rushing yards added together.
    EXPECT_EQ(total->awayTmStat->text, std::to_string(game.aPassYards + game.aRushYards));

    // Players of the away club, each category best first; then the home club.
    auto* seg = screen.outlet<SegmentedControl>("segControl");
    // Segments follow the order of panels(), so 1 is the players and 2 the plays.
    seg->choose(1);
    EXPECT_FALSE(screen.outlet<View>("playerStatsSegView")->hidden);
    ASSERT_FALSE(screen.categoryLists[0].empty());
    for (const auto& line : screen.thisGameFilteredStats) EXPECT_EQ(line.team, game.teamAway);
    const auto& rushers = screen.categoryLists[1];
    // Compares neighbours from the second rusher on; a list of one or none passes.
    for (std::size_t i = 1; i < rushers.size(); ++i)
        EXPECT_GE(rushers[i - 1].rushYd, rushers[i].rushYd);
    auto* header = dynamic_cast<PlayerStatCellVC*>(
        screen.outlet<TableView>("playerBoxTable")->cellForRow({0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->statTitle->text, "PASSING");
    // Switching the club refills the lists, so from here on categoryLists holds the home club's
    // players.
    screen.outlet<SegmentedControl>("playerStatsSeg")->choose(1);
    for (const auto& line : screen.thisGameFilteredStats) EXPECT_EQ(line.team, game.teamHome);

    // A player's row opens his card; a player deleted since opens nothing.
    screen.outlet<TableView>("playerBoxTable")->tapRow({0, 1});
    // Row 0 of a section is its header, so row 1 is the first player in the list.
    EXPECT_EQ(selection().selectedPlayer.iden, screen.categoryLists[0][0].playerIden);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    nav->pop();
    // Deletes the home club's first rusher while his line is still listed. The pop above has
    // brought the stack back to one screen, so a count of one after the tap proves that nothing
    // was pushed.
    store().write([&](WriteTx& tx) {
        tx.remove(*tx.find<PlayerNew>(screen.categoryLists[1][0].playerIden));
    });
    screen.outlet<TableView>("playerBoxTable")->tapRow({1, 1});
    EXPECT_EQ(nav->viewControllers().size(), 1u);

    // The play-by-play in the order of play.
    seg->choose(2);
    EXPECT_TRUE(screen.outlet<View>("playerStatsSegView")->hidden);
    // The plays use the same table as the players but have no header row: one row for each log.
    EXPECT_EQ(screen.outlet<TableView>("playerBoxTable")->numberOfRows(0),
              static_cast<int>(screen.gameLogsFromGame.size()));
}

TEST(Comparison, RowsOfTheTwoClubs) {
    // In each pair the away club comes first, then the home club.
    ComparisonTotals t;
    t.passYards = {33, 40};
    t.rushYards = {20, 20};
    t.passAtts = {6, 5};
    t.rushAtts = {4, 5};
    t.thirdDownComp = {4, 0};
    t.thirdDownAtts = {9, 0};
    t.penaltyCount = {5, 0};
    t.penaltyYards = {45, 0};
    t.timePoss = {1865, 59};
    t.turnovers = {2, 2};
    struct Case {
        int row;
        std::string name, away, home;
        double awayBar, homeBar;
    };
    // Yards per play divide by passes and rushes together: 53 / (6 + 4) = 5.3. No third-down
    // attempts give 0.0%, not a division by zero. The bar takes the rounded 44.4, the penalty bar
    // takes yards and not the count, and possession is in seconds: 1865 = 31 x 60 + 5.
    const Case cases[] = {
        {1, "Total Yds", "53", "60", 53, 60},        {4, "Yds/Play", "5.3", "6.0", 5.3, 6.0},
        {5, "3rd Down %", "44.4%", "0.0%", 44.4, 0}, {6, "T/O Lost", "2", "2", 2, 2},
        {7, "Pen Yds", "5 - 45", "0 - 0", 45, 0},    {8, "Poss Time", "31:05", "00:59", 1865, 59},
    };
    for (const Case& c : cases) {
        const ComparisonRow row = comparisonRow(t, c.row);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.text[0], c.away) << c.name;
        EXPECT_EQ(row.text[1], c.home) << c.name;
        EXPECT_DOUBLE_EQ(row.bar[0], c.awayBar) << c.name;
        EXPECT_DOUBLE_EQ(row.bar[1], c.homeBar) << c.name;
    }
}

TEST(GameColorsOfClubs, AnAwayClubOfTheSameFamilyChanges) {
    TeamNew away, home;
    // Entries 0 to 2 are the main colour, 3 is the colour family and 4 to 6 are the second colour.
    away.color = {10, 20, 30, 4, 40, 50, 60};
    home.color = {70, 80, 90, 5, 0, 0, 0};
    GameColors c = gameColors(away, home);
    EXPECT_EQ(c.teamColorOne, Color::rgb255(10, 20, 30));
    EXPECT_EQ(c.teamColorTwo, Color::rgb255(70, 80, 90));
    // With both families at 4 the away club switches to its second colour; the home club's does
    // not change.
    home.color[3] = 4;
    c = gameColors(away, home);
    EXPECT_EQ(c.teamColorOne, Color::rgb255(40, 50, 60));
    EXPECT_EQ(c.teamColorOneText, Color::white());
    // The second colour is now 40, 50, 255, for which white is expected. The text then takes the
    // main colour, and so does awayDisplay(), which would otherwise be white.
    away.color[6] = 255;
    c = gameColors(away, home);
    EXPECT_EQ(c.teamColorOne, Color::white());
    EXPECT_EQ(c.teamColorOneText, Color::rgb255(10, 20, 30));
    EXPECT_EQ(c.awayDisplay(), Color::rgb255(10, 20, 30));
}

TEST_F(GameDetail, PlayRowsWithoutAPlayer) {
    GameColors colors{Color::rgb255(1, 1, 1), Color::rgb255(2, 2, 2), Color::white(),
                      Color::white()};
    GameLogCellVC cell;
    GameLogNew log;
    log.awayTm = "AWY";
    log.homeTm = "HOM";
    struct Case {
        std::string playType, outcome, logType, possTm;
        std::string background, highlight, typeShown;
        Color bar;
    };
    // The bar takes the colour of the club in possession, except on a kickoff, where HOM's row
    // shows the away colour. A touchdown replaces the play type shown, while a two-point try keeps
    // it and lets the outcome pick the background.
    const Case cases[] = {
        {"KICKOFF", "", "Play", "HOM", "ThemeVeryLightGray", "", "KICKOFF", colors.teamColorOne},
        {"PASS", "TOUCHDOWN", "Play", "AWY", "ThemeVeryLightGray", "", "TOUCHDOWN",
         colors.teamColorOne},
        {"PENALTY", "", "Penalty", "HOM", "ThemeLightOrange", "Penalty Flag", "PENALTY",
         colors.teamColorTwo},
        {"2PT ATTEMPT", "FAILED", "Play", "AWY", "ThemeLightRed", "", "2PT ATTEMPT",
         colors.teamColorOne},
        {"2PT ATTEMPT", "SUCCESS", "Play", "AWY", "ThemeLightGreen", "", "2PT ATTEMPT",
         colors.teamColorOne},
    };
    for (const Case& c : cases) {
        log.playType = c.playType;
        log.outcome = c.outcome;
        log.logType = c.logType;
        log.possTm = c.possTm;
        // No player has this id, so the row must fill in without one; the highlight stays empty
        // except for a penalty.
        log.playerIden = "gone";
        cell.configurePlayRow(log, colors);
        EXPECT_EQ(cell.logBg->backgroundColor->name(), c.background) << c.playType << c.outcome;
        EXPECT_EQ(cell.logPlyrHighlight->text, c.highlight);
        EXPECT_EQ(cell.logPlayType->text, c.typeShown);
        EXPECT_EQ(*cell.logPossTmCol->backgroundColor, c.bar) << c.playType;
    }
}

}  // namespace
}  // namespace ostrel::testing
