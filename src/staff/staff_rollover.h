// The staff stage of the new-season roll-over: every active coach, scout and physio ages and
// loses a contract year, some retire (the great ones into the Hall of Fame), sheets and season
// rows move into the new season, the computer clubs review their staff ("Black Monday") and
// may poach the user's coordinators, and every role's pool is refilled with free agents, many
// of them recently retired star players.
#pragma once

#include <vector>

#include "records/staff.h"
#include "store/store.h"

namespace ostrel {

// How many staff of each role the league keeps active between seasons.
inline constexpr Int staffPoolSize = 48;

// Runs once per roll-over, after curSeason has moved to the new season, in one write of its own
// or inside the caller's: the pass, then the coaching skills of the former players made staff.
void runNewSeasonStaffStep();
void runNewSeasonStaffStep(WriteTx& tx);

// The pass over the staff active when the step began; adds the staff released by the computer
// clubs to `released`.
void runNewSeasonStaffPass(WriteTx& tx, const std::vector<StaffNew*>& active, Int& released);

// Gives each new coach who was a player his playing position's skill as his best position
// skill; inside the caller's write.
void setCoachSkillsFromPlayer(WriteTx& tx, const std::vector<StaffNew*>& coaches);

}  // namespace ostrel
