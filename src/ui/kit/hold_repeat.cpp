#include "ui/kit/hold_repeat.h"

#include <algorithm>
#include <vector>

#include "ui/kit/button.h"
#include "ui/kit/run_loop.h"

namespace ostrel {

namespace {
// Every repeat alive, made and ended on the main loop with the screens that own them. Never
// freed: the app's screens outlive ordinary statics at exit, and their repeats still leave it.
std::vector<HoldRepeat*>& everyRepeat() {
    static auto* all = new std::vector<HoldRepeat*>;
    return *all;
}
}  // namespace

HoldRepeat::HoldRepeat() {
    everyRepeat().push_back(this);
}

HoldRepeat::~HoldRepeat() {
    if (timer_) timer_->invalidate();
    std::erase(everyRepeat(), this);
}

bool HoldRepeat::releaseHeld() {
    bool any = false;
    // A copy: what follows a release may close the screen of another repeat.
    for (HoldRepeat* repeat : std::vector<HoldRepeat*>(everyRepeat())) {
        if (std::find(everyRepeat().begin(), everyRepeat().end(), repeat) == everyRepeat().end() ||
            !repeat->holding())
            continue;
        any = true;
        const std::function<void()> after = repeat->afterRelease_;
        repeat->release();
        if (after) after();
    }
    return any;
}

void HoldRepeat::press(Step step) {
    timerReset = false;
    if (timer_) return;
    // The timer's block holds the step only: the screen that owns this repeat owns the timer.
    timer_ = mainRunLoop().scheduleTimer(interval, true,
                                         [this, step = std::move(step)](Timer&) { tick(step); });
    timer_->fire();
}

void HoldRepeat::tick(const Step& step) {
    if (timerReset) startTime = 0;
    const int t = startTime;
    step(t);
    startTime = t + 1;
}

void HoldRepeat::release() {
    startTime = 0;
    if (timer_) timer_->invalidate();
    timer_.reset();
    timerReset = true;
}

void HoldRepeat::attach(Button& button, Step step, std::function<void()> afterRelease) {
    button.onPress = [this, step = std::move(step), afterRelease] {
        if (!holding()) afterRelease_ = afterRelease;
        press(step);
    };
    button.onRelease = [this, afterRelease = std::move(afterRelease)] {
        release();
        if (afterRelease) afterRelease();
    };
}

}  // namespace ostrel
