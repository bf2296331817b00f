// Players leaving club rosters: a release with dead money, the user's expired contracts going
// to free agency, the weakest unsigned free agents marked to retire, and the retirements of
// everyone marked, with their Hall-of-Fame induction.
#pragma once

#include <string_view>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Charges his club the dead money of a release in `week` and makes him a free agent at his
// base position, unhappy, without number, flags or chemistry, and asking free-agent terms.
// His open contract offers are closed. Inside the caller's write.
void releasePlayerWithDeadCap(WriteTx& tx, PlayerNew& player, Int week);

// Releases him to free agency at his base position without charging his club anything: no
// contract, depth place, flags or holdout, and unhappy (his number, chemistry and asking terms
// stay). Inside the caller's write.
void releasePlayerWithoutDeadCap(WriteTx& tx, PlayerNew& player);

// Every player of the user's club with no contract years left becomes a free agent at his
// base position; his morale, chemistry, number and asking terms stay. Inside the caller's
// write.
void moveExpiredContractsToFreeAgency(WriteTx& tx);

// Marks to retire the lowest-valued unsigned free agents beyond 32 of each base position (16
// kickers and punters). Inside the caller's write.
void retireFreeAgents(WriteTx& tx);

// Retires every player marked to retire, inside the caller's write: with scope "NonUser"
// everyone except the user's players; with any other scope everyone who has not put retiring
// off this season. Those whose Hall-of-Fame points reach the bar are inducted; open contract
// offers to the retired are closed.
void processRetirements(WriteTx& tx, std::string_view scope);

}  // namespace ostrel
