// The main run loop: it owns the views and runs all game logic. Timers, delayed calls and work
// posted from other threads run here, one at a time; a failure of the world one of them meets
// becomes an alert (Application::reportFailure) and the loop goes on. Tests switch it to a virtual
// clock and step it with advance() and runUntilIdle(), so a 2-second delay needs no waiting.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ostrel {

class RunLoop;

// A timer of the main run loop. A repeating timer fires at most once per turn: after a long
// turn it skips the fires it missed instead of catching up in a burst. The timer keeps whatever
// its block captures (its target) until it is invalidated.
class Timer {
  public:
    void invalidate();
    bool isValid() const { return valid_; }
    // Runs the block now; a one-shot timer is then invalidated, a repeating one keeps its schedule.
    void fire();
    double interval() const { return interval_; }
    double fireDate() const { return fireAt_; }

  private:
    friend class RunLoop;
    std::function<void(Timer&)> block_;
    double interval_ = 0;
    double fireAt_ = 0;
    bool repeats_ = false;
    bool valid_ = true;
    unsigned long sequence_ = 0;
};

class RunLoop {
  public:
    RunLoop();
    ~RunLoop();

    // Seconds on this loop's clock (virtual in tests, else since the program started).
    double now() const;

    std::shared_ptr<Timer> scheduleTimer(double interval, bool repeats,
                                         std::function<void(Timer&)> block);
    // Runs the call once, `delay` seconds from now.
    void runAfter(double delay, std::function<void()> call);
    // From any thread: runs the work on the loop at its next turn.
    void post(std::function<void()> work);
    // From another thread: runs the work on the loop and waits for its result.
    template <class F>
    auto invoke(F&& work) -> decltype(work());

    // Tests: a clock that only moves when told to.
    void useVirtualClock();
    // Moves the virtual clock forward, running every timer and delayed call at its own time.
    void advance(double seconds);
    // Moves the virtual clock without running anything, as a turn that took that long would.
    void stall(double seconds) { virtualNow_ += seconds; }
    // Runs everything that is ready now, including work that the background queue posts back.
    void runUntilIdle();
    // Forgets every timer, delayed call and posted work (tests, between cases).
    void reset();

    // The program's loop: runs until stop().
    void run();
    void stop();

    // Called after every turn of the loop that ran something (the browser bridge sends the new
    // view tree from here).
    void addTurnObserver(std::function<void()> observer);
    bool isLoopThread() const;
    // How many timers, delayed calls and posted works have run so far: an observer of the turn
    // tells by it whether anything ran after a work of its own.
    unsigned long callsRun() const { return callsRun_; }

  private:
    struct Delayed {
        double at;
        unsigned long sequence;
        std::function<void()> call;
    };
    bool runTurn();  // one turn at the current time; true when anything ran
    double nextDueTime() const;
    bool drainPosted();

    bool virtual_ = false;
    double virtualNow_ = 0;
    double realStart_;
    unsigned long sequence_ = 0;
    unsigned long callsRun_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<Delayed> delayed_;
    std::vector<std::function<void()>> observers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> posted_;
    bool stopped_ = false;
    std::thread::id loopThread_;
};

RunLoop& mainRunLoop();

// The one background queue: tasks run in order on a worker thread of their own.
class BackgroundQueue {
  public:
    BackgroundQueue();
    ~BackgroundQueue();
    void async(std::function<void()> task);
    // Runs the task on the queue and waits for it (the post-game write); what it throws is
    // thrown here. A failure of a task nobody waits for is told on the main loop.
    void sync(const std::function<void()>& task);
    void waitUntilIdle();

  private:
    void work();
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

BackgroundQueue& backgroundQueue();

template <class F>
auto RunLoop::invoke(F&& work) -> decltype(work()) {
    using R = decltype(work());
    if (isLoopThread()) return work();
    auto task = std::make_shared<std::packaged_task<R()>>(std::forward<F>(work));
    auto result = task->get_future();
    post([task] { (*task)(); });
    return result.get();
}

}  // namespace ostrel
