// Free agency played by hand over a whole league: an offer filed on the talks, the next-week
// button of a free-agency stage back to the between-phase page, whose pass answers the offer;
// the stage's work runs once, also for a save loaded before or after its pass.
#include <gtest/gtest.h>

#include <set>

#include "players/user_contract_talks.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "season/calendar_moves.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "support/generated_league.h"
#include "ui/between/unwind_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/matchday/my_team_next_game_vc.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

class SigningRoad : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        useGeneratedLeague(1, 0);
        store().write(appointHeadlessGm);
        reloadGameState();
        // Past the re-signing stage into free agency's first.
        if (gameState().curPreSeasonWeek < 3) advanceOffSeasonStage();
        showPage();
    }
    void showPage() {
        page = std::make_shared<UnwindVC>();
        application().setRootViewController(page);
        mainRunLoop().runUntilIdle();
    }

    // The user's offer to the best free agent, filed for free agency.
    PlayerOffer fileOfferToBestFreeAgent() {
        const auto agent = store().first<PlayerNew>(
            field(&PlayerNew::team) == "Free Agent" && field(&PlayerNew::retiring) == false,
            {by(&PlayerNew::curRatingOVR, false)});
        EXPECT_TRUE(agent);
        ContractTerms terms;
        terms.salary = agent->eSalary * 2, terms.bonus = agent->eGuarantee * 2;
        terms.years = std::max<Int>(agent->eLength, 1);
        EXPECT_EQ(submitContractOffer(*agent, terms).kind, ContractOutcome::Kind::Filed);
        return *store().first<PlayerOffer>(field(&PlayerOffer::playerIden) == agent->iden &&
                                           field(&PlayerOffer::offerTeam) ==
                                               gameState().userTeam.name);
    }
    // Next week on the club's next-game tab, answering "Continue" when asked.
    void nextWeek() {
        page->continueAction();
        auto* tabs = dynamic_cast<MyTeamTabBarVC*>(page->presentedViewController());
        ASSERT_TRUE(tabs);
        tabs->setSelectedIndex(3);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        auto* next = dynamic_cast<MyTeamNextGameVC*>(nav->topViewController());
        ASSERT_TRUE(next);
        next->nextWeekAction();
        if (AlertController* ask = application().currentAlert()) ask->tap("Continue");
        mainRunLoop().runUntilIdle();
    }
    // Everything the stage's work writes to offers: a second run would add or answer some.
    static std::set<std::string> offerState() {
        std::set<std::string> state;
        for (const PlayerOffer& o : store().fetch<PlayerOffer>())
            state.insert(o.iden + (o.responseFlag ? "+" : "-"));
        return state;
    }
    // What loading the save again does to the game state.
    static void loadAgain() {
        reloadGameState();
        gameState().slotLoadFlag = true;
    }
    std::shared_ptr<UnwindVC> page;
};

TEST_F(SigningRoad, NextWeekInFreeAgencyAnswersTheOfferOnceEvenAfterALoad) {
    ASSERT_EQ(gameState().curWeek, 0);
    const Int stage = gameState().curPreSeasonWeek;
    ASSERT_GE(stage, 3);
    ASSERT_LT(stage, 6);
    const PlayerOffer filed = fileOfferToBestFreeAgent();
    nextWeek();
    // Back on the between-phase page, whose pass did the new stage's work.
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(gameState().curPreSeasonWeek, stage + 1);
    EXPECT_FALSE(gameState().slotLoadFlag);
    EXPECT_EQ(driverStepsDone(), driverSteps().size());
    EXPECT_TRUE(store().find<PlayerOffer>(filed.iden)->responseFlag);

    const auto after = offerState();
    loadAgain();
    runSeasonDriver();
    EXPECT_EQ(offerState(), after);
}

TEST_F(SigningRoad, APassStoppedHalfWayResumesOnLoadWithoutRepeating) {
    const PlayerOffer filed = fileOfferToBestFreeAgent();
    const Int stage = gameState().curPreSeasonWeek;
    // The advance is stored, then the program stops after the stage's first step.
    advanceOffSeasonStage();
    ASSERT_FALSE(runSeasonDriverSteps(1));
    EXPECT_EQ(driverStepsDone(), 1u);
    EXPECT_FALSE(store().find<PlayerOffer>(filed.iden)->responseFlag);

    loadAgain();
    EXPECT_EQ(gameState().curPreSeasonWeek, stage + 1);
    showPage();
    EXPECT_EQ(driverStepsDone(), driverSteps().size());
    EXPECT_TRUE(store().find<PlayerOffer>(filed.iden)->responseFlag);
    const auto after = offerState();
    loadAgain();
    runSeasonDriver();
    EXPECT_EQ(offerState(), after);
}

}  // namespace
}  // namespace ostrel::testing
