// Power rankings: each club's place overall, on offence and on defence, stored with its place
// at the previous computation in its current SeasonRecord. Early in a season the ratings
// decide; week by week the season's results take over, alone from the play-offs on.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/store.h"

namespace ostrel {

// Club idens with their scores, best (lowest) first.
using PowerOrder = std::vector<std::pair<std::string, double>>;

// Recomputes the three orders and stores them, in one write of its own or inside the caller's.
void updatePowerRankings();
void updatePowerRankings(WriteTx& tx);

// Stores the places of the three orders in the current season's rows: the previous place
// takes the current one (or the new place on a first ranking). Inside the caller's write.
void powerRankWriteBody(WriteTx& tx, const PowerOrder& overall, const PowerOrder& offense,
                        const PowerOrder& defense);

}  // namespace ostrel
