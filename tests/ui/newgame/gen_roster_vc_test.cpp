// The roster set-up screen, reached from a new game's slot: the start points, the progress it
// draws, a whole build of the default league, Back during a build, and imports that fail.
#include "ui/newgame/gen_roster_vc.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "league/save_games.h"
#include "records/players.h"
#include "records/team.h"
#include "setup/setup_progress.h"
#include "support/file_server.h"
#include "support/temp_store.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segue.h"
#include "ui/kit/text_field.h"
#include "ui/newgame/setup_job.h"
#include "ui/shell/shell_fixture.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::testing {
namespace {

// Drives the roster set-up screen through its own actions and outlets, on top of the slots screen
// that starts a new game in slot 2. A case picks a start point or roster type, calls selRosterAct
// to move on from the choice, then reads labels, marks, colours and the store. Work and drawing
// are separate steps: runUntilIdle lets queued work finish, and tick moves the clock so the screen
// picks up the shared set-up stage and progress. Checks on drawn progress therefore tick first.
class GenRosterScreen : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        slots = std::make_shared<SlotsVC>();
        application().setRootViewController(slots);
        slots->newSlotGame(2);
        screen = dynamic_cast<GenRosterVC*>(application().topScreen());
        ASSERT_TRUE(screen);
    }
    template <class T>
    T* get(const std::string& name) {
        return screen->outlet<T>(name);
    }
    void tick() { mainRunLoop().advance(0.2); }
    std::shared_ptr<SlotsVC> slots;
    GenRosterVC* screen = nullptr;
};

TEST_F(GenRosterScreen, TheStartPointsSetTheCalendarAtOnce) {
    // Read before any action, so these are the values the new game itself leaves behind.
    EXPECT_EQ(gameState().curWeek, 1) << "the regular season unless chosen otherwise";
    EXPECT_EQ(gameState().curPreSeasonWeek, 0);
    // No run loop turn follows the action, so the calendar and both button colours have to change
    // inside the call itself.
    screen->freeAgencyAct();
    EXPECT_EQ(gameState().curWeek, 0);
    EXPECT_EQ(gameState().curPreSeasonWeek, 2);
    EXPECT_EQ(get<Button>("freeAgencyBut")->backgroundColor, Color::named("setup1"));
    EXPECT_EQ(get<Button>("regSznBut")->backgroundColor, Color::named("ThemeVeryLightGray"));
    screen->draftDayAct();
    EXPECT_EQ(gameState().curPreSeasonWeek, 6);
    screen->randomRostAct();
    EXPECT_EQ(get<View>("randomRost")->backgroundColor, Color::named("setup1"));
    EXPECT_EQ(get<View>("defaultRost")->backgroundColor, Color::named("ThemeVeryLightGray"));
}

TEST_F(GenRosterScreen, ProgressTextsAndStepMarks) {
    // The full count is 28396, and 14198 is exactly half. 28395 is 99.996 percent and still reads
    // 99%, so the text cuts off rather than rounds, and 100% appears only when the count is
    // reached. Larger counts stay at 100%.
    for (auto [points, text] :
         {std::pair{0.f, "0%"}, std::pair{14198.f, "50%"}, std::pair{28395.f, "99%"},
          std::pair{28396.f, "100%"}, std::pair{40000.f, "100%"}})
        EXPECT_EQ(setupProgressText(points), text) << points;

    struct Marks {
        int stage;
        int shown;
    };
    // Stages 2 to 4 show as many marks as their number and 0 shows none. Both 5 and -1 lie outside
    // that run and show all four.
    for (const Marks m :
         {Marks{0, 0}, Marks{2, 2}, Marks{3, 3}, Marks{4, 4}, Marks{5, 4}, Marks{-1, 4}}) {
        // Stage and progress are set outside the screen, so nothing is drawn until the tick below.
        setSetupStage(m.stage);
        setSetupProgress(14198);
        tick();
        EXPECT_EQ(get<Label>("progLabel")->text, "50%");
        int shown = 0;
        for (const char* mark :
             {"setupOneCheck", "setupTwoCheck", "setupThreeCheck", "setupFourCheck"})
            shown += !get<ImageView>(mark)->hidden;
        EXPECT_EQ(shown, m.shown) << m.stage;
    }
    // The last pass left all four marks showing, so marks alone must not bring up the continue
    // button.
    EXPECT_TRUE(get<Button>("contBut")->hidden) << "no league yet";
}

TEST_F(GenRosterScreen, TheDefaultLeagueIsBuiltBehindTheRingAndContinueLeadsOn) {
    screen->defaultRostAct();
    screen->selRosterAct();
    // The views swap within selRosterAct, before the run loop has had a turn.
    EXPECT_TRUE(get<View>("allTypesView")->hidden);
    EXPECT_FALSE(get<View>("setupRandView")->hidden);
    // This carries the build to its end; the tick after it draws the final state.
    mainRunLoop().runUntilIdle();
    tick();
    EXPECT_EQ(get<Label>("progLabel")->text, "100%");
    EXPECT_FALSE(get<ImageView>("setupFourCheck")->hidden);
    EXPECT_FALSE(get<Button>("contBut")->hidden);
    // The league went into the slot the game was started in.
    ASSERT_TRUE(openSaveSlot(2));
    // The count reads whichever slot is open, so slot 2 has to be opened first.
    EXPECT_EQ(store().count<TeamNew>(), 32);

    get<Button>("contBut")->sendTap();
    EXPECT_TRUE(setupStopped());
    // The screen is still read after the tap has led on, so it has to outlive the change of
    // screen.
    EXPECT_FALSE(screen->timer()->isValid());
    EXPECT_EQ(application().visibleScreen()->screenName(), "CreateGMVC");
}

TEST_F(GenRosterScreen, BackDuringABuildStopsItBeforeAnythingMoreIsWritten) {
    screen->randomRostAct();
    screen->selRosterAct();
    // Back comes before the run loop gets a turn, so the job has been started but none of its
    // queued work has run through the loop.
    screen->backButton();
    EXPECT_FALSE(SetupJob::running());
    EXPECT_TRUE(setupStopped());
    EXPECT_FALSE(get<View>("allTypesView")->hidden);
    // Gives a leftover timer step the chance to draw or write, so the zero counts below mean
    // something.
    tick();
    EXPECT_TRUE(get<Button>("contBut")->hidden);
    EXPECT_EQ(store().count<TeamNew>(), 0);
    EXPECT_EQ(store().count<PlayerNew>(), 0);

    // Back again leaves for the save slots, where the unbuilt game is cleared away.
    screen->backButton();
    EXPECT_EQ(application().topScreen(), slots.get());
    ASSERT_TRUE(openSaveSlot(2));
    EXPECT_EQ(store().count<GameDetails>(), 0);
}

TEST_F(GenRosterScreen, ImportsThatFailSayWhyAndCanBeTriedAgain) {
    FileServer server;
    // An address that is served with an empty body, unlike /missing.json, which is never put on
    // the server and so answers 404.
    server.put("/nothing.json", "");
    screen->importRostAct();
    screen->selRosterAct();
    EXPECT_FALSE(get<View>("importView")->hidden);
    auto* roster = get<TextField>("importURLTextField");
    auto* staff = get<TextField>("importURLTextFieldStaff");
    auto* button = get<Button>("importBut");
    auto* outcome = get<Label>("importOutcome");

    struct Case {
        std::string roster, staff, outcome;
    };
    // The spaces around the /missing.json address must be trimmed, or the case would end as an
    // invalid URL instead of reaching the server.
    const Case cases[] = {
        {"", "", "IMPORT FAILED - NO URL GIVEN"},
        {"ftp://example.org/r.json", "", "IMPORT FAILED - INVALID ROSTER URL"},
        {"", "example.org", "IMPORT FAILED - INVALID STAFF URL"},
        {" " + server.address("/missing.json") + " ", "",
         "The roster file could not be downloaded: the server answered with status 404."},
        // A download that brings nothing says what failed; an empty answer is no JSON.
        {"", FileServer::closedAddress("/staff.json"),
         "IMPORT FAILED - STAFF URL COULD NOT BE REACHED"},
        {server.address("/nothing.json"), "", "IMPORT FAILED - NOT VALID JSON"},
    };
    // All cases share one screen, so each pass also shows that the failure before it left the form
    // usable.
    for (const Case& c : cases) {
        roster->text = c.roster;
        staff->text = c.staff;
        screen->importAct();
        mainRunLoop().runUntilIdle();
        tick();
        EXPECT_EQ(outcome->text, c.outcome);
        EXPECT_FALSE(outcome->hidden);
        EXPECT_TRUE(button->enabled);
        EXPECT_EQ(button->title, "IMPORT");
        EXPECT_TRUE(get<Button>("contBut")->hidden);
    }
    // Only the addresses that were fetched are remembered, trimmed.
    EXPECT_EQ(userDefaults().string("rosterURL"), server.address("/nothing.json"));
    // The closed staff address was tried above but never answered, so it must not be stored.
    EXPECT_EQ(userDefaults().string("staffURL"), "");
    EXPECT_EQ(store().count<TeamNew>(), 0);
}

}  // namespace
}  // namespace ostrel::testing
