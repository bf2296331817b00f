// The value one player brings to one unit of the game engine ("SPass", "Rush", "PBlock"...),
// from his current-season skill sheet. The engine asks it for every player of a game, so it
// is cheap: only "Rush" reads the store, and what it reads is kept per club until the store
// changes.
#pragma once

#include <string_view>

#include "records/players.h"

namespace ostrel {

// fit is 100 when he plays his base position; otherwise his ovrChangeAtPosition, and his
// overall rating plus fit stands in for the archetype. 0 for an unknown unit.
Int computeSimUnitRatings(const Skill& row, std::string_view unit, Int fit);

}  // namespace ostrel
