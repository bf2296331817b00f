// The live game: the speed steps, the controls out of reach before the start, one timer per
// game, pausing, the timer stopped when the screen goes, and the game stored once by the
// finish button only.
#include <gtest/gtest.h>

#include "matchday_fixture.h"
#include "ui/kit/button.h"
#include "ui/kit/run_loop.h"
#include "ui/matchday/game_sim_vc.h"
#include "ui/matchday/game_week_vc.h"
#include "ui/matchday/my_team_next_game_vc.h"

namespace ostrel::testing {
namespace {

TEST(LiveGameSpeed, StepsBetweenATenthAndTwoSeconds) {
    struct Case {
        double from, slower, quicker;
    };
    for (const Case c : {Case{0.5, 1.0, 0.25}, Case{2.0, 2.0, 1.0}, Case{0.1, 0.2, 0.1},
                         Case{0.125, 0.25, 0.1}, Case{0.2, 0.4, 0.1}}) {
        EXPECT_DOUBLE_EQ(slowerInterval(c.from), c.slower) << c.from;
        EXPECT_DOUBLE_EQ(quickerInterval(c.from), c.quicker) << c.from;
    }
}

class LiveGame : public MatchDayTest {
  protected:
    void SetUp() override {
        MatchDayTest::SetUp();
        tickInterval() = 0.5;
    }
    void TearDown() override {
        tickInterval() = 0.5;
        MatchDayTest::TearDown();
    }
    GameSimVC& open() {
        auto& tab = openTab<MyTeamNextGameVC>(3);
        tab.playGameSegue();
        auto* screen = dynamic_cast<GameSimVC*>(tab.navigationController()->topViewController());
        EXPECT_TRUE(screen);
        return *screen;
    }
    bool complete() { return store().find<GameNew>(firstGame.iden)->complete; }
};

TEST_F(LiveGame, PlayedToTheEndAndStoredByTheFinishButtonOnly) {
    GameSimVC& screen = open();
    EXPECT_TRUE(screen.outlet<View>("GameControlView")->hidden);
    EXPECT_FALSE(screen.outlet<View>("initialGamePreview")->hidden);
    // Before the start the controls do nothing.
    screen.playPauseBut();
    EXPECT_FALSE(screen.hasLiveTimer());

    screen.quickBut();
    screen.quickBut();
    screen.quickBut();  // 0.5 -> 0.25 -> 0.125 -> 0.1
    EXPECT_DOUBLE_EQ(tickInterval(), 0.1);
    screen.startGameBut();
    screen.startGameBut();
    EXPECT_TRUE(screen.hasLiveTimer());
    mainRunLoop().advance(1.0);
    EXPECT_GT(screen.engine().gameLogRows.size(), 3u);

    // Paused, a speed change only changes the interval.
    screen.playPauseBut();
    EXPECT_FALSE(screen.hasLiveTimer());
    screen.slowBut();
    EXPECT_DOUBLE_EQ(tickInterval(), 0.2);
    EXPECT_FALSE(screen.hasLiveTimer());
    const auto rows = screen.engine().gameLogRows.size();
    mainRunLoop().advance(1.0);
    EXPECT_EQ(screen.engine().gameLogRows.size(), rows);
    screen.playPauseBut();
    screen.quickBut();
    ASSERT_TRUE(screen.hasLiveTimer());

    auto* finish = screen.outlet<Button>("finishGameDisplay");
    for (int tick = 0; tick < 5000 && finish->hidden; ++tick) mainRunLoop().advance(0.1);
    ASSERT_FALSE(finish->hidden);
    EXPECT_TRUE(screen.engine().gameOverFlag);
    EXPECT_FALSE(screen.hasLiveTimer());
    EXPECT_FALSE(complete());  // only the finish button stores it
    finish->sendTap();
    EXPECT_TRUE(complete());
    auto* week = dynamic_cast<GameWeekVC*>(screen.navigationController()->topViewController());
    ASSERT_TRUE(week);
    EXPECT_EQ(week->wkGamesIncomplete().size() + 1, week->wkGames().size());
}

TEST_F(LiveGame, TheTimerStopsWhenTheScreenGoes) {
    GameSimVC& screen = open();
    screen.startGameBut();
    ASSERT_TRUE(screen.hasLiveTimer());
    screen.navigationController()->push(std::make_shared<ViewController>());
    EXPECT_FALSE(screen.hasLiveTimer());
    EXPECT_FALSE(screen.timerRunning());
    // The back button is gone once the game runs; before it, leaving stores nothing.
    EXPECT_FALSE(complete());
}

}  // namespace
}  // namespace ostrel::testing
