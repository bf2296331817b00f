// Services of the layers above players that the player rules call. Each layer installs its
// own when the program starts; with nothing installed the rule goes without (no post).
#pragma once

#include <string_view>

#include "players/player_contracts.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Adds a "GreatGame" social post about the line's player, inside the caller's write.
using GreatGamePostWriter = void (*)(WriteTx& tx, const GameStat& line, double score);
void installGreatGamePostWriter(GreatGamePostWriter writer);
GreatGamePostWriter greatGamePostWriter();

// A staff member's market ask from his age, rating, role, greed, club, years under contract
// and a flag of the staff rule (the season-end pass passes false). Without one installed the
// pass leaves the staff's expected terms alone.
using StaffFreeAgentAsk = ExpectedContract (*)(Int age, Int rating, std::string_view role,
                                               Int greed, std::string_view team, Int length,
                                               bool flag);
void installStaffFreeAgentAsk(StaffFreeAgentAsk ask);
StaffFreeAgentAsk staffFreeAgentAsk();

}  // namespace ostrel
