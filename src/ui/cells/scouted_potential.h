// A player's potential as the user's scouts saw it on an earlier season's sheet, shared by the
// minicamp row and the development review that lists the row's players.
#pragma once

#include <optional>

#include "records/players.h"

namespace ostrel {

// The sheet's rating plus the scouts' view and the growth still to come, at most 99 and never
// below the rating; 0 when there is no sheet or the scouts had no view of it.
Int lastSeasonPotential(const std::optional<Skill>& sheet);

}  // namespace ostrel
