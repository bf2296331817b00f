// The chances and ranges the play resolvers draw against, as plain rules of their inputs.
#pragma once

#include "store/record.h"

namespace ostrel {

// The roll of 1 to 100 moved by a rating edge: middle rolls most, 1 and 100 hardly at all.
Int adjustedRoll(Int roll, Int edge);

// Chance in percent that a pass is a sack, from the defence's pass rush and the offence's pass
// blocking line values, the down (1 to 4) and the kind of pass.
Int sackChancePercent(Int passRush, Int passBlock, Int down, bool deepPass);

// Chance in percent that a pass is intercepted; a passer without a rating throws more of them.
double interceptionChancePercent(Int qbIntRating, bool deepPass);

// The second field-goal roll is low + r(n); the kick is good below the band's threshold.
struct FieldGoalRoll {
    Int low;
    Int n;
};
FieldGoalRoll fieldGoalRoll(Int fieldGoalRating);

// The longest and shortest punt of a punter from yardsToGoal.
struct PuntRange {
    Int longest;
    Int shortest;
};
PuntRange puntRange(Int kickPower, Int kickAccuracy, Int yardsToGoal);

}  // namespace ostrel
