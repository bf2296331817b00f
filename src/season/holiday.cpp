#include "season/holiday.h"

#include <algorithm>

#include "records/game_details.h"
#include "records/game_state.h"
#include "season/calendar_moves.h"
#include "season/season_driver.h"
#include "season/season_runner.h"

namespace ostrel {
namespace {

// The work a holiday may still do before it stops, as a closed program would.
struct HolidayBudget {
    std::size_t left;
    bool spend(std::size_t units) {
        left -= std::min(left, units);
        return left > 0;
    }
};

// As the between-phase page does when a move comes back to it: the game state from the save,
// then the pass. False when the budget ran out first.
bool runPass(HolidayBudget& budget) {
    if (!passLeftDue()) return true;
    reloadGameState();
    std::size_t used = 0;
    const bool whole = runSeasonDriverSteps(budget.left, nullptr, &used);
    budget.spend(used);
    return whole;
}

bool weekPlayable() {
    const GameState& state = gameState();
    return state.curWeek >= 1 && state.curWeek < holidayLastWeek();
}

// One week: the pass still due, the checks, the games, the advance.
HolidayOutcome holidayWeek(Int targetWeek, HolidayBudget& budget) {
    HolidayOutcome outcome;
    using End = HolidayOutcome::End;
    if (budget.left == 0) return {End::Interrupted, std::nullopt, 0};
    if (gameState().curWeek >= std::min(targetWeek, holidayLastWeek()) || !weekPlayable())
        return outcome;
    if (!runPass(budget)) return {End::Interrupted, std::nullopt, 0};
    if (auto refusal = weekGateRefusal()) return {End::Refused, std::move(refusal), 0};
    const std::size_t open = budget.left;
    const std::size_t played = playOpenGames(open);
    if (!budget.spend(played) && played == open) return {End::Interrupted, std::nullopt, 0};
    finishWeekAdvance();
    outcome.weeksPlayed = 1;
    if (!budget.spend(1)) outcome.end = End::Interrupted;
    return outcome;
}

}  // namespace

Int holidayLastWeek() {
    return gameState().curSeasonLength + 4;
}

bool holidayAvailable() {
    const GameState& state = gameState();
    return state.curWeek != 0 && state.curWeek != holidayLastWeek();
}

HolidayOutcome playHolidayWeek(Int targetWeek) {
    HolidayBudget budget{SIZE_MAX};
    return holidayWeek(targetWeek, budget);
}

HolidayOutcome runHoliday(Int targetWeek, const std::function<void(Int week)>& weekPlayed,
                          std::size_t limit) {
    HolidayBudget budget{limit};
    HolidayOutcome total;
    for (;;) {
        HolidayOutcome week = holidayWeek(targetWeek, budget);
        total.weeksPlayed += week.weeksPlayed;
        if (week.weeksPlayed > 0 && weekPlayed) weekPlayed(gameState().curWeek);
        if (week.end != HolidayOutcome::End::Reached || week.weeksPlayed == 0) {
            total.end = week.end;
            total.refusal = std::move(week.refusal);
            return total;
        }
    }
}

}  // namespace ostrel
