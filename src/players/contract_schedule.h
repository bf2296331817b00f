// The year-by-year payment plan of an agreed player contract: the Salary and Bonus rows that
// signing, extending and restructuring write into a player's `salary` and `guarantee` lists.
#pragma once

#include <string_view>
#include <vector>

#include "records/players.h"

namespace ostrel {

// One entry per contract year, entry 0 first. `salary` goes into PlayerNew.salary and
// `bonus` into PlayerNew.guarantee.
struct PaymentSchedule {
    std::vector<Int> salary;
    std::vector<Int> bonus;
    bool operator==(const PaymentSchedule&) const = default;
};

// The longest contract a player signs. Contract years are listed one entry a year: a length
// read from a save beyond it is damage (DamagedSave), never a list to build.
inline constexpr Int longestPlayerContract = 7;
// `years` (the save's `what`) when it lies within 0 ... longestPlayerContract.
Int storedContractYears(Int years, std::string_view what);

// The distribution options of a new or extended contract (the contract screen's segment
// index x 0.5); any other value spreads early salary as pro-rated bonus.
inline constexpr double frontLoadedOption = 0;
inline constexpr double evenOption = 0.5;

// Types "New" and "Extend" spread `salary`, `bonus` over `years` (the player is not read);
// any other type restructures the player's current contract by option 0 (unchanged), 1
// (half of this year's salary into bonus) or 2 (all but the minimum into bonus), and then
// `salary`, `bonus` and `years` are ignored. A restructure of a contract without years, or
// whose lists are shorter than its length, comes back unchanged.
PaymentSchedule playerContractSchedule(const PlayerNew& player, Int salary, Int bonus, Int years,
                                       std::string_view type, double option);

}  // namespace ostrel
