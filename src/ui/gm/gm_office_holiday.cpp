// The GM office's holiday panel: the number of weeks by press-and-hold steppers, the week's
// checks before the run, and the run itself, one week per tick of its timer.
#include <algorithm>

#include "core/failure.h"
#include "records/game_state.h"
#include "season/holiday.h"
#include "ui/gm/gm_career.h"
#include "ui/gm/gm_office_vc.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/shell/gate_refusal_alert.h"

namespace ostrel {
namespace {

constexpr double holidayTickSeconds = 0.5;

// Weeks a step moves by the tick count of the press: a tap one, a hold pauses, then speeds up.
Int holidayStepSize(int tick) {
    if (tick == 0 || tick == 3) return 1;
    if (tick < 3) return 0;
    return 2;
}

}  // namespace

void GMOfficeVC::fillWeekLabels() {
    const GameState& gs = gameState();
    targetWk = gs.curWeek + simWeekNum;
    holidayNumber_->text = std::to_string(simWeekNum);
    holidaySubNumber_->text = holidayWeekText("To Week ", targetWk, gs.curSeasonLength);
}

void GMOfficeVC::goOnHoliday() {
    holidayView_->hidden = false;
}

void GMOfficeVC::holidayCancelAct() {
    if (simmingFlag || running_) return;
    holidayView_->hidden = true;
}

void GMOfficeVC::stepWeeks(int tick, int direction) {
    if (running_) return;
    const GameState& gs = gameState();
    const Int most = std::max<Int>(holidayLastWeek() - gs.curWeek, 1);
    simWeekNum = std::clamp<Int>(simWeekNum + direction * holidayStepSize(tick), 1, most);
    fillWeekLabels();
}

void GMOfficeVC::holidayDownF(int tick) {
    stepWeeks(tick, -1);
}

void GMOfficeVC::holidayUpF(int tick) {
    stepWeeks(tick, 1);
}

void GMOfficeVC::simWeeksAct() {
    // A second press before the run starts starts nothing more.
    if (running_ || startQueued_ || !holidayAvailable()) return;
    if (const auto refusal = weekGateRefusal()) {
        presentGateRefusal(*this, *refusal);
        return;
    }
    // The run starts on a later turn of the main loop, after this press has been handled; the
    // flag that guards the ticks is only ever touched there.
    startQueued_ = true;
    std::weak_ptr<ViewController> self = shared_from_this();
    mainRunLoop().post([self] {
        if (auto screen = std::static_pointer_cast<GMOfficeVC>(self.lock()))
            screen->startHolidayRun();
    });
}

void GMOfficeVC::startHolidayRun() {
    startQueued_ = false;
    running_ = true;
    // Its weeks are one action, a tick each.
    application().beginAction();
    simmingFlag = false;
    if (TabBarController* tabs = tabBarController()) tabs->tabBarHidden = true;
    if (NavigationController* nav = navigationController()) nav->navigationBarHidden = true;
    simWeeks_->userInteractionEnabled = false;
    holidayDown_->userInteractionEnabled = false;
    holidayUp_->userInteractionEnabled = false;
    holidayCancel_->hidden = true;
    simWeeks_->title.clear();
    activityIndicator_->hidden = false;
    activityIndicator_->startAnimating();
    hold_.release();
    const GameState& gs = gameState();
    holidayNumber_->text = "Simming...";
    holidaySubNumber_->text = holidayWeekText("Week ", gs.curWeek, gs.curSeasonLength);
    if (timer_) timer_->invalidate();
    std::weak_ptr<ViewController> self = shared_from_this();
    timer_ = mainRunLoop().scheduleTimer(holidayTickSeconds, true, [self](Timer& timer) {
        if (auto screen = std::static_pointer_cast<GMOfficeVC>(self.lock()))
            screen->updateDisplay();
        else
            timer.invalidate();
    });
}

void GMOfficeVC::updateDisplay() {
    GameState& gs = gameState();
    if (gs.curWeek >= std::min(targetWk, holidayLastWeek())) {
        endHolidayRun();
        application().endAction();
        gs.slotLoadFlag = false;
        performSegue("unwindToTab", this);
        return;
    }
    if (simmingFlag) return;
    simmingFlag = true;
    // Cleared however the week ends, a failure of the store included.
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{simmingFlag};
    // The run ends on the office, the weeks played kept.
    const auto stopOnOffice = [this] {
        endHolidayRun();
        simWeekNum = 1;
        fillWeekLabels();
    };
    HolidayOutcome outcome;
    try {
        outcome = playHolidayWeek(targetWk);
    } catch (const Failure&) {
        // A week the file refused: its alert is told once, not at every tick, and a new
        // holiday goes on from where the markers left the league. The alert ends the action.
        stopOnOffice();
        throw;
    }
    if (outcome.end == HolidayOutcome::End::Refused) {
        // The weeks played so far had the between-phase page's work; the user answers the
        // refusal from here, as from the next-game tab.
        stopOnOffice();
        application().endAction();
        presentGateRefusal(*this, *outcome.refusal);
        return;
    }
    holidayNumber_->text = "Simming...";
    holidaySubNumber_->text = holidayWeekText("Week ", gs.curWeek, gs.curSeasonLength);
}

void GMOfficeVC::endHolidayRun() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    running_ = false;
    activityIndicator_->stopAnimating();
    activityIndicator_->hidden = true;
    if (TabBarController* tabs = tabBarController()) tabs->tabBarHidden = false;
    if (NavigationController* nav = navigationController()) nav->navigationBarHidden = false;
    simWeeks_->userInteractionEnabled = true;
    holidayDown_->userInteractionEnabled = true;
    holidayUp_->userInteractionEnabled = true;
    holidayCancel_->hidden = false;
    simWeeks_->title = "START HOLIDAY";
}

}  // namespace ostrel
