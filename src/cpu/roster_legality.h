// Keeping the computer clubs' rosters legal: enough fit players to start, under the salary
// cap, 53 players, and the yearly review of their expiring contracts.
#pragma once

#include "records/draft_pick.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// The roster size every club is brought to.
inline constexpr Int legalRosterSize = 53;
// The most active players a club can hold: its roster and a whole draft's picks. The repair
// releases players one at a time, so more than this, read from a save, is damage (DamagedSave)
// rather than a roster to trim.
inline constexpr Int clubPlayersReach = legalRosterSize + picksPerDraft;

// Brings one computer club back to a legal roster, in four steps: free agents signed where a
// starting place has no fit player, veterans released while it is over the cap, free agents
// signed or the weakest surplus players released until 53 are active (never fewer), and, if
// it is still over the cap, its largest long contract restructured. Inside the caller's write.
void aiValidateRoster(WriteTx& tx, const TeamNew& team);

// The contract review of every club but the user's, in store order: expiring players renewed
// or released. Inside the caller's write.
void maintainAllCPURosters(WriteTx& tx);

}  // namespace ostrel
