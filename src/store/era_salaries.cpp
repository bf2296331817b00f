/*
 * Derives a position's money figures from the game state's positionSalaryRange: the second entry
 * of its row is the maximum, a share of that is the slot cost, and the allowance is that cost,
 * raised to minimumPositionReserve when lower.
 */
#include "store/era_salaries.h"

#include <algorithm>
#include <string>

#include "core/fatal.h"
#include "store/game_state.h"
#include "store/ref_salaries.h"

namespace ostrel {

Int eraMaxSalary(std::string_view position) {
    const auto& table = gameState().positionSalaryRange;
    auto row = table.find(std::string(position));
    OSTREL_CHECK(row != table.end() && row->second.size() >= 2,
                 "positionSalaryRange has no entry \"" + std::string(position) + "\"");
    return row->second[1];
}

Int positionSlotCost(std::string_view position) {
    return eraMaxSalary(position) * positionRatingDistribution[position][4];
}

Int positionAllowance(std::string_view position) {
    return std::max(positionSlotCost(position), minimumPositionReserve);
}

}  // namespace ostrel
