/*
 * Runs timers, delayed calls and posted work on one thread, and background tasks on a worker. A
 * turn drains posted work, runs what is due by time, drains again, then calls the observers if
 * anything ran. run() repeats turns in real time; advance() and runUntilIdle() step them by hand.
 * The loop's mutex_ guards just posted_ and stopped_, so other threads may use post() and stop(),
 * while timers and delayed calls must be scheduled on the loop's thread.
 */
#include "ui/kit/run_loop.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/failure.h"
#include "core/fatal.h"
#include "ui/kit/application.h"

namespace ostrel {
namespace {
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Each timer, delayed call and posted work is an event boundary of its own: a failure of the
// world it meets becomes an alert, and the loop goes on.
template <class F>
void runGuarded(F&& call) {
    const Application::EventScope scope;
    // Only Failure stops here; another exception leaves the turn and reaches whoever runs the
    // loop.
    try {
        call();
    } catch (const Failure& failure) {
        application().reportFailure(failure);
    }
}
}  // namespace

void Timer::invalidate() {
    valid_ = false;
    block_ = nullptr;  // lets go of the target
}

void Timer::fire() {
    if (!valid_) return;
    auto block = block_;  // the block may invalidate the timer and drop itself
    if (!repeats_) valid_ = false;
    if (block) block(*this);
    if (!repeats_) block_ = nullptr;
}

RunLoop::RunLoop() : realStart_(steadySeconds()), loopThread_(std::this_thread::get_id()) {}
RunLoop::~RunLoop() = default;

double RunLoop::now() const {
    return virtual_ ? virtualNow_ : steadySeconds() - realStart_;
}

bool RunLoop::isLoopThread() const {
    return std::this_thread::get_id() == loopThread_;
}

std::shared_ptr<Timer> RunLoop::scheduleTimer(double interval, bool repeats,
                                              std::function<void(Timer&)> block) {
    auto timer = std::make_shared<Timer>();
    timer->block_ = std::move(block);
    // The floor keeps a repeating timer moving: with interval 0 the skip loop in runTurn would
    // never get past the current time.
    timer->interval_ = std::max(interval, 0.0001);
    timer->fireAt_ = now() + timer->interval_;
    timer->repeats_ = repeats;
    // Timers and delayed calls share one counter, which settles the order of those due at the same
    // time.
    timer->sequence_ = ++sequence_;
    timers_.push_back(timer);
    return timer;
}

void RunLoop::runAfter(double delay, std::function<void()> call) {
    delayed_.push_back({now() + std::max(delay, 0.0), ++sequence_, std::move(call)});
}

void RunLoop::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(work));
    }
    wake_.notify_all();
}

void RunLoop::useVirtualClock() {
    virtual_ = true;
    virtualNow_ = 0;
    loopThread_ = std::this_thread::get_id();
}

void RunLoop::reset() {
    // Callers may still hold these timers, so each is invalidated, which also lets go of its
    // captures. Observers and the clock stay.
    for (auto& t : timers_) t->invalidate();
    timers_.clear();
    delayed_.clear();
    std::lock_guard lock(mutex_);
    posted_.clear();
    stopped_ = false;
}

void RunLoop::addTurnObserver(std::function<void()> observer) {
    observers_.push_back(std::move(observer));
}

bool RunLoop::drainPosted() {
    bool ran = false;
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            if (posted_.empty()) break;
            // Taken out under the lock but run without it, so the work may call post() itself;
            // what it posts runs in this same drain.
            work = std::move(posted_.front());
            posted_.pop_front();
        }
        ++callsRun_;
        runGuarded(work);
        ran = true;
    }
    return ran;
}

bool RunLoop::runTurn() {
    bool ran = drainPosted();
    // A hair of slack, so a timer due at 10.0 counts as due when the clock reads 9.9999999999.
    const double t = now() + 1e-9;
    // Delayed calls and timers that are due, in the order they fell due.
    struct Due {
        double at;
        unsigned long sequence;
        std::function<void()> call;
        std::shared_ptr<Timer> timer;
    };
    // Due calls are gathered before any of them runs, so a call may schedule more without
    // disturbing the lists; what it schedules waits for a later turn, even with zero delay.
    std::vector<Due> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->at <= t) {
            due.push_back({it->at, it->sequence, std::move(it->call), nullptr});
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& timer : timers_)
        if (timer->valid_ && timer->fireAt_ <= t)
            due.push_back({timer->fireAt_, timer->sequence_, nullptr, timer});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.sequence < b.sequence;
    });
    for (Due& d : due) {
        if (d.timer) {
            if (!d.timer->valid_) continue;
            ++callsRun_;
            // With interval 1, due at 10 and a clock at 13.5, it fires once and is next due at 14.
            if (d.timer->repeats_) {
                // One fire for this turn; the next one is the first scheduled time after now.
                while (d.timer->fireAt_ <= t) d.timer->fireAt_ += d.timer->interval_;
            }
            runGuarded([&] { d.timer->fire(); });
        } else {
            ++callsRun_;
            runGuarded(d.call);
        }
        ran = true;
    }
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& timer) { return !timer->valid_; });
    // drainPosted() stands first because || would skip it once ran is true.
    ran = drainPosted() || ran;
    if (ran)
        for (auto& observer : observers_) observer();
    return ran;
}

double RunLoop::nextDueTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& d : delayed_) next = std::min(next, d.at);
    for (const auto& timer : timers_)
        if (timer->valid_) next = std::min(next, timer->fireAt_);
    return next;
}

void RunLoop::runUntilIdle() {
    for (;;) {
        // Background tasks may post work, so they finish before the turn. The loop ends only after
        // a turn that ran nothing, with the queue idle and nothing posted.
        backgroundQueue().waitUntilIdle();
        bool ran = runTurn();
        bool pending;
        {
            std::lock_guard lock(mutex_);
            pending = !posted_.empty();
        }
        if (!ran && !pending) {
            backgroundQueue().waitUntilIdle();
            std::lock_guard lock(mutex_);
            if (posted_.empty()) return;
        }
    }
}

void RunLoop::advance(double seconds) {
    OSTREL_CHECK(virtual_, "advance() needs the virtual clock");
    const double target = virtualNow_ + seconds;
    runUntilIdle();
    for (;;) {
        double next = nextDueTime();
        // The clock stops at each due time: advance(2) with a timer every 0.5 runs turns at 0.5,
        // 1, 1.5 and 2. If a call stalls beyond the target, what fell due by then still runs.
        if (next > std::max(target, virtualNow_)) break;
        virtualNow_ = std::max(virtualNow_, next);
        runUntilIdle();
    }
    virtualNow_ = std::max(virtualNow_, target);  // a stalled turn may have passed it
    runUntilIdle();
}

void RunLoop::run() {
    loopThread_ = std::this_thread::get_id();
    for (;;) {
        runTurn();
        // The lock is held from these checks until the wait, so a post() or stop() in between
        // can't be missed.
        std::unique_lock lock(mutex_);
        if (stopped_) return;
        if (!posted_.empty()) continue;
        double wait = nextDueTime() - now();
        if (wait <= 0) continue;
        auto pred = [&] { return stopped_ || !posted_.empty(); };
        if (wait > 3600)
            wake_.wait(lock, pred);
        else
            wake_.wait_for(lock, std::chrono::duration<double>(wait), pred);
        if (stopped_) return;
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_all();
}

RunLoop& mainRunLoop() {
    static RunLoop loop;
    return loop;
}

// thread_ is declared last, so the mutex, conditions and flags exist before the worker uses them.
BackgroundQueue::BackgroundQueue() : thread_([this] { work(); }) {}

BackgroundQueue::~BackgroundQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BackgroundQueue::async(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_all();
}

void BackgroundQueue::sync(const std::function<void()>& task) {
    std::promise<void> done;
    // The captured references stay valid because the caller waits for the promise. Calling sync()
    // from a task of this queue would block forever, as its one worker would wait for itself.
    async([&] {
        try {
            task();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());  // the waiting caller meets it
        }
    });
    done.get_future().get();
}

void BackgroundQueue::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return tasks_.empty() && !busy_; });
}

void BackgroundQueue::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        // Stopping alone doesn't end the worker: tasks still queued run first, and the destructor
        // waits for them.
        if (tasks_.empty()) return;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        // Set before the lock is released, so waitUntilIdle() doesn't take an empty tasks_ for
        // idle while the last task runs.
        busy_ = true;
        lock.unlock();
        try {
            task();
        } catch (const Failure& failure) {
            // Nobody waits on the task: the failure is told on the main loop.
            mainRunLoop().post([failure] { throw failure; });
        }
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

BackgroundQueue& backgroundQueue() {
    static BackgroundQueue queue;
    return queue;
}

}  // namespace ostrel
