#include "league/trade_values.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/format.h"
#include "records/game_state.h"

namespace ostrel {
namespace {

// The value curve over the overall pick number n, band by band: a straight line
// base + slope x (n - from), or a decay base x e^(slope x (n - from)). The bands do not meet:
// each starts a little below or above where the one before it ends.
struct PickValueBand {
    Int lastPick;
    bool decay;
    double base;
    double slope;
    Int from;
};
constexpr PickValueBand pickValueBands[] = {
    {2, false, 3849, -849, 0},       {9, false, 1599, -63.536, 2},
    {32, true, 1143.6, -0.032, 9},   {64, true, 552.43, -0.026, 32},
    {128, true, 239.79, -0.022, 64}, {std::numeric_limits<Int>::max(), true, 56.442, -0.019, 128},
};
// Picks of a draft after the coming one.
constexpr double laterDraftFactor = 0.95;
// The last off-season stage that comes before the draft is done.
constexpr Int draftStage = 6;

double rawPickValue(Int n) {
    const PickValueBand& band =
        *std::find_if(std::begin(pickValueBands), std::end(pickValueBands),
                      [&](const PickValueBand& b) { return n <= b.lastPick; });
    const double x = static_cast<double>(n - band.from);
    return band.decay ? band.base * std::exp(band.slope * x) : band.base + band.slope * x;
}

Int comingDraftSeason() {
    const GameState& state = gameState();
    const bool beforeDraft = state.curWeek == 0 && state.curPreSeasonWeek <= draftStage;
    return beforeDraft ? state.curSeason : state.curSeason + 1;
}

}  // namespace

std::optional<Int> tradeValueTotal(std::span<const Int> values) {
    Int total = 0;
    for (Int value : values) {
        if (isPricedOut(value)) return std::nullopt;
        total += value;
    }
    return total;
}

std::string tradeValueText(Int value) {
    return isPricedOut(value) ? "-" : formatWithCommas(value);
}

std::string tradeValueTotalText(std::span<const Int> values) {
    const std::optional<Int> total = tradeValueTotal(values);
    return total ? formatWithCommas(*total) : "-";
}

Int pickTradeValue(const DraftPickNew& pick) {
    const Int n = (pick.round - 1) * picksPerRound + pick.pickNum;
    double value = rawPickValue(n);
    if (pick.season != comingDraftSeason()) value *= laterDraftFactor;
    value = std::clamp(value, static_cast<double>(lowestPickTradeValue),
                       static_cast<double>(highestPickTradeValue));
    return static_cast<Int>(value);
}

}  // namespace ostrel
