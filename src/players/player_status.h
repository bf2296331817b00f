// The two short texts the player screens and list cells show about a player: his status
// (holdout, injury, suspension or his mood toward a contract) with its colour, and the speed
// of his development this season.
#pragma once

#include <span>

#include <array>
#include <string>
#include <vector>

#include "records/players.h"

namespace ostrel {

// The status text and the name of its colour ("RatDarkGreen", "RatAmber", "RatDarkRed").
std::array<std::string, 2> playerStatusText(const PlayerNew& player);

// "NORMAL DEV", "DECLINE" "FAST", "PEAK" ... from this season's growth entry; "??" where the
// settings hide it or there is nothing to read.
std::vector<std::string> playerDevSpeedLabel(const PlayerNew& player);
// The same from his sheets at hand (any seasons, this one's among them if he has it).
std::vector<std::string> devSpeedLabelOf(const PlayerNew& player, std::span<const Skill> sheets);

}  // namespace ostrel
