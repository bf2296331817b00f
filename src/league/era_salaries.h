// Readings of the save's salary-cap era table (gameState().positionSalaryRange) that the
// contract and cap rules share.
#pragma once

#include <string_view>

#include "store/record.h"

namespace ostrel {

// Copies the era's cap into salaryCapAmount and its table into positionSalaryRange.
void applySalaryCapEra(Int initialSeasonGame);

// The era's maximum salary of a position, in thousands of dollars. A position the era table
// lacks (the era was never applied) stops the program.
Int eraMaxSalary(std::string_view position);

// What one more ordinary player of a position costs a club, in dollars: the era's maximum
// salary (thousands) times the position's per-mille value at a rating of 70.
Int positionSlotCost(std::string_view position);

// The money a club keeps for one player of a position: positionSlotCost, at least
// minimumPositionReserve.
inline constexpr Int minimumPositionReserve = 1'000'000;
Int positionAllowance(std::string_view position);

}  // namespace ostrel
