// Services of the layers above players that the player rules call. Each layer installs its
// own when the program starts; with nothing installed the rule goes without (no post).
#pragma once

#include "store/player_records.h"
#include "store/store.h"

namespace ostrel {

// Adds a "GreatGame" social post about the line's player, inside the caller's write.
using GreatGamePostWriter = void (*)(WriteTx& tx, const GameStat& line, double score);
void installGreatGamePostWriter(GreatGamePostWriter writer);
GreatGamePostWriter greatGamePostWriter();

}  // namespace ostrel
