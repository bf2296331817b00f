// Trades between two computer clubs: a good player from a computer club's block goes to the
// club he would improve most at his position that can pay him, for draft picks.
#pragma once

#include "store/store.h"

namespace ostrel {

// One attempt at a trade: a block player rated 78 or more (the best-rated chosen most often),
// the computer club he would improve most that has the cap room for the rest of his salary,
// and its package of picks, carried out at once. The user's club takes no part. In one write
// of its own, or inside the caller's. Whether a trade was made.
bool aiMakeTrades();
bool aiMakeTrades(WriteTx& tx);

}  // namespace ostrel
