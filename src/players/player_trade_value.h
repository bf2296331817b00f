// What a player is worth in a trade to one club, on the scale draft picks share: from his
// rating and development, contract, age and years left, and how much he would change the
// club's starters at his position. Computed afresh on every call; nothing is stored.
#pragma once

#include "records/players.h"
#include "records/team.h"

namespace ostrel {

// The weighted average rating of the club's starters at his position with him and without
// him (an empty starting place counts 40).
struct StarterAverages {
    Int withPlayer = 0;
    Int withoutPlayer = 0;
    bool operator==(const StarterAverages&) const = default;
};
StarterAverages starterAveragesWithPlayer(const PlayerNew& player, const TeamNew& club);

// His trade value to `club`: pricedOutTradeValue for a computer club's player who refuses the
// user's club in a valuation by a computer club; the user's own pick of this season's draft is
// worth no more than the pick he was taken with. Reads only.
Int calcPlayerTradeValue(const PlayerNew& player, const TeamNew& club);

}  // namespace ostrel
