// Services of other layers that the engine calls: the staff market fills a club's vacant roles
// before each game; the club ratings recompute a club's rating after an in-game injury, the
// season's texts name a week and a player's standing in injury news, and the player rules give
// back the playing-hurt penalty of a re-injured player. Those three are not built yet: each
// does nothing (or gives an empty text) until the layer that owns it installs it at start-up.
// Tests may set any of them aside; assigning EngineServices{} restores the defaults.
#pragma once

#include <functional>
#include <string>

#include "records/players.h"
#include "staff/staff_vacancies.h"
#include "store/store.h"

namespace ostrel {

struct EngineServices {
    std::function<void(const std::string& clubName)> fillVacantStaffRoles =
        ostrel::fillVacantStaffRoles;
    std::function<void(const std::string& clubName)> updateTeamRatingByName;
    std::function<std::string(Int weeksAhead)> makeWeekName;
    std::function<std::string(const PlayerNew& player)> makeRosterRolePhrase;
    // Runs inside the caller's write.
    std::function<void(WriteTx& tx, PlayerNew& player, bool playInjured)> setPlayInjured;
};

// The installed services; unset members are skipped.
EngineServices& engineServices();

}  // namespace ostrel
