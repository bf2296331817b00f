#include "ui/kit/hold_repeat.h"

#include "ui/kit/button.h"
#include "ui/kit/run_loop.h"

namespace ostrel {

HoldRepeat::~HoldRepeat() {
    if (timer_) timer_->invalidate();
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
    button.onPress = [this, step = std::move(step)] { press(step); };
    button.onRelease = [this, afterRelease = std::move(afterRelease)] {
        release();
        if (afterRelease) afterRelease();
    };
}

}  // namespace ostrel
