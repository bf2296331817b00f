// The live game: the speed steps, the controls out of reach before the start, one timer per
// game, pausing, the timer stopped when the screen goes, the game stored once by the finish
// button only, one live game of a fixture whichever tab opens it, and a live game whose fixture
// was played meanwhile closing without counting.
#include <gtest/gtest.h>

#include "matchday_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/matchday/game_sim_vc.h"
#include "ui/matchday/game_week_vc.h"
#include "ui/matchday/my_team_next_game_vc.h"
#include "ui/matchday/my_team_overview_vc.h"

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

    static constexpr int playTab = 3;  // the Next Game tab
    NavigationController& stackOf(int tab) {
        return dynamic_cast<NavigationController&>(
            *tabs->viewControllers()[static_cast<std::size_t>(tab)]);
    }
    // PLAY GAME as the player reaches it in the one tab bar: on the Next Game tab, or on the
    // next-game panel that the Club tab's next-game box opens.
    void pressPlay(int tab) {
        tabs->setSelectedIndex(tab);
        NavigationController& nav = stackOf(tab);
        if (tab == overviewTab)
            dynamic_cast<MyTeamOverviewVC&>(*nav.viewControllers().front()).nextGameBut();
        auto* panel = dynamic_cast<MyTeamNextGameVC*>(nav.topViewController());
        ASSERT_TRUE(panel);
        panel->playGameSegue();
    }
    std::vector<GameSimVC*> liveGamesInTabs() {
        std::vector<GameSimVC*> games;
        for (const auto& tab : tabs->viewControllers())
            for (const auto& screen : dynamic_cast<NavigationController&>(*tab).viewControllers())
                if (auto* game = dynamic_cast<GameSimVC*>(screen.get())) games.push_back(game);
        return games;
    }
    void fixturePlayedMeanwhile(bool whileRunning);
    // The week's results from the Next Game tab's sim-game button, started.
    GameWeekVC& simulateWeek() {
        tabs->setSelectedIndex(playTab);
        auto& panel = dynamic_cast<MyTeamNextGameVC&>(*stackOf(playTab).viewControllers().front());
        panel.simGameAction();
        auto& week = dynamic_cast<GameWeekVC&>(*stackOf(playTab).topViewController());
        week.simGames();
        mainRunLoop().runUntilIdle();
        return week;
    }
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

TEST_F(LiveGame, OneLiveGameOfTheFixtureWhicheverTabOpensIt) {
    struct Road {
        int first, second;
    };
    for (const Road road : {Road{overviewTab, playTab}, Road{playTab, overviewTab}}) {
        openTab<MyTeamOverviewVC>(overviewTab);
        pressPlay(road.first);
        ASSERT_EQ(liveGamesInTabs().size(), 1u);
        GameSimVC& game = *liveGamesInTabs().front();
        game.startGameBut();
        mainRunLoop().advance(tickInterval() * 6);
        const auto plays = game.engine().gameLogRows.size();
        ASSERT_GT(plays, 0u);

        // The other tab's PLAY GAME takes the player to the game he left, paused where it was.
        pressPlay(road.second);
        EXPECT_EQ(tabs->selectedIndex(), road.first) << road.first;
        EXPECT_EQ(liveGamesInTabs(), std::vector<GameSimVC*>{&game}) << road.first;
        EXPECT_EQ(stackOf(road.first).topViewController(), &game);
        EXPECT_EQ(game.engine().gameLogRows.size(), plays);
        EXPECT_FALSE(game.hasLiveTimer());
        EXPECT_FALSE(application().currentAlert());
    }
}

// The week's results, begun on the Next Game tab, play the fixture of a live game opened from
// the Club tab: while it waits there after its final whistle, or while it runs.
void LiveGame::fixturePlayedMeanwhile(bool whileRunning) {
    openTab<MyTeamOverviewVC>(overviewTab);
    pressPlay(overviewTab);
    ASSERT_EQ(liveGamesInTabs().size(), 1u);
    GameSimVC& game = *liveGamesInTabs().front();
    game.startGameBut();
    if (!whileRunning) {
        tickInterval() = 0.1;
        auto* finish = game.outlet<Button>("finishGameDisplay");
        for (int tick = 0; tick < 5000 && finish->hidden; ++tick) mainRunLoop().advance(0.1);
        ASSERT_FALSE(finish->hidden);
    }
    GameWeekVC& week = simulateWeek();
    const double weekTime = 0.1 * static_cast<double>(week.wkGames().size() + 1);
    if (!whileRunning) mainRunLoop().advance(weekTime);
    tabs->setSelectedIndex(overviewTab);
    if (whileRunning) {
        // Back on the live game before the week's results reach it, and playing on.
        ASSERT_FALSE(complete());
        EXPECT_FALSE(application().currentAlert());
        game.playPauseBut();
        mainRunLoop().advance(weekTime + tickInterval());
    }
    ASSERT_TRUE(complete());
    const GameNew result = *store().find<GameNew>(firstGame.iden);

    AlertController* alert = application().currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Game Already Played");
    const std::string score = result.teamAway + " " + std::to_string(result.aPoints) + " - " +
                              std::to_string(result.hPoints) + " " + result.teamHome;
    EXPECT_NE(alert->message().find(score), std::string::npos) << alert->message();
    EXPECT_FALSE(game.hasLiveTimer());
    alert->tap("OK");
    // Closed, back on the next-game panel: no result of its own shown or stored.
    EXPECT_TRUE(liveGamesInTabs().empty());
    EXPECT_TRUE(dynamic_cast<MyTeamNextGameVC*>(stackOf(overviewTab).topViewController()));
    const GameNew after = *store().find<GameNew>(firstGame.iden);
    EXPECT_EQ(after.aPoints, result.aPoints);
    EXPECT_EQ(after.hPoints, result.hPoints);
}

TEST_F(LiveGame, AFixturePlayedMeanwhileClosesAFinishedLiveGameWithoutCounting) {
    fixturePlayedMeanwhile(false);
}

TEST_F(LiveGame, AFixturePlayedMeanwhileStopsARunningLiveGame) {
    fixturePlayedMeanwhile(true);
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

// The app's screens sit in a static that is freed after the screens' own at exit: a live game
// open when the program stops must not touch what is gone.
std::shared_ptr<ViewController> liveGameFreedAtExit;

TEST_F(LiveGame, ALiveGameOpenAtTheProgramsExitTouchesNothingGone) {
    GameSimVC& screen = open();
    screen.startGameBut();
    liveGameFreedAtExit = screen.shared_from_this();
    // Out of its frame, which the test's end frees: the later tests' roads to a game pass it by.
    screen.navigationController()->pop();
}

TEST_F(LiveGame, PreviewShowsEachClubsRatingAndAvailableStar) {
    GameSimVC& screen = open();
    for (const char* side : {"away", "home"}) {
        const std::string star = screen.outlet<Label>(std::string(side) + "TmStar")->text;
        EXPECT_EQ(star.front(), '(') << side;
        EXPECT_NE(screen.outlet<Label>(std::string(side) + "RatNum")->text, "-") << side;
    }
    // A club with no player fit to play shows no star and no face, and the game still loads.
    changePlayers(field(&PlayerNew::team) == firstGame.teamHome,
                  [](PlayerNew& p) { p.suspFlag = true; });
    GameSimVC& again = open();
    EXPECT_EQ(again.outlet<Label>("homeTmStar")->text, "");
}

TEST_F(LiveGame, EachStepTracesThePlayOnTheFieldInQuartersOfTheTick) {
    GameSimVC& screen = open();
    screen.layoutIfNeeded();
    screen.startGameBut();
    mainRunLoop().advance(tickInterval());
    const Layer& field = *screen.outlet<View>("trapeziumPitch")->layer().sublayers().front();
    ASSERT_EQ(field.sublayers().size(), 4u);
    const double now = mainRunLoop().now(), tick = tickInterval();
    const Animation* line = field.sublayers()[0]->animation("moveLineAnimation");
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->begin, now + tick * 0.5);
    EXPECT_DOUBLE_EQ(line->duration, tick * 0.25);
    EXPECT_FALSE(line->removedOnCompletion);
    const Animation* draw = field.sublayers()[1]->animation("drawLineAnimation");
    ASSERT_TRUE(draw);
    EXPECT_DOUBLE_EQ(draw->begin, now);
    EXPECT_TRUE(field.sublayers()[3]->animation("positionAnimation"));
    // A kickoff always has its return, a touchback too: the ball ends with the receivers.
    EXPECT_FALSE(field.sublayers()[2]->hidden);
}

TEST_F(LiveGame, PlayerStatisticsOfEitherClubByCategory) {
    GameSimVC& screen = open();
    screen.startGameBut();
    mainRunLoop().advance(tickInterval() * 40);
    auto* seg = screen.outlet<SegmentedControl>("segDisplay");
    auto* table = screen.outlet<TableView>("playerStatsTable");
    seg->choose(2);
    EXPECT_FALSE(screen.outlet<View>("playerStatsSegView")->hidden);
    EXPECT_EQ(screen.numberOfSections(*table), statCategoryCount);
    auto* club = screen.outlet<SegmentedControl>("playerStatsSeg");
    for (int side : {0, 1}) {
        // Switching the club rebuilds the lists at once, even while paused.
        if (side == 1) {
            screen.playPauseBut();
            club->choose(1);
        }
        const std::string& name = screen.engine().gameTeamNames[static_cast<std::size_t>(side)];
        EXPECT_FALSE(screen.thisGameFilteredStats.empty());
        for (const auto& list : screen.categoryLists)
            for (const GameStatTemp& line : list) EXPECT_EQ(line.team, name);
        const auto& receivers = screen.categoryLists[2];
        for (const GameStatTemp& line : receivers) EXPECT_GE(line.recYd, 1);
        EXPECT_TRUE(std::is_sorted(receivers.begin(), receivers.end(),
                                   [](const auto& a, const auto& b) { return a.recYd > b.recYd; }));
    }
}

}  // namespace
}  // namespace ostrel::testing
