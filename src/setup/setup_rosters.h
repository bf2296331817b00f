// A whole league in its JSON forms, held in memory while it is gathered and until it is
// stored: its players, its 32 clubs and its staff.
#pragma once

#include <vector>

#include "players/player_simple.h"
#include "records/team.h"
#include "staff/staff_simple.h"

namespace ostrel {

struct SetupRosters {
    std::vector<PlayerSimple> players;
    std::vector<TeamSimple> teams;
    std::vector<StaffSimple> staff;
};

}  // namespace ostrel
