// Press and hold: the one repeating timer of a screen's stepper buttons. A press steps at once
// and then every 0.1 s until the release; each step is told how many ticks the press has lasted,
// so a screen grows its step size with the hold. One timer serves every button of the screen:
// a second press while one is held starts nothing. Every press-and-hold control of the game goes
// through here, so a release that cannot reach its button (disabled or covered since, or its
// page gone) still ends the hold: releaseHeld().
#pragma once

#include <functional>
#include <memory>

namespace ostrel {

class Button;
class Timer;

class HoldRepeat {
  public:
    static constexpr double interval = 0.1;

    // The step gets the tick count of the press (0 at the touch itself).
    using Step = std::function<void(int tick)>;

    HoldRepeat();
    HoldRepeat(const HoldRepeat&) = delete;
    HoldRepeat& operator=(const HoldRepeat&) = delete;
    ~HoldRepeat();

    // Touch down: steps now and repeats until release(); nothing when a press is already held.
    void press(Step step);
    // Touch up (inside, outside or cancelled): stops the repeat.
    void release();
    bool holding() const { return timer_ != nullptr; }

    // Wires a button: its press repeats the step, its release stops it and then runs afterRelease
    // (a list filtered again, say).
    void attach(Button& button, Step step, std::function<void()> afterRelease = {});

    // Ends every hold in progress as its button's release would; false when none was held.
    static bool releaseHeld();

    // The tick count of the press in progress and whether no press is held.
    int startTime = 0;
    bool timerReset = true;

  private:
    void tick(const Step& step);
    std::shared_ptr<Timer> timer_;
    std::function<void()> afterRelease_;  // of the button pressed
};

}  // namespace ostrel
