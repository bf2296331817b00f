// The regular-season length that rules divide by. `curSeasonLength` is 0 until a schedule
// exists (a new league, an early load), so such rules fall back to the save's stored length.
#pragma once

#include "store/record.h"

namespace ostrel {

// The league's regular season, for saves that have no length of their own.
inline constexpr Int regularSeasonWeeks = 18;

// curSeasonLength when set, else the save's GameDetails.seasonLength, else
// regularSeasonWeeks: never 0.
Int seasonLengthDivisor();

// The whole percentage of the regular season still to play from curWeek: 100 in the
// off-season and week 1, 50 at week 10 of 18, 0 from the play-offs on. What a contract signed
// or moved now pays of this year's salary.
Int seasonPercentLeft();

}  // namespace ostrel
