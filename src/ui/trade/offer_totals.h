// What the trade offer screen reads off an offer: each side's trade values (both valued by the
// other club, whose interest the meter shows), how each club's cap hit changes, whether an item
// has left the club the offer names, and the meter that follows from them.
#pragma once

#include <vector>

#include "records/offer.h"
#include "records/team.h"

namespace ostrel {

struct OfferTotals {
    // The values of what team 1 (the user's club, `recTeam`) and team 2 (`offerTeam`) give,
    // item by item; a priced-out player keeps his marker here and counts in no sum.
    std::vector<Int> values1;
    std::vector<Int> values2;
    // Change of each club's cap hit if the trade goes through (positive: more cap used).
    Int capChange1 = 0;
    Int capChange2 = 0;
    // An item is no longer where the offer says, or a pick in it has been used.
    bool stale = false;
};

// Values and cap changes of every item, valued for `team2`.
OfferTotals offerTotals(const OfferNew& offer, const TeamNew& team2);

// The meter from 0 to 1: what team 1 gives over `factor` times what team 2 gives. Empty when
// team 2 gives nothing, and never filled by a player whom the user's club cannot acquire.
double offerInterest(const OfferTotals& totals, double factor);

// Room under the cap: the cap with the club's carried-over space, less its cap hit.
Int clubCapSpace(const TeamNew& club);

}  // namespace ostrel
