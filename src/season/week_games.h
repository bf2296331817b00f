// The week's games played side by side: their set-ups read in the week's order, the games
// played on a small pool of threads, and their results stored in the week's order.
#pragma once

#include <cstddef>
#include <vector>

#include "sim/game_engine.h"

namespace ostrel {

// How many threads play a week's games at once; 0, the default, takes the machine's cores, at
// most four.
void setGameThreads(std::size_t threads);

// Plays the games of these set-ups and stores their results (storeGameResult) in their order,
// in one write: a failed store keeps none of them, a failed game those before it. Each game draws from a random source of its own, seeded from the shared source in the
// set-ups' order, so one seed gives one league whatever the number of threads.
void playGamesSideBySide(const std::vector<GameSetup>& setups);

}  // namespace ostrel
