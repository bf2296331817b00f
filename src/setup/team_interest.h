// Which clubs will talk to the GM: the league's rating order (every club's rating, highest
// overall first) and the rule that opens only the weaker clubs to a GM of low reputation. The
// grid of clubs, the preview and the random pick all use these, so they agree on every club.
#pragma once

#include <optional>
#include <vector>

#include "records/team.h"

namespace ostrel {

// The reputations a new GM can start with, by the difficulty screen's choice.
inline constexpr Int gmReputationChoices[] = {0, 40, 80};

// Every TeamRating, highest overall first; ties keep the store's order.
std::vector<TeamRating> teamRatingOrder();

struct RatingRank {
    Int position = 0;     // 0 is the highest-rated club
    bool missing = true;  // no rating record names the club
};
RatingRank ratingRankIndex(const std::vector<TeamRating>& order, const TeamNew& team);

// Reputation 0 opens the seven lowest-rated clubs, 40 the fifteen lowest, anything else all.
bool teamOpenToGM(Int reputation, Int position);
// The rule for a club with the save's GM; a club with no rating record is open only when the
// reputation needs no position.
bool teamInterestedInGM(const TeamNew& team, const std::vector<TeamRating>& order);
// The save's GM's reputation (0 when the save has no GM).
Int gmReputation();

// A rating position drawn at random among those open to a GM of this reputation.
Int randomOpenRatingPosition(Int reputation);

}  // namespace ostrel
