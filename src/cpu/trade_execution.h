// Carrying out an agreed trade, in one write: players and picks change clubs, the other open
// offers that hold any of them are cancelled, the offer is recorded as carried out, a trade of
// the user's club counts for the GM, and from the second week on the computer clubs in it are
// made legal again.
#pragma once

#include "records/offer.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// Carries out the offer, stored or not (a computer package is stored by it, carried out). An
// offer that is neither open nor being composed, as stored, is not carried out again: nothing
// changes and the result is false. In one write of its own, or inside the caller's.
bool executeTrade(const OfferNew& offer);
bool executeTrade(WriteTx& tx, const OfferNew& offer);

// Moves one player of `from` to `to` inside the trade's write: his old club keeps the money
// already owed (this year's and later guarantees and the salary for the weeks played) as dead
// cap, the new club takes his salary and none of his guarantees; his sheet and season line
// follow him, and he arrives at his natural position, happy, off the block and without demand
// or holdout.
void moveTradedPlayer(WriteTx& tx, const TeamNew& from, const TeamNew& to, PlayerNew& player);

}  // namespace ostrel
