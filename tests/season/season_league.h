// The generated league made ready to be played on headless: the user's GM in charge of the
// first club, the season's length stored, and the game state reloaded from the save.
#pragma once

#include <cstdint>

#include "store/record.h"

namespace ostrel::testing {

void useSeasonLeague(std::uint64_t seed, Int startDateSel);

}  // namespace ostrel::testing
