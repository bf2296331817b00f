// Rules of the layers above players that the player rules call: the news layer's great-game
// post and the staff market's ask. The program's wiring installs both at start-up.
#pragma once

#include <string_view>

#include "core/service_hook.h"
#include "players/player_contracts.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Adds a "GreatGame" social post about the line's player, inside the caller's write.
extern ServiceHook<void(WriteTx& tx, const GameStat& line, double score)> greatGamePostWriter;

// A staff member's market ask from his age, rating, role, greed, club, years under contract
// and a flag of the staff rule (the season-end pass passes false).
extern ServiceHook<ExpectedContract(Int age, Int rating, std::string_view role, Int greed,
                                    std::string_view team, Int length, bool flag)>
    staffFreeAgentAsk;

}  // namespace ostrel
