// A whole random league for tests of whole-league rules: the 32 clubs, their players, staff,
// college prospects, schedule and picks, built by the league set-up from a seed. The first
// use of a seed and start by a build of a test program builds it (a second or two) and keeps
// it beside the program; later uses, in any process of that build, copy it.
#pragma once

#include <cstdint>
#include <string>

#include "store/record.h"

namespace ostrel::testing {

// Selects a fresh copy of the league in the test's data directory, with the game state of a
// new save at its start (2026, the cap era of 2026, the calendar of the start: 0 free agency,
// 1 draft day, 2 the regular season) and the save's GameDetails to match. The random source
// is left seeded with `seed`.
void useGeneratedLeague(std::uint64_t seed = 1, Int startDateSel = 2);

// The league of seed 1 in its first regular-season week, the user's GM at the away club of its
// first game, the game state reloaded: returns the club's name.
std::string useFirstWeekLeagueAtAwayClub();

}  // namespace ostrel::testing
