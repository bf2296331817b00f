// Rules the engine calls that it does not own: the staff market fills a club's vacant roles
// before each game (a hook so the engine's tests keep the staff they give), and the season's
// texts name a week and a player's standing in injury news. The program's wiring installs
// every one at start-up.
#pragma once

#include <string>

#include "core/service_hook.h"
#include "records/players.h"

namespace ostrel {

struct EngineServices {
    ServiceHook<void(const std::string& clubName)> fillVacantStaffRoles{"fillVacantStaffRoles"};
    ServiceHook<std::string(Int weeksAhead)> makeWeekName{"makeWeekName"};
    ServiceHook<std::string(const PlayerNew& player)> makeRosterRolePhrase{"makeRosterRolePhrase"};
};

EngineServices& engineServices();

}  // namespace ostrel
