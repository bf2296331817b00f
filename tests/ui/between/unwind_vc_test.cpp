// The between-phase screen in the game's flow: it runs the pass of the point reached, leads on
// to the club's tab bar, and the screens that move the calendar come back to it.
#include "ui/between/unwind_vc.h"

#include <gtest/gtest.h>

#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "support/generated_league.h"
#include "ui/kit/button.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/matchday/game_week_vc.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

class BetweenPhases : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        useGeneratedLeague(1, 2);
        store().write(appointHeadlessGm);
        reloadGameState();
        screen = std::make_shared<UnwindVC>();
        application().setRootViewController(screen);
        mainRunLoop().runUntilIdle();
    }
    std::shared_ptr<UnwindVC> screen;
};

TEST_F(BetweenPhases, RunsThePassThenLeadsToTheTabBarAndBackAfterTheWeek) {
    // The first week's work is done and recorded before the button shows.
    EXPECT_EQ(driverStepsDone(), driverSteps().size());
    EXPECT_FALSE(screen->outlet<Button>("continueButton")->hidden);

    screen->continueAction();
    auto* tabs = dynamic_cast<MyTeamTabBarVC*>(screen->presentedViewController());
    ASSERT_TRUE(tabs);

    // The week played, then finished from its results: back here, and the weekly processing
    // of week 2 is done by the pass.
    playWeekGames();
    auto week = std::make_shared<GameWeekVC>();
    auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
    ASSERT_TRUE(nav);
    nav->push(week);
    mainRunLoop().runUntilIdle();
    week->finishWeek();
    mainRunLoop().runUntilIdle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(gameState().curWeek, 2);
    ASSERT_TRUE(firstGameDetails());
    EXPECT_FALSE(firstGameDetails()->weekProgress);
    EXPECT_EQ(firstGameDetails()->week, 2);
}

}  // namespace
}  // namespace ostrel::testing
