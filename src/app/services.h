// The one wiring of the game: fills every hook by which a lower layer calls a higher one.
// The program, the bench and the test programs call it first thing.
#pragma once

namespace ostrel {

// Installs every service hook, then stops the program naming any hook still empty.
void installServices();

}  // namespace ostrel
