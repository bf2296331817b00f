// The finish a club's owner expects this season: one of 1, 2, 4, 8, 14, 23, 32, from the
// club's last final rank and the place of its current rating, less a random allowance.
// Remembered per club in gameState().teamRankCache until that memo is emptied.
#pragma once

#include "records/team.h"

namespace ostrel {

Int computeOwnerExpectRank(const TeamRating& rating);

}  // namespace ostrel
