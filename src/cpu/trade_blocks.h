// The trade block: which players the computer clubs offer in trade, and the user's stars who
// demand a trade when they lose faith in the club (and withdraw the demand once it recovers).
#pragma once

#include <string_view>

#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// Puts on the block the club's players rated 80 or more at the position beyond the starters
// its head coach's schemes call for (ranked by value rating). Inside the caller's write.
void blockSurplusAtPosition(WriteTx& tx, const TeamNew& club, std::string_view position);

// Rebuilds the computer clubs' blocks inside the caller's write, unless the user's club has a
// player on its block: surplus players, now and then one good player in his last contract
// year, and every player rated 75 to 79 in his last contract year. Nothing is taken off a
// block here.
void aiSetTradeBlocks(WriteTx& tx);

// In one write: the computer clubs' surplus players go on the block; at the free-agency stage
// up to two of the user's established stars rated 80 or more who have lost all interest in
// the club demand a trade (and hold out); during the season a demand whose player's interest in
// his club has come back is withdrawn. The user hears of each demand and withdrawal by mail.
void checkTradeDemands();
// The same inside the caller's write.
void tradeDemandsWriteBody(WriteTx& tx);

}  // namespace ostrel
