// The between-phase screen in the game's flow: it runs the pass of the point reached, leads on
// to the club's tab bar, and the screens that move the calendar come back to it.
#include "ui/between/unwind_vc.h"

#include <gtest/gtest.h>

#include "records/game.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "support/generated_league.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/look/team_colors.h"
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

TEST_F(BetweenPhases, TheDraftSummaryPageLeadsToEveryClubsClassAndBack) {
    // The first season shows its welcome in week 1; a later one the user's draftees.
    EXPECT_TRUE(screen->outlet<Button>("draftSummaryButton")->hidden);
    store().write([](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) { d.initialSeasonGame = d.season - 1; });
    });
    // The page is chosen when it appears: a new one.
    screen = std::make_shared<UnwindVC>();
    application().setRootViewController(screen);
    mainRunLoop().runUntilIdle();
    auto* button = screen->outlet<Button>("draftSummaryButton");
    ASSERT_FALSE(button->hidden);
    button->sendTap();
    auto* stack = dynamic_cast<NavigationController*>(screen->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->topViewController()->screenName(), "DraftSummaryVC");
    stack->topViewController()->navigationItem().leftButtons().front()->sendTap();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_FALSE(screen->outlet<Button>("continueButton")->hidden);
}

// How far a view keeps from the screen's left and right edges: its own margins and the padding
// of every view around it.
std::pair<double, double> sideInsets(const View& view) {
    double left = 0, right = 0;
    for (const View* v = &view; v->superview(); v = v->superview()) {
        left += v->layout().margin.left + v->superview()->layout().padding.left;
        right += v->layout().margin.right + v->superview()->layout().padding.right;
    }
    return {left, right};
}

TEST_F(BetweenPhases, ThePageKeepsItsTextsOffTheEdgesUnderAMastheadInTheClubColour) {
    for (const char* name : {"headerBanner", "headline", "headlineImage", "caption", "content",
                             "weekNum", "preSeasonTitle", "loadingLabel", "continueButton"}) {
        SCOPED_TRACE(name);
        const View* view = screen->view().find(name);
        ASSERT_TRUE(view);
        const auto [left, right] = sideInsets(*view);
        EXPECT_GE(left, 12);
        EXPECT_GE(right, 12);
    }
    const auto* banner = screen->outlet<Label>("headerBanner");
    EXPECT_FALSE(banner->text.empty());
    EXPECT_EQ(banner->textColor, Color::white());
    EXPECT_GE(banner->layout().height.value_or(0), 40);
    EXPECT_EQ(banner->backgroundColor, uiColor(gameState().userTeam.primaryColor()));
}

}  // namespace
}  // namespace ostrel::testing
