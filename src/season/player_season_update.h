// Moving the players into a new season: old prospects who never joined a club retire; every
// other active player is a year older, a contract year further, free of the season's flags,
// and gets the new season's skill sheet with its development budget and an empty award row.
#pragma once

#include <vector>

#include "records/game_details.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Career rushing attempts beyond which a running back's development budget takes a random
// cut of up to this many points.
inline constexpr Int workloadRushAttempts = 1500;
inline constexpr Int workloadMaxPenalty = 300;
inline constexpr Int maxPlayerExperience = 30;
inline constexpr Int maxYearlyInjuryProneGain = 10;

// The players the new season's update covers: active and drafted before curSeason.
Query<PlayerNew> playersForNewSeason();

// Updates `players` (curSeason already the new season), prunes the skill history and records
// roll-over stage `stage`. Inside the caller's write.
void updatePlayersForNewSeason(WriteTx& tx, const std::vector<PlayerNew*>& players, Int& stage,
                               GameDetails& details);

}  // namespace ostrel
