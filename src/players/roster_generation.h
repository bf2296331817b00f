// One generated league player of a position, in the JSON form the league build commits: age
// and years in the league, rating ceiling and gain, a growth-and-decline schedule, a face and
// a name, attributes, a draft slot and his expected contract.
#pragma once

#include <string_view>

#include "players/player_simple.h"

namespace ostrel {

// `rookie`: a first-year player of the save's first draft; otherwise a veteran of some
// seasons. `lowPotential` forces a rookie's low ceiling (55 to 60). Stores nothing.
PlayerSimple generateRosterPlayer(std::string_view position, bool rookie, bool lowPotential);

// The pick a generated player was drafted with: kickers and punters late or undrafted (224),
// others at random, earlier the better they are for their years in the league.
Int rosterDraftNum(Int draftSeason, Int rating, std::string_view position);

}  // namespace ostrel
