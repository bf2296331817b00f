// The last step of a new game: the GM takes the club chosen on its preview. One write makes it
// the user's club, opens the GM's first season, stores the starting calendar and re-scouts the
// draft class with the new club's head scout.
#pragma once

#include "records/game_details.h"
#include "records/gm.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// Inside the caller's write. `seasonRow` is new and not yet stored; the calendar comes from
// the game-state variables the set-up screen wrote.
void assignUserTeam(WriteTx& tx, GenMan& gm, GenManSeason seasonRow, GameDetails& details);
// Opens its own write for `team` on the save's GM and details; false when the save lacks
// either, and nothing is written.
bool takeClub(const TeamNew& team);

}  // namespace ostrel
