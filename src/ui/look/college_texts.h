// What the college rows and the prospect cards say of a college player: the season his class
// year is counted from, the class year itself, and the positions a position group stands for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/players.h"

namespace ostrel {

// The season a college player's year is counted at: this season while it is played; in the
// off-season the season just played, except for a new intake, who counts from this one.
Int collegeReferenceSeason(const PlayerNew& player);
// "Fresh", "Soph", "Junior", "Senior", or for a redshirt (declaring as "Rs. Soph", "Rs. Junior"
// or "Rs. Senior") "Redshirt" to "Rs. Senior", for the years since his intake up to `season`;
// years outside the list read its first or last entry.
std::string collegeYearText(const PlayerNew& player, Int season);

// The positions of a group: "ALL" none (every position), "QB", "RB", "WR" and "TE" themselves,
// "OL" centres, guards and tackles, "DL" ends and tackles, "LB" both backers, "DB" corners
// and safeties, anything else kickers and punters.
std::vector<std::string> positionGroupCodes(std::string_view group);

}  // namespace ostrel
