// The players of a game by statistics category (0 passing ... 8 punt returns): in each, the
// lines with something to show, best first, ties in the order given. A finished game's box
// score lists receivers by their targets, the game being played by their receiving yards.
#pragma once

#include <array>
#include <vector>

#include "records/players.h"
#include "sim/game_line.h"

namespace ostrel {

inline constexpr int statCategoryCount = 9;

enum class ReceivingBy { Targets, Yards };

template <class Line>
std::array<std::vector<Line>, statCategoryCount> statCategoryLists(const std::vector<Line>& lines,
                                                                   ReceivingBy receiving);

}  // namespace ostrel
