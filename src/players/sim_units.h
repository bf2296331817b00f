// The value one player brings to one unit of the game engine ("SPass", "Rush", "PBlock"...),
// from his current-season skill sheet. The engine asks it for every player of a game, so it
// is cheap: only "Rush" reads the store, and what it reads is kept per club until the store
// changes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/players.h"
#include "records/staff.h"

namespace ostrel {

// fit is 100 when he plays his base position; otherwise his ovrChangeAtPosition, and his
// overall rating plus fit stands in for the archetype. 0 for an unknown unit.
Int computeSimUnitRatings(const Skill& row, std::string_view unit, Int fit);

// How a club shares its carries: +0.1 per "Bellcow", -0.1 per "Backfield Committee" among its
// head coach and offensive co-ordinator, for the back it leads with (the first available back
// of the user's depth chart, the best one of the others'; the first in the store's order wins
// a tie).
struct RushingClub {
    double factor = 1.0;
    std::string leadBack;
};
// The club's rushing from its records already read: its staff with their roles and rbStyle,
// and its players in the store's order with their team, position, flags, posOrder and
// curRatingOVR.
RushingClub heldRushingClub(const std::string& team, std::span<const StaffNew> staff,
                            std::span<const PlayerNew> players, bool byDepthChart);
// computeSimUnitRatings with the rushing of `team` given, for a game that read its clubs at
// set-up; a sheet of another club reads its own from the store.
Int computeSimUnitRatings(const Skill& row, std::string_view unit, Int fit,
                          const std::string& team, const RushingClub& rushing);

}  // namespace ostrel
