// The week's results: the unplayed games played one per tick in the store's order, the rows,
// finishing the week (the calendar, the playoff round it needs, one advance per press) and the
// way to the champions after the final.
#include <gtest/gtest.h>

#include "matchday_fixture.h"
#include "records/selection.h"
#include "ui/clubcells/game_week_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/matchday/game_week_vc.h"
#include "ui/matchday/my_team_next_game_vc.h"

namespace ostrel::testing {
namespace {

class WeekResults : public MatchDayTest {
  protected:
    // The week's results as the sim-game button opens them.
    GameWeekVC& open() {
        auto& tab = openTab<MyTeamNextGameVC>(3);
        tab.simGameAction();
        auto* screen = dynamic_cast<GameWeekVC*>(tab.navigationController()->topViewController());
        EXPECT_TRUE(screen);
        return *screen;
    }
    Int weekGames(Int week, bool complete) {
        return store().count<GameNew>(field(&GameNew::week) == week &&
                                      field(&GameNew::teamAway) != "Bye" &&
                                      field(&GameNew::complete) == complete);
    }
};

TEST_F(WeekResults, PlaysTheWeekOneGamePerTickThenFinishesIt) {
    GameWeekVC& screen = open();
    const Int games = weekGames(1, false);
    ASSERT_GT(games, 1);
    EXPECT_EQ(screen.outlet<TableView>("scheduleTable")->numberOfRows(0), games);
    EXPECT_FALSE(screen.outlet<Button>("simGamesDisplay")->hidden);
    EXPECT_TRUE(screen.outlet<Button>("finishWeekDisplay")->hidden);
    // A tap on an unplayed game does nothing.
    screen.outlet<TableView>("scheduleTable")->tapRow({0, 0});
    EXPECT_EQ(screen.navigationController()->topViewController(), &screen);

    screen.simGames();
    screen.simGames();  // a second press starts nothing more
    mainRunLoop().runUntilIdle();
    ASSERT_TRUE(screen.simulating());
    EXPECT_TRUE(screen.navigationItem().hidesBackButton);
    // The button's title gives way to the spinner, which turns inside the button.
    const auto* spinner = screen.outlet<ActivityIndicator>("activityIndicator");
    EXPECT_TRUE(screen.outlet<Button>("simGamesDisplay")->title.empty());
    EXPECT_TRUE(spinner->animating);
    EXPECT_FALSE(spinner->hidden);
    EXPECT_EQ(spinner->superview(), screen.outlet<Button>("simGamesDisplay"));
    mainRunLoop().advance(0.1);
    EXPECT_EQ(weekGames(1, true), 1);
    // The games go in the store's order of the week.
    EXPECT_EQ(gameState().currentGameIden, screen.wkGames().front().iden);
    mainRunLoop().advance(0.1 * static_cast<double>(games));
    EXPECT_EQ(weekGames(1, false), 0);
    EXPECT_FALSE(screen.simulating());
    EXPECT_FALSE(screen.outlet<Button>("finishWeekDisplay")->hidden);
    EXPECT_TRUE(screen.outlet<Button>("simGamesDisplay")->hidden);
    // The last result shows, with the winner's score on green.
    auto* last = dynamic_cast<GameWeekCellVC*>(
        screen.outlet<TableView>("scheduleTable")->visibleRows().back().cell);
    const GameNew lastGame = screen.wkGames().back();
    EXPECT_EQ(last->AwScore->text, std::to_string(lastGame.aPoints));
    if (lastGame.aPoints != lastGame.hPoints) {
        EXPECT_EQ(last->AwScore->backgroundColor->name(),
                  lastGame.aPoints > lastGame.hPoints ? "ThemeLightGreen" : "ThemeLightRed");
    }

    // A played game opens its detail.
    screen.outlet<TableView>("scheduleTable")->tapRow({0, 0});
    EXPECT_EQ(selection().selectedGame.iden, screen.wkGames().front().iden);
    EXPECT_NE(screen.navigationController()->topViewController(), &screen);
    screen.navigationController()->pop();

    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<PlayerNew>(), [](PlayerNew& p) { p.offered = 3; });
    });
    gameState().slotLoadFlag = true;
    screen.finishWeek();
    screen.finishWeek();  // the second press of a double tap
    EXPECT_EQ(gameState().curWeek, 2);
    EXPECT_EQ(firstGameDetails()->week, 2);
    EXPECT_TRUE(firstGameDetails()->weekProgress);
    EXPECT_FALSE(gameState().slotLoadFlag);
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::offered) > 0), 0);
}

TEST_F(WeekResults, TheEndOfTheRegularSeasonAndTheFinal) {
    // Week 18 done: the standings, then the wildcard round of week 19.
    GameState& gs = gameState();
    gs.curWeek = gs.curSeasonLength;
    store().write([&](WriteTx& tx) {
        for (GameNew* g : tx.query<GameNew>(field(&GameNew::season) == gs.curSeason))
            tx.update(*g, [](GameNew& x) { x.complete = true; });
    });
    GameWeekVC& screen = open();
    EXPECT_FALSE(screen.outlet<Button>("finishWeekDisplay")->hidden);
    screen.finishWeek();
    EXPECT_EQ(gs.curWeek, gs.curSeasonLength + 1);
    EXPECT_GT(weekGames(gs.curWeek, false), 0);

    // After the final the week stays and the champions come next; offers are still reset.
    gs.curWeek = gs.curSeasonLength + 4;
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<PlayerNew>(), [](PlayerNew& p) { p.offered = 1; });
    });
    gs.slotLoadFlag = true;
    const Int storedWeek = firstGameDetails()->week;
    GameWeekVC& final = open();
    final.finishWeek();
    EXPECT_EQ(gs.curWeek, gs.curSeasonLength + 4);
    EXPECT_EQ(firstGameDetails()->week, storedWeek);
    EXPECT_TRUE(gs.slotLoadFlag);
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::offered) > 0), 0);
}

TEST(GameRowHeight, StaysBetween32And40) {
    struct Case {
        double table;
        int games;
        double height;
    };
    for (const Case c : {Case{600, 16, 34.875}, Case{600, 4, 40}, Case{300, 16, 32}, Case{0, 1, 32},
                         Case{500, 0, 40}})
        EXPECT_DOUBLE_EQ(gameRowHeight(c.table, c.games), c.height) << c.table << " " << c.games;
}

}  // namespace
}  // namespace ostrel::testing
