// The draft runs in reverse order of merit: picks are numbered within each round from the
// weakest club (1) to the strongest (32), following the club each pick was first given to.
#pragma once

#include "store/record.h"
#include "store/store.h"

namespace ostrel {

// Blends each club's rating place and standings place by how far the season has gone into
// `SeasonRecord.pickScore`, then numbers the picks of `draftSeason` by it. One write.
void updateProjectedDraftOrder(Int draftSeason);
// The same inside the caller's write.
void projectedDraftOrderWriteBody(WriteTx& tx, Int draftSeason);

// After the final: ranks the 32 clubs (champion 1, then the losers of each round back to the
// clubs that missed the playoffs, each by standings) and numbers next season's picks by rank.
void setFinalRanksAndDraftOrder();

}  // namespace ostrel
