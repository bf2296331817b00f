// The season-end pass that marks old, fading players to retire and refreshes the expected
// contract terms of every active player and staff member.
#pragma once

#include "players/player_contracts.h"

namespace ostrel {

// In one write of its own, or inside the caller's: while the save's seasonProgress is set,
// marks players at or near their position's retirement age whose rating has faded (expected
// terms 0, `retiring`); every other active player of this or an earlier draft, and every
// active staff member, gets fresh expected terms. `setupFlag` is true only from the league
// set-up.
void runSeasonEndRetirements(bool setupFlag);
void runSeasonEndRetirements(WriteTx& tx, bool setupFlag);

}  // namespace ostrel
