// The main run loop on its virtual clock: timers, delayed calls, work from other threads and
// the background queue.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sample_screens.h"

namespace ostrel::testing {
namespace {

using RunLoopTest = KitTest;

TEST_F(RunLoopTest, TenthOfASecondTimerFiresOncePerTickForTenSeconds) {
    RunLoop& loop = mainRunLoop();
    int fires = 0;
    auto timer = loop.scheduleTimer(0.1, true, [&](Timer&) { ++fires; });
    for (int step = 0; step < 100; ++step) loop.advance(0.1);
    EXPECT_EQ(fires, 100);
    loop.advance(10.0);  // one big step still fires once per interval
    EXPECT_EQ(fires, 200);

    // Fire now: runs at once and keeps the schedule; invalidate stops it for good.
    const double due = timer->fireDate();
    timer->fire();
    EXPECT_EQ(fires, 201);
    EXPECT_EQ(timer->fireDate(), due);
    timer->invalidate();
    EXPECT_FALSE(timer->isValid());
    loop.advance(1);
    EXPECT_EQ(fires, 201);
}

TEST_F(RunLoopTest, RepeatingTimerSkipsMissedFiresAfterALongTick) {
    RunLoop& loop = mainRunLoop();
    int fires = 0;
    auto timer = loop.scheduleTimer(0.1, true, [&](Timer&) { ++fires; });
    // A delayed call at 0.05 s keeps the loop busy for 3 s.
    loop.runAfter(0.05, [&] { loop.stall(3.0); });
    loop.advance(0.05);
    loop.runUntilIdle();
    EXPECT_EQ(fires, 1);  // one fire for the long turn, no burst of thirty
    EXPECT_GT(timer->fireDate(), loop.now());
    loop.advance(0.1);
    EXPECT_EQ(fires, 2);
}

TEST_F(RunLoopTest, TimerKeepsItsTargetUntilInvalidated) {
    RunLoop& loop = mainRunLoop();
    auto screen = std::make_shared<ListVC>();
    std::weak_ptr<ListVC> watch = screen;
    int ticks = 0;
    auto timer = loop.scheduleTimer(0.5, true, [screen, &ticks](Timer& t) {
        if (++ticks == 3) t.invalidate();
    });
    screen.reset();
    EXPECT_FALSE(watch.expired());  // the timer holds the screen
    loop.advance(2.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(watch.expired());  // let go once invalidated
}

TEST_F(RunLoopTest, DelayedCallsRunAtTheirTimeInOrder) {
    RunLoop& loop = mainRunLoop();
    std::vector<std::string> order;
    loop.runAfter(2.0, [&] { order.push_back("two"); });
    loop.runAfter(0.5, [&] { order.push_back("half"); });
    loop.runAfter(2.0, [&] { order.push_back("two again"); });
    loop.advance(1.9);
    EXPECT_EQ(order, (std::vector<std::string>{"half"}));
    loop.advance(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"half", "two", "two again"}));
}

TEST_F(RunLoopTest, WorkFromOtherThreadsAndTheBackgroundQueueRunsOnTheLoop) {
    RunLoop& loop = mainRunLoop();
    std::atomic<int> posted{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&] { loop.post([&] { ++posted; }); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(posted, 0);  // nothing runs until the loop turns
    loop.runUntilIdle();
    EXPECT_EQ(posted, 4);

    std::thread::id worker, back;
    backgroundQueue().async([&] {
        worker = std::this_thread::get_id();
        loop.post([&] { back = std::this_thread::get_id(); });
    });
    loop.runUntilIdle();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(back, std::this_thread::get_id());

    int written = 0;
    backgroundQueue().sync([&] { written = 7; });
    EXPECT_EQ(written, 7);
}

}  // namespace
}  // namespace ostrel::testing
