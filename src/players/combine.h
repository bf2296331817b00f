// A prospect's combine: one grade of 0.0 to 9.9 for how good his drills are for his position,
// and his rank in each measure among this year's class at his position.
#pragma once

#include <array>
#include <string_view>

#include "records/players.h"

namespace ostrel {

// Each drill scored by his base position's curve, weighted by how much his position's
// archetypes weight the skill the drill shows; one decimal, truncated.
double combineScore(const PlayerNew& player);

inline constexpr std::array<std::string_view, 8> combineRankKeys{
    "Height", "Weight", "Forty", "Vert", "Bench", "Broad", "Cone", "Shuttle"};

// Ranks from 1 (best), in combineRankKeys order; 0 when he is not in the compared class.
struct CombineRanks {
    std::array<Int, 8> ranks{};
    // An unknown key stops the program.
    Int operator[](std::string_view key) const;
};

// Among the players of the current draft class (draftSeason = curSeason) at his current
// position. Equal values take consecutive ranks in the store's order.
CombineRanks combineRanksInPosition(const PlayerNew& player);

}  // namespace ostrel
