// The tables of play calling: tempos and their run-off, strategies and the situations that
// choose them, the strategy mixes by field position and down, and the two-point margins.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "sim/play_types.h"
#include "store/record.h"

namespace ostrel {

enum class Tempo { LastPlay, HustleNoHuddle, NoHuddle, Tempo, Normal, Chew, Null };
extern const std::array<std::string_view, 7> tempoNames;

// In the order every strategy table lists them.
enum class Strategy {
    LastPlay,
    LastPlayTD,
    LastPlayFG,
    NormalLosingTD,
    NormalLosingFG,
    NormalLosing,
    NormalWinningTD,
    NormalWinningFG,
    NormalWinning,
    Normal,
    SpassOnly,
};
inline constexpr std::size_t strategyCount = 11;
extern const std::array<std::string_view, strategyCount> strategyNames;

// The play kinds in the order of a play mix's cumulative thresholds.
inline constexpr std::array<PlayType, 7> playKindNames{PlayType::NA,    PlayType::spass,
                                                       PlayType::dpass, PlayType::rush,
                                                       PlayType::fg,    PlayType::punt,
                                                       PlayType::score};

// Cumulative thresholds over playKindNames; six or seven entries, or none.
struct PlayMix {
    std::array<Int, 7> thresholds{};
    std::size_t size = 0;
    bool operator==(const PlayMix&) const = default;
};

inline constexpr std::array<Int, 9> twoPointMargins{-18, -16, -12, -10, -9, -5, -2, 1, 5};
inline constexpr std::array<PlayType, 2> twoPointPlayKinds{PlayType::spass, PlayType::rush};

// The situation a scrimmage call is made in.
struct CallSituation {
    Int quarter;
    Int secondsLeft;
    Int margin;
    bool fourthDown;
    bool clockRunning;
    bool overtime;
    bool playoff;
    Int yardsToGoal;
};
struct CallChoice {
    Tempo tempo;
    Strategy strategy;
};
CallChoice chooseTempoAndStrategy(const CallSituation& situation);

// Seconds run off before the snap for a tempo, with `secondsLeft` on the clock (it runs).
Int runOffSeconds(Tempo tempo, Int secondsLeft);

// The fourth-down base mix by field position; empty beyond 100 yards.
PlayMix fourthDownBaseMix(Int yardsToGoal, Int yardsToFirstDown);
// The mix of a strategy at a field position and down, given the base mix of the situation.
PlayMix strategyMix(Strategy strategy, Int yardsToGoal, Int down, const PlayMix& base);

}  // namespace ostrel
