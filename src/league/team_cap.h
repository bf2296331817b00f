// What a club spends under the salary cap and under its owner's staff budget, the forced
// releases that bring the user's club back under either limit, and the club colour of a staff
// member.
#pragma once

#include <string>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// This year's cost of a contract: entry 0 of salary plus entry 0 of guarantee, each counted
// only when its list has one.
Int contractCapCost(const std::vector<Int>& salary, const std::vector<Int>& guarantee);

// The mean yearly amount of a contract's list (salary or guarantee), truncated; 0 unless the
// list holds an entry for each of its `length` years.
Int contractYearMean(const std::vector<Int>& amounts, Int length);

// The cap cost of every player under contract with the club, plus its dead cap.
Int teamCapHit(const TeamNew& team);
// The current season's staff budget less the cap cost of every staff member under contract;
// 1 (within budget) when the club has no row for the current season.
Int staffBudgetSpace(const TeamNew& team);

// How far over the salary cap (its carried-over space included) the club would stay with every
// player enforcePlayerCap may release gone: its dead cap and the contracts it cannot end remain.
// Above 0, no release can bring it under.
Int capOverageAfterReleases(const TeamNew& team);
// The same for the staff of `team` against its staff budget; a forced staff release leaves no
// dead money, so only the contracts it cannot end remain.
Int staffOverageAfterReleases(const TeamNew& team);

// When the club is over the salary cap (its carried-over space included), releases one of its
// players in a write of its own: a random one whose cost alone covers the overage, else the
// costliest. Returns "\r\n\r\n" and his name for the alert, or "" when nobody goes. Nobody goes
// either when no release can bring the club under (capOverageAfterReleases above 0).
std::string enforcePlayerCap(const TeamNew& team);
// The same for the staff of `team` against its staff budget.
std::string enforceStaffCap(const TeamNew& team);

// Release to free agency without dead cap, inside the caller's write: no contract, team
// "Free Agent" (a player also leaves the trade block), and this season's sheet follows.
void releasePlayerToFreeAgency(WriteTx& tx, PlayerNew& player);
void releaseStaffToFreeAgency(WriteTx& tx, StaffNew& staff);

// The colour of his club; free agents, the retired and anybody without a club of that name in
// the "Free Agent" colour.
Rgba staffTeamColor(const StaffNew& staff);

}  // namespace ostrel
