/*
 * Times an eight-week holiday on a freshly built league. The league is built and the season driver
 * run once before the clock starts; the holiday, the reload of the game state and a second driver
 * pass are timed.
 */
#include "holiday_bench.h"

#include <string>

#include "bench.h"
#include "core/random.h"
#include "records/game_state.h"
#include "season/holiday.h"
#include "season/season_driver.h"

namespace ostrel::bench {

double holidayEightWeeksSeconds(int slot, std::uint64_t seed) {
    seedRandom(seed);
    if (!newHeadlessLeague(slot)) return -1;
    runSeasonDriver();
    constexpr Int weeks = 8;
    // The holiday is given a week to reach, not a number of weeks: from week 1 the target is 9.
    const Int target = gameState().curWeek + weeks;
    const Stopwatch watch;
    const HolidayOutcome outcome = runHoliday(target);
    reloadGameState();
    runSeasonDriver();
    const double seconds = watch.seconds();
    if (outcome.weeksPlayed == weeks) return seconds;
    std::string why = "the holiday stopped after " + std::to_string(outcome.weeksPlayed) + " of " +
                      std::to_string(weeks) + " weeks";
    if (outcome.refusal) why += ": " + outcome.refusal->title + ": " + outcome.refusal->message;
    cannotGoOn(why);
    return -1;
}

}  // namespace ostrel::bench
