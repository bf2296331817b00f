// Press and hold: the one repeat of a screen's stepper buttons. A press steps at once and then
// once for every tick of the hold until the release; each step is told how many ticks the press
// has lasted, so a screen grows its step size with the hold. The page ticks every 0.1 s while
// the button is down (the ticks made while the game is busy come together in one event), so a
// hold lasts as long as the player held it, however late the game hears of it. One repeat
// serves every button of the screen: a second press while one is held starts nothing. Every
// press-and-hold control of the game goes through here, so a tick or a release that cannot
// reach its button (disabled or covered since, or its page gone) still reaches the hold:
// tickHeld(), releaseHeld().
#pragma once

#include <functional>

namespace ostrel {

class Button;

class HoldRepeat {
  public:
    // The step gets the tick count of the press (0 at the touch itself).
    using Step = std::function<void(int tick)>;

    HoldRepeat();
    HoldRepeat(const HoldRepeat&) = delete;
    HoldRepeat& operator=(const HoldRepeat&) = delete;
    ~HoldRepeat();

    // Touch down: steps now and again at each tick until release(); nothing when a press is
    // already held.
    void press(Step step);
    // `ticks` ticks of the hold: the held step again for each; nothing when no press is held.
    void tick(int ticks = 1);
    // Touch up (inside, outside or cancelled): ends the hold.
    void release();
    bool holding() const { return static_cast<bool>(step_); }

    // Wires a button: its press starts the hold, its ticks repeat the step, its release ends it
    // and then runs afterRelease (a list filtered again, say).
    void attach(Button& button, Step step, std::function<void()> afterRelease = {});

    // Steps or ends every hold in progress as its button's tick or release would; false when
    // none was held.
    static bool tickHeld(int ticks = 1);
    static bool releaseHeld();

    // The tick count of the press in progress and whether no press is held.
    int startTime = 0;
    bool timerReset = true;

  private:
    Step step_;                           // of the button held
    std::function<void()> afterRelease_;  // of the button pressed
};

}  // namespace ostrel
