// Small judgements shown by the club screens: a rating as five stars in half-star steps (on two
// scales), and
// whether a club is on course for its owner's goal this season.
#pragma once

#include "ui/kit/symbol.h"

namespace ostrel {

// The symbol of star `position` (1 to 5) for a rating on the 0 to 100 scale: "star.fill",
// "star.leadinghalf.fill" or "star".
Symbol ratingStarImage(int position, long rating);
// The same for a mentor's or coach's rating in half-star steps of 4 points: five stars from 97,
// one from 65, and half a star below.
Symbol mentorStarImage(int position, long rating);

// From the club's season record: the owner's goal rank, its power rank, its playoff status and
// its seeding; reads the current week and the regular-season length.
bool ownerGoalOnTrack(long goalRank, long powerRank, long playoffStatus, long seeding);

}  // namespace ostrel
