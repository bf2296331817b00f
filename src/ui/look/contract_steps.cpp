/*
 * Sets how fast contract terms change as the tick count grows, and holds the texts for the salary
 * weightings.
 */
#include "ui/look/contract_steps.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ostrel {
namespace {

// From this tick on, this much: the first row that the tick reaches.
struct MoneyStep {
    int fromTick;
    Int step;
};
// Rows must fall by tick, as the first one reached wins: tick 0 adds 100,000, ticks 1 and 2
// nothing, tick 12 200,000.
constexpr MoneyStep moneySteps[] = {{32, 1'000'000}, {22, 500'000}, {12, 200'000},
                                    {3, 100'000},    {1, 0},        {0, 100'000}};

constexpr std::array<const char*, termsWeightChoices> weightTexts = {
    "Move some future year salary into early years to reduce future cap hit",
    "Maintain an equal salary distribution throughout the contract",
    "Move some early year salary into pro-rated bonus to reduce initial cap hit"};

}  // namespace

Int termsMoneyStep(int tick) {
    for (const MoneyStep& s : moneySteps)
        if (tick >= s.fromTick) return s.step;
    return 0;
}

// An amount already at or above the limit comes back unchanged; a step that would pass the limit
// stops at it.
Int raisedTermsMoney(Int amount, int tick) {
    if (amount >= mostTermsMoney) return amount;
    return std::min(amount + termsMoneyStep(tick), mostTermsMoney);
}

Int termsYearStep(int tick) {
    return tick == 1 || tick == 2 ? 0 : 1;
}

// An index outside the list, negative ones included, makes at() throw.
const char* termsWeightText(int index) {
    return weightTexts.at(static_cast<std::size_t>(index));
}

}  // namespace ostrel
