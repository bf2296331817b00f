// The development of a new player: a rookie's rating ceiling and the rating points he has still
// to gain, the yearly shares of that gain, the ten decline draws, and the growthType list that
// puts them together. Draft prospects and generated league players share it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace ostrel {

// A rookie's age: 20 and 21 one time in eight each, 22 and 23 three times.
inline constexpr std::array<Int, 8> rookieAges{20, 21, 22, 22, 22, 23, 23, 23};

// The growthType entries of a new player: years 0 to 30 after his draft.
inline constexpr std::size_t growthScheduleYears = 31;

struct RookieCeiling {
    Int ceiling = 0;
    Int gain = 0;
};
// A low rookie (a 55 to 60 ceiling and a gain of 0 to 5) by the position's odds or when
// forced; otherwise a drawn ceiling with a gain that grows with it. `lateDraw` (0 to 5, drawn
// by the caller beforehand) holds the gain below the ceiling minus 50.
RookieCeiling drawRookieCeiling(std::string_view position, bool forceLow, Int lateDraw);

// Per-cent shares of the gain in years 0 to 6: a quarterback spreads what year 0 leaves over
// six years, anybody else over three.
using GrowthShares = std::array<Int, 7>;
GrowthShares drawGrowthShares(std::string_view position);

// Rating points lost in the ten years of decline, drawn in order.
using DeclineLosses = std::array<Int, 10>;
DeclineLosses drawDeclineLosses();
// The losses already suffered by a player within three years of his decline age.
Int declineAlreadySuffered(const DeclineLosses& losses, Int yearsToDecline);

// Year k gets share k of the growth points, and from `declineStart` on (never in years 0 to
// 3) loss 0, 1, ... 9 of the decline in hundredths, then loss 9 every later year.
std::vector<Int> growthSchedule(const GrowthShares& shares, Int growthPoints,
                                const DeclineLosses& losses, Int declineStart);

// The development points of year `yearIndex` since the draft: a year past the list's end
// counts as its last entry, a year before the draft as entry 0, and an empty list gives 0.
Int growthTypeEntry(const std::vector<Int>& growthType, Int yearIndex);

// The most development points a season's budget holds either way: a year's growth is at most
// 100 points a rating point of the 0 to 99 scale, a year's decline far less, with room for the
// weekly workload's penalty. The weekly steps spend a budget a step at a time: one read from a
// save beyond this reach is damage (DamagedSave), not a budget to spend for ever.
inline constexpr Int skillPointsReach = 20'000;
// `points`, read from the save's `what`, within the reach.
Int storedSkillPoints(Int points, std::string_view what);

}  // namespace ostrel
