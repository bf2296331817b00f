// Press and hold on a stepper button: a step at the touch, one every 0.1 s while held, the tick
// count each step is given, one timer for all buttons, and the release.
#include <gtest/gtest.h>

#include "sample_screens.h"
#include "ui/kit/button.h"
#include "ui/kit/hold_repeat.h"

namespace ostrel::testing {
namespace {

using HoldRepeatTest = KitTest;

TEST_F(HoldRepeatTest, HeldButtonStepsAtTheTouchAndEveryTenthUntilReleased) {
    Button up("upBut"), down("downBut");
    HoldRepeat hold;
    std::vector<int> ticks;
    int released = 0;
    hold.attach(up, [&](int t) { ticks.push_back(t); }, [&] { ++released; });
    hold.attach(down, [&](int t) { ticks.push_back(-100 - t); }, [&] { ++released; });

    up.handleEvent(Json{{"type", "press"}});
    EXPECT_EQ(ticks, std::vector<int>({0}));  // the touch itself
    mainRunLoop().advance(0.35);
    EXPECT_EQ(ticks, std::vector<int>({0, 1, 2, 3}));
    // A second button while one is held starts no second timer.
    down.handleEvent(Json{{"type", "press"}});
    mainRunLoop().advance(0.1);
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks.back(), 4);
    // Releasing either stops the hold; the next press counts from 0 again.
    down.handleEvent(Json{{"type", "release"}});
    EXPECT_FALSE(hold.holding());
    EXPECT_TRUE(hold.timerReset);
    EXPECT_EQ(released, 1);
    mainRunLoop().advance(1);
    EXPECT_EQ(ticks.size(), 5u);
    down.handleEvent(Json{{"type", "press"}});
    EXPECT_EQ(ticks.back(), -100);
    down.handleEvent(Json{{"type", "release"}});
    // A release with nothing held still runs what follows it.
    up.handleEvent(Json{{"type", "release"}});
    EXPECT_EQ(released, 3);
}

}  // namespace
}  // namespace ostrel::testing
