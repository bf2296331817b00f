// Draft-day offers: while the user's club is on the clock, computer clubs that pick soon after
// it and need the positions of the best prospects left try to trade up, each with an offer of
// its own picks of this draft and the next for the pick on the clock.
#pragma once

#include <string>

#include "records/draft_pick.h"

namespace ostrel {

// One club's offer for the pick on the clock, stored open in a write of its own: a package of
// at most four of its picks worth more than 90 % of what it asks (the pick, and perhaps one of
// the holder's later-round picks of this draft). False when no package reaches that, or when
// the club holds the pick itself. Not inside a write.
bool generateDraftDayTradeOffers(const std::string& clubIden, const std::string& clubName,
                                 const DraftPickNew& onClock);

// Asks up to four clubs for offers for the pick at the draft index: clubs holding one of the
// 19 picks after the next, other than the pick's holder, whose three greatest needs include
// one of the five positions the best prospects left play. Returns the offers made.
int requestDraftDayOffers(Int index);

}  // namespace ostrel
