// The user's depth chart: the order of a club's players at each position, which the game engine
// and the club's ratings follow, and the move of a player to a new place in it, at his own
// position or another.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/players.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// The depth value a player placed at `index` among the others of his position (their values,
// first first) takes: 50 alone, halfway between the first and 100 at the top, half the last at
// the bottom, halfway between his two neighbours elsewhere. None when that value would stand
// too close to a neighbour's to keep its place: the position is then numbered afresh.
std::optional<double> depthValueAt(std::span<const double> others, std::size_t index);

// The club's players at a position in depth order: posOrder highest first, ties by the higher
// rating. Inside the caller's write.
std::vector<PlayerNew*> depthChart(WriteTx& tx, const std::string& club,
                                   const std::string& position);

// Moves one of the club's players to `position` (his base position stays) at `index` among the
// club's other players there, 0 first (an index past the last puts him last), and rates the
// club again, in one write. When his new value would come too close to a neighbour's, every
// player at the position gets an even value in the new order. False, with nothing written,
// when he is not one of the club's players or the position is not one of the fifteen.
bool moveInDepthChart(const TeamNew& club, const std::string& playerIden,
                      const std::string& position, std::size_t index);

}  // namespace ostrel
