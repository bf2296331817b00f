/*
 * Fills the game state with an era's cap and position salaries, from which the other functions
 * derive what a player of a position costs, so the era has to be applied before they are called.
 */
#include "league/era_salaries.h"

#include <algorithm>
#include <string>

#include "core/fatal.h"
#include "core/save_check.h"
#include "records/game_state.h"
#include "tables/salaries.h"

namespace ostrel {

void applySalaryCapEra(Int initialSeasonGame) {
    const SalaryCapEra& era = salaryCapEraOf(initialSeasonGame);
    GameState& state = gameState();
    state.salaryCapAmount = era.salaryCap;
    // Emptied first so that no position from an earlier era stays behind.
    state.positionSalaryRange.clear();
    for (const PositionSalaries& row : positionSalaries) {
        const SalaryRange& range = row.*era.ranges;
        state.positionSalaryRange[std::string(row.key)] = {range[0], range[1]};
    }
}

Int eraMaxSalary(std::string_view position) {
    const auto& table = gameState().positionSalaryRange;
    auto row = table.find(std::string(position));
    OSTREL_SAVE_CHECK(row != table.end() && row->second.size() >= 2,
                      "positionSalaryRange has no entry \"" + std::string(position) + "\"");
    return row->second[1];
}

Int positionSlotCost(std::string_view position) {
    // Thousands times per-mille cancel to plain dollars: a maximum of 12,000 at 50 per mille gives
    // 600,000, which positionAllowance raises to 1,000,000.
    return eraMaxSalary(position) * positionRatingDistribution[position][4];
}

Int positionAllowance(std::string_view position) {
    return std::max(positionSlotCost(position), minimumPositionReserve);
}

}  // namespace ostrel
