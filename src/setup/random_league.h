// A random league made from nothing: the 32 clubs, a pool of 48 staff per role and 2,144
// players, of whom the clubs take 53 each in a draft by need that keeps them under the cap.
// Nothing is stored; the league is committed afterwards.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "setup/setup_rosters.h"

namespace ostrel {

inline constexpr Int setupStaffPerRole = 48;

// The whole league. Writes the set-up progress (26,396 points for a whole league) and steps 0
// to 3; a stop leaves the players list empty.
SetupRosters generateRandomLeague();

// Its steps, in the order it runs them.
std::vector<TeamSimple> makeSetupTeams();
std::vector<StaffSimple> makeSetupStaff();
// Veterans and first-year players of every position, best rated first.
std::vector<PlayerSimple> makeSetupPlayers();
// Deals 53 players to each of the first 32 clubs at their expected terms, trims payrolls over
// the cap, and makes the rest free agents. Empty when stopped.
std::vector<PlayerSimple> allocateSetupPlayers(const std::vector<TeamSimple>& teams,
                                               std::vector<PlayerSimple> players);
// The place in `players` (sorted best first) of the player the club takes next: the best it
// can afford at the position it needs most, its first picks among the first-year players;
// nullopt when nobody is left for it.
std::optional<std::size_t> pickPlayerForTeam(std::string_view club,
                                             const std::vector<PlayerSimple>& players);

}  // namespace ostrel
