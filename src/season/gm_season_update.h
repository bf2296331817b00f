// The GM at the new season: the move to the club whose offer he accepted, his reputation from
// the finished season, that season's rank and cap used closed, the new season's row opened,
// and the new calendar and cleared fired-staff flags stored in the save.
#pragma once

#include "records/game_details.h"
#include "records/gm.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// Roll-over stage 2's body, inside the caller's write: curSeason, curWeek and
// curPreSeasonWeek already hold the new calendar. `finishedClubSeason` is the finished season's
// row of the club the GM ran in it. Records roll-over stage `stage`.
void updateGMForNewSeason(WriteTx& tx, GenMan& gm, GenManSeason newSeason,
                          const SeasonRecord& finishedClubSeason, GenManSeason* finishedSeason,
                          GameDetails& details, Int& stage);

// What a club's contracts cost this year: its dead cap plus entry 0 of the salary and of the
// guarantee of every player under contract with it.
Int clubCapCommitments(WriteTx& tx, const TeamNew& club);

}  // namespace ostrel
