// The life of trade offers after they are made: stale offers deleted week by week (all that
// were not carried out once the trade deadline has passed), and the count of trades carried
// out in the current week that rations the computer clubs' off-season trading.
#pragma once

#include "store/record.h"
#include "store/store.h"

namespace ostrel {

// The week from which no trade is made and every offer not carried out is deleted.
inline constexpr Int tradeDeadlineWeek = 9;

// Deletes the offers not carried out that are from the previous season or more than two weeks
// old; from the trade deadline on, every offer not carried out. Carried-out
// offers stay as the league's record of trades. Opens its own write; not inside a write.
void expireTradeOffers();
// The same inside the caller's write.
void offerExpiryWriteBody(WriteTx& tx);

// The trades carried out in the current season and week.
Int tradesMadeThisWeek();

}  // namespace ostrel
