// A pick's round and its place in the round as the draft screens and the player card write
// them: "2" and "04" for the 36th pick, shown together as 2.04.
#pragma once

#include <string>

#include "records/players.h"
#include "store/record.h"

namespace ostrel {

// 1-based overall number to round and pick: number 36 reads "2" and "04"; 0 reads "1", "00".
std::string pickRoundText(Int number);
std::string pickInRoundText(Int number);
// Where a player was drafted: "Pick 1.05" for the fifth pick of the first round, "UDFA" for
// one nobody drafted (-1, or 224 for an undrafted free agent).
std::string playerPickText(const PlayerNew& player);

}  // namespace ostrel
