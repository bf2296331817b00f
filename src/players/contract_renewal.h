// A club's staff deciding, without the user, which of its players whose contracts ran out are
// renewed and which go to free agency, then cutting the roster to 46.
#pragma once

#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// The most players a club keeps after its renewals.
inline constexpr Int renewedRosterLimit = 46;

// Ordinary players are renewed at their expected terms two times in three; good players and
// quarterbacks only when they want to stay and the club can afford them. Whoever is not
// renewed, or asks for no years, is released without dead cap; then the lowest rated go until
// 46 non-retiring players remain. Inside the caller's write.
void resignExpiringContracts(WriteTx& tx, const TeamNew& team);

}  // namespace ostrel
