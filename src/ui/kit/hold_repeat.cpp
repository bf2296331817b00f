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

// Acts on every repeat whose press is held; false when none is. Over a copy, each still alive
// when its turn comes: what one does may close the screen of another.
template <class Act>
bool eachHeld(Act act) {
    bool any = false;
    for (HoldRepeat* repeat : std::vector<HoldRepeat*>(everyRepeat())) {
        if (std::find(everyRepeat().begin(), everyRepeat().end(), repeat) == everyRepeat().end() ||
            !repeat->holding())
            continue;
        any = true;
        act(*repeat);
    }
    return any;
}
}  // namespace

HoldRepeat::HoldRepeat() {
    everyRepeat().push_back(this);
}

HoldRepeat::~HoldRepeat() {
    std::erase(everyRepeat(), this);
}

bool HoldRepeat::tickHeld(int ticks) {
    return eachHeld([ticks](HoldRepeat& repeat) { repeat.tick(ticks); });
}

bool HoldRepeat::releaseHeld() {
    return eachHeld([](HoldRepeat& repeat) {
        const std::function<void()> after = repeat.afterRelease_;
        repeat.release();
        if (after) after();
    });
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
