// The finish a club's owner expects this season: one of 1, 2, 4, 8, 14, 23, 32, from the
// club's last final rank and the place of its current rating, less a random allowance.
// Remembered per club in gameState().teamRankCache until that memo is emptied.
#pragma once

#include "records/team.h"

namespace ostrel {

Int computeOwnerExpectRank(const TeamRating& rating);

// A club's staff budget from the finish its owner expects (1 = champions): 20,000,000 for
// the best, falling by whole 100,000s to 10,300,000 for the last.
Int ownerStaffBudget(Int expectedRank);

}  // namespace ostrel
