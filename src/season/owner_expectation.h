// The finish a club's owner expects this season: one of 1, 2, 4, 8, 14, 23, 32, from the
// club's last final rank and the place of its current rating, less a random allowance.
// Remembered per club in gameState().teamRankCache until that memo is emptied.
#pragma once

#include <string>

#include "records/team.h"

namespace ostrel {

Int computeOwnerExpectRank(const TeamRating& rating);

// A club's staff budget from the finish its owner expects (1 = champions): 20,000,000 for
// the best, falling by whole 100,000s to 10,300,000 for the last.
Int ownerStaffBudget(Int expectedRank);

// One rung down the goal ladder (1, 2, 4, 8, 14, 23, 32) from `rank`, never past the owner's
// minimum; a rank between rungs moves to the next rung.
Int lessAmbitiousGoal(Int rank, Int minimum);
// One rung up the ladder; the champions stay the champions.
Int moreAmbitiousGoal(Int rank);
// The GM's new goal for the club's season, with the staff budget it brings, in one write. Only
// in the pre-season (weeks 0 and 1) and never below the owner's minimum; false when nothing was
// written (no season record, or a goal not allowed).
bool setOwnerGoal(const std::string& teamName, Int season, Int rank);

}  // namespace ostrel
