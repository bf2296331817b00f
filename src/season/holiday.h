// The GM's holiday: several weeks of the league played in a row, each as one week from the
// next-game tab plays it: the week's checks, every open game stored as it ends, the week
// advance with the playoff round it needs, and the between-phase page's pass of the new week
// (its weekly processing and the driver's recorded steps), which runs before the next week's
// games. The pass of the last week is left to the between-phase page the holiday ends on, so a
// holiday leaves the league as that many single weeks do. A stop anywhere leaves what a stop in
// a single week would: every game stored, the markers saying what is still due, and the next
// week or holiday carrying on from there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "season/week_gate.h"
#include "store/record.h"

namespace ostrel {

// A holiday can start in any week of the season but the off-season's and the final's.
bool holidayAvailable();
// The week of the final, the farthest a holiday goes: it never plays the final itself.
Int holidayLastWeek();

struct HolidayOutcome {
    enum class End {
        Reached,      // the calendar is at the target week
        Refused,      // the week's checks refused the week in hand
        Interrupted,  // the budget of work ran out, as when the program ends mid-way
    };
    End end = End::Reached;
    std::optional<GateRefusal> refusal;
    Int weeksPlayed = 0;
};

// Plays one week toward `targetWeek` (the run's tick): the pass still due, the checks, the
// week's open games and the advance. A refused week has had that pass, so the league stands
// as the page would leave it. Reached, playing nothing, when the calendar is at the
// target already or no week may be played (the final's week, the off-season).
HolidayOutcome playHolidayWeek(Int targetWeek);

// Weeks until the calendar reaches `targetWeek` (at most the final's week) or a week is
// refused, telling `weekPlayed` of each new week reached. Stops as a closed program would
// after `limit` units of work (a game, a week's advance, a unit of the pass).
HolidayOutcome runHoliday(Int targetWeek, const std::function<void(Int week)>& weekPlayed = {},
                          std::size_t limit = SIZE_MAX);

}  // namespace ostrel
