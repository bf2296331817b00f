// Every club's start of a new season: its SeasonRecord with the owner's expected finish and
// the staff budget that follows, the user's expectations mail, and the cap settled: dead cap
// cleared and the room left over from the finished season carried over, up to a limit.
#pragma once

#include "records/game_details.h"
#include "records/gm.h"
#include "store/store.h"

namespace ostrel {

inline constexpr Int maxCapCarry = 20'000'000;

// Roll-over stage 4's body, inside the caller's write (curSeason is the new season); records
// roll-over stage `stage`.
void createNewSeasonRecords(WriteTx& tx, const GenMan& gm, Int& stage, GameDetails& details);

}  // namespace ostrel
