/*
 * Maps trait and morale numbers to the words, symbols and colour names shown for them, by
 * comparing each with fixed thresholds.
 */
#include "ui/look/character_bands.h"

namespace ostrel {
namespace {

// Traits: 66 and above high, 30 and below low.
constexpr Int highTrait = 66;
constexpr Int lowTrait = 30;

struct MoraleStep {
    Int atLeast;
    Symbol symbol;
    const char* tint;
};
// Must stay in falling order, because moraleArrow takes the first row reached: 79 misses 80 and
// stops at 60. Values under 20 match no row and get the fallback arrow.
constexpr MoraleStep moraleSteps[] = {
    {80, "arrow.up.circle.fill", "RatDarkGreen"},
    {60, "arrow.up.right.circle.fill", "RatGreen"},
    {40, "arrow.right.circle.fill", "RatAmber"},
    {20, "arrow.down.right.circle.fill", "RatRed"},
};

}  // namespace

// Both limits are inclusive, so 31 to 65 is "MED". `reversed` swaps the colours and leaves the
// words alone.
std::array<std::string, 2> traitBand(Int value, bool reversed) {
    if (value >= highTrait) return {"HIGH", reversed ? "RatRed" : "RatGreen"};
    if (value <= lowTrait) return {"LOW", reversed ? "RatGreen" : "RatRed"};
    return {"MED", "RatAmber"};
}

MoraleArrow moraleArrow(Int morale) {
    for (const MoraleStep& step : moraleSteps)
        if (morale >= step.atLeast) return {step.symbol, step.tint};
    return {"arrow.down.circle.fill", "RatDarkRed"};
}

}  // namespace ostrel
