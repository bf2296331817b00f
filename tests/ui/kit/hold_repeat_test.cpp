// Press and hold on a stepper button: a step at the touch, one at each tick of the page while
// held, the tick count each step is given, one hold for all buttons, and the release.
#include "ui/kit/hold_repeat.h"

#include <gtest/gtest.h>

#include <memory>

#include "sample_screens.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"

namespace ostrel::testing {
namespace {

using HoldRepeatTest = KitTest;

TEST_F(HoldRepeatTest, HeldButtonStepsAtTheTouchAndAtEachTickUntilReleased) {
    Button up("upBut"), down("downBut");
    HoldRepeat hold;
    std::vector<int> ticks;
    int released = 0;
    hold.attach(
        up, [&](int t) { ticks.push_back(t); }, [&] { ++released; });
    hold.attach(
        down, [&](int t) { ticks.push_back(-100 - t); }, [&] { ++released; });
    const Json tick{{"type", "tick"}, {"ticks", 1}};

    up.handleEvent(Json{{"type", "press"}});
    EXPECT_EQ(ticks, std::vector<int>({0}));  // the touch itself
    up.handleEvent(tick);
    // Ticks the page made while the game was busy come together.
    up.handleEvent(Json{{"type", "tick"}, {"ticks", 2}});
    EXPECT_EQ(ticks, std::vector<int>({0, 1, 2, 3}));
    // A second button while one is held starts nothing: the ticks go on with the first.
    down.handleEvent(Json{{"type", "press"}});
    down.handleEvent(tick);
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks.back(), 4);
    // Releasing either stops the hold; the next press counts from 0 again.
    down.handleEvent(Json{{"type", "release"}});
    EXPECT_FALSE(hold.holding());
    EXPECT_TRUE(hold.timerReset);
    EXPECT_EQ(released, 1);
    up.handleEvent(tick);
    EXPECT_EQ(ticks.size(), 5u);
    down.handleEvent(Json{{"type", "press"}});
    EXPECT_EQ(ticks.back(), -100);
    down.handleEvent(Json{{"type", "release"}});
    // A release with nothing held still runs what follows it.
    up.handleEvent(Json{{"type", "release"}});
    EXPECT_EQ(released, 3);
}

// The length of a hold is the page's, told by its ticks: however long the game waits for the
// release (a busy machine), a click is one step and a hold of three ticks is four.
TEST_F(HoldRepeatTest, AReleaseHeardLateAddsNoStep) {
    Button up("upBut");
    HoldRepeat hold;
    std::vector<int> ticks;
    hold.attach(up, [&](int t) { ticks.push_back(t); });
    up.handleEvent(Json{{"type", "press"}});
    mainRunLoop().advance(1);
    up.handleEvent(Json{{"type", "release"}});
    EXPECT_EQ(ticks, std::vector<int>({0}));

    ticks.clear();
    up.handleEvent(Json{{"type", "press"}});
    for (int i = 0; i < 3; ++i) {
        mainRunLoop().advance(0.7);
        up.handleEvent(Json{{"type", "tick"}, {"ticks", 1}});
    }
    mainRunLoop().advance(2);
    up.handleEvent(Json{{"type", "release"}});
    EXPECT_EQ(ticks, std::vector<int>({0, 1, 2, 3}));
}

// A stepper whose button is disabled at the end of its range, three steps up.
class StepperVC : public ViewController {
  public:
    HoldRepeat hold;
    Button* up = nullptr;
    int steps = 0;
    int released = 0;

  protected:
    void viewDidLoad() override {
        up = view().add<Button>("upBut");
        hold.attach(
            *up, [this](int) { up->enabled = ++steps < 3; }, [this] { ++released; });
    }
};

// The ticks and the release reach the hold whatever became of its button meanwhile: disabled at
// the end of its range, covered by an alert, or gone with its screen; and with nothing to tell
// (a page that went without letting go), the hold can still be ended from outside.
TEST_F(HoldRepeatTest, TicksAndTheReleaseReachTheHoldWhereverItsButtonIsNow) {
    auto screen = std::make_shared<StepperVC>();
    application().setRootViewController(screen);
    const Json press{{"type", "press"}, {"id", "upBut"}};
    const Json tick{{"type", "tick"}, {"id", "upBut"}, {"ticks", 1}};
    const Json release{{"type", "release"}, {"id", "upBut"}};

    application().handleEvent(press);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(application().handleEvent(tick));
    EXPECT_FALSE(screen->up->enabled);
    EXPECT_EQ(screen->steps, 4);
    EXPECT_TRUE(application().handleEvent(release));
    EXPECT_FALSE(screen->hold.holding());
    EXPECT_EQ(screen->released, 1);

    screen->up->enabled = true;
    application().handleEvent(press);
    auto alert = AlertController::make("Cap Space", "");
    alert->addAction("OK", AlertController::ActionStyle::Default);
    screen->present(alert);
    EXPECT_TRUE(application().handleEvent(tick));
    EXPECT_EQ(screen->steps, 6);
    EXPECT_TRUE(application().handleEvent(release));
    EXPECT_FALSE(screen->hold.holding());
    EXPECT_NE(application().currentAlert(), nullptr);
    application().handleEvent({{"type", "alert"}, {"action", "OK"}});

    screen->up->enabled = true;
    application().handleEvent(press);
    EXPECT_TRUE(screen->hold.holding());
    EXPECT_TRUE(HoldRepeat::releaseHeld());
    EXPECT_FALSE(screen->hold.holding());
    EXPECT_EQ(screen->released, 3);
    EXPECT_FALSE(HoldRepeat::releaseHeld());
    const int steps = screen->steps;
    EXPECT_FALSE(HoldRepeat::tickHeld());
    EXPECT_EQ(screen->steps, steps);
}

// The app's screens sit in a static that is freed after the kit's own at exit: a repeat freed
// then must not touch what is gone.
std::unique_ptr<HoldRepeat> repeatFreedAtExit;

TEST_F(HoldRepeatTest, ARepeatFreedAtTheProgramsExitTouchesNothingGone) {
    repeatFreedAtExit = std::make_unique<HoldRepeat>();
}

}  // namespace
}  // namespace ostrel::testing
