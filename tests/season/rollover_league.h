// A generated league whose 2026 season has just ended, for the new-season roll-over: the GM
// and his season row, final ranks and results, per-game and season statistics lines, mail
// and a play-by-play log, with the save marked for the roll-over.
#pragma once

#include <string>

#include "records/players.h"
#include "store/record.h"

namespace ostrel::testing {

inline constexpr Int finishedSeason = 2026;

// Builds the league (seed 1, regular-season start) and ends its season; the random source is
// seeded with `seed` afterwards. The GM runs the first club in store order.
void useFinishedSeasonLeague(std::uint64_t seed = 7);

// A per-game line of a player of the league, stored.
GameStat addGameLine(Int season, Int week, Int passYd, Int defInt = 0);

}  // namespace ostrel::testing
