#include "ui/kit/hold_repeat.h"

#include <algorithm>
#include <vector>

#include "ui/kit/button.h"

namespace ostrel {

namespace {
// Every repeat alive, made and ended on the main loop with the screens that own them. Never
// freed: the app's screens outlive ordinary statics at exit, and their repeats still leave it.
std::vector<HoldRepeat*>& everyRepeat() {
    static auto* all = new std::vector<HoldRepeat*>;
    return *all;
}

bool alive(HoldRepeat* repeat) {
    return std::find(everyRepeat().begin(), everyRepeat().end(), repeat) != everyRepeat().end();
}
}  // namespace

HoldRepeat::HoldRepeat() {
    everyRepeat().push_back(this);
}

HoldRepeat::~HoldRepeat() {
    std::erase(everyRepeat(), this);
}

bool HoldRepeat::tickHeld(int ticks) {
    bool any = false;
    // A copy: a step may close the screen of another repeat.
    for (HoldRepeat* repeat : std::vector<HoldRepeat*>(everyRepeat())) {
        if (!alive(repeat) || !repeat->holding()) continue;
        any = true;
        repeat->tick(ticks);
    }
    return any;
}

bool HoldRepeat::releaseHeld() {
    bool any = false;
    // A copy: what follows a release may close the screen of another repeat.
    for (HoldRepeat* repeat : std::vector<HoldRepeat*>(everyRepeat())) {
        if (!alive(repeat) || !repeat->holding()) continue;
        any = true;
        const std::function<void()> after = repeat->afterRelease_;
        repeat->release();
        if (after) after();
    }
    return any;
}

void HoldRepeat::press(Step step) {
    timerReset = false;
    if (holding()) return;
    step_ = std::move(step);
    tick();
}

void HoldRepeat::tick(int ticks) {
    for (int i = 0; i < ticks && holding(); ++i) {
        if (timerReset) startTime = 0;
        const int t = startTime;
        // A copy: the step may end the hold.
        const Step step = step_;
        step(t);
        startTime = t + 1;
    }
}

void HoldRepeat::release() {
    startTime = 0;
    step_ = nullptr;
    timerReset = true;
}

void HoldRepeat::attach(Button& button, Step step, std::function<void()> afterRelease) {
    button.onPress = [this, step = std::move(step), afterRelease] {
        if (!holding()) afterRelease_ = afterRelease;
        press(step);
    };
    button.onTick = [this](int ticks) { tick(ticks); };
    button.onRelease = [this, afterRelease = std::move(afterRelease)] {
        release();
        if (afterRelease) afterRelease();
    };
}

}  // namespace ostrel
