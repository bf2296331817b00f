// The GM's holiday timed for the season command: eight weeks from week 1 of a new league.
#pragma once

#include <cstdint>

namespace ostrel::bench {

// Seconds of an eight-week holiday from week 1 of a new league in `slot` (its weeks through the
// holiday's own routine, then the between-phase page's pass it ends on); negative, said why,
// when the league cannot be made or the holiday stopped short of its eight weeks.
double holidayEightWeeksSeconds(int slot, std::uint64_t seed);

}  // namespace ostrel::bench
