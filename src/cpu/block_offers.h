// The computer clubs' offers for the players on the user's trade block: offers that no longer
// pay for the club that made them are withdrawn, and each block player's open offers are
// topped up towards four from the clubs he would improve most.
#pragma once

#include <string>
#include <vector>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// The most open offers a block player draws.
inline constexpr Int blockOffersPerPlayer = 4;

// For every player on the user's block, the best-rated first: each open offer for him is
// valued afresh by the club that made it and withdrawn when what it gives outweighs what it
// gets; then new offers are sought while he has three or fewer. Inside the caller's write.
void aiMakeOffersForUserBlock(WriteTx& tx);

// Up to four less `openCount` attempts at a new offer for the block player, each going ahead
// with a chance growing with his rating above 50, from the club (not already offering) that
// he would improve most and that can pay him; the offer is stored open, inside the caller's
// write.
void aiMakeOffersForPlayer(WriteTx& tx, Int openCount, const PlayerNew& player);

// The clubs with an open offer of this season for the player, in store order (a club with two
// is named twice).
std::vector<std::string> teamsWithOpenOfferForPlayer(const PlayerNew& player);

}  // namespace ostrel
