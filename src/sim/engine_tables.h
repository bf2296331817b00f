// The engine's fixed tables: club statistic keys, the down adjustments of the play mix, the
// outcome buckets of each play kind, the play-type words and the field-goal odds.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "sim/play_types.h"
#include "store/record.h"

namespace ostrel {

// The 31 club statistics of a game, in key order; each holds [away, home].
enum class TeamStat : std::size_t {
    TimePoss,
    PassAtts,
    PassYards,
    PassTDs,
    RushAtts,
    RushYards,
    RushTDs,
    IntsThrown,
    SacksAgainst,
    FumbleLost,
    TFLAgainst,
    DefTDs,
    DefSafety,
    FGAtts,
    FGMade,
    FGLong,
    PATAtts,
    PATMade,
    PuntAtts,
    PuntYardsKick,
    PuntYardsReturn,
    KickAtts,
    KickYardsKick,
    KickYardsReturn,
    PuntKickTD,
    OffPenaltyYards,
    OffPenaltyCount,
    DefPenaltyYards,
    DefPenaltyCount,
    ThirdDownAtts,
    ThirdDownComp,
};
inline constexpr std::size_t teamStatCount = 31;
extern const std::array<std::string_view, teamStatCount> teamStatKeys;
// The statistic of a key; stops the program on an unknown key.
TeamStat teamStatNamed(std::string_view key);

// Added to the scheme's play mix on downs 1 to 3 (row down - 1).
inline constexpr std::array<std::array<Int, 7>, 3> playMixAdjust{{
    {0, -10, -11, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0},
    {0, 20, 25, 0, 0, 0, 0},
}};

// Outcome buckets of a play kind: entry i of `cumPct` is the cumulative percentage up to bucket
// i, entry i of `yards` the bucket's upper yard bound.
struct OutcomeTable {
    PlayType kind;
    std::array<Int, 11> cumPct;
    std::array<Int, 11> yards;
    std::size_t size;
};
extern const std::array<OutcomeTable, 5> playOutcomeTables;
const OutcomeTable& playOutcomeTable(PlayType kind);
// The first bucket i >= 1 whose cumulative percentage reaches the roll, and a yardage drawn in it.
Int drawOutcomeYards(const OutcomeTable& table, Int roll);

// The play-type word of a run or pass row ("Rush", "Short Pass", "Deep Pass").
std::string_view playOutcomeWord(PlayType kind);

// Field-goal odds by distance band (kick distance = ballYardsToGoal + 17).
struct FieldGoalBand {
    Int upTo;
    Int successThreshold;
    Int firstRollCeiling;
    Int thirdValue;  // kept with its row; the engine does not read it
};
extern const std::array<FieldGoalBand, 11> fieldGoalOdds;
const FieldGoalBand& fieldGoalBand(Int distance);

// Membership of offPositionList and defPositionList.
bool isDefensivePosition(std::string_view position);
bool isOffensivePosition(std::string_view position);

}  // namespace ostrel
