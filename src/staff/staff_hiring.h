// How a computer club fills its backroom from the free-agent staff: what it can spend on a
// role, whom it hires for each vacant role, and the current-season sheet and season row that
// follow a staff member from club to club.
#pragma once

#include <string_view>

#include "records/staff.h"
#include "store/store.h"

namespace ostrel {

struct TeamNew;

// The owner's staff budget (of the club's latest season, else 10,000,000) less this season's
// pay of its contracted staff and a reserve of one and a half minimum salaries for each other
// vacant role. May be negative. Reads only; inside a write it sees the write's changes.
Int staffRoleBudget(const TeamNew& club, std::string_view role);

// Moves his current-season sheet to the club (or "Free Agent") and, for a club, adds it to
// the clubs of his current season row; inside the caller's write.
void setStaffSeasonTeam(WriteTx& tx, const StaffNew& staff, std::string_view team);

// The club lets go its expired staff, retires its retiring staff, and hires for every vacant
// role the best free agent its budget covers; inside the caller's write.
void aiHireStaff(WriteTx& tx, const TeamNew& club);

}  // namespace ostrel
