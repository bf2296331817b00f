// Rules the engine calls that it does not own: the staff market fills a club's vacant roles
// before each game (a hook so the engine's tests keep the staff they give). The program's
// wiring installs it at start-up.
#pragma once

#include <string>

#include "core/service_hook.h"

namespace ostrel {

struct EngineServices {
    ServiceHook<void(const std::string& clubName)> fillVacantStaffRoles{"fillVacantStaffRoles"};
};

EngineServices& engineServices();

}  // namespace ostrel
