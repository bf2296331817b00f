// Play-calling tables and their lookups.
#include "sim/play_call_tables.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/fatal.h"
#include "core/random.h"

namespace ostrel {

// Turns a game situation into a tempo, a strategy and the odds of each play kind.
// chooseTempoAndStrategy scans callRules from the top and stops at the first match; the tempo then
// feeds runOffSeconds and the strategy feeds strategyMix. A strategy row either fixes its own
// cumulative thresholds or hands back the caller's base mix, which on fourth down can come from
// fourthDownBaseMix. The tables are constants and nothing is remembered between calls, so row
// order carries much of the logic.
const std::array<std::string_view, 7> tempoNames{"LastPlay", "HustleNoHuddle", "NoHuddle", "Tempo",
                                                 "Normal",   "Chew",           "Null"};
// Same order as the Strategy enum, so a value can index its name. A new strategy needs the same
// position here, in the enum and in all five strategy tables, and strategyCount must grow with it.
const std::array<std::string_view, strategyCount> strategyNames{
    "LastPlay",       "LastPlayTD",   "LastPlayFG",      "NormalLosingTD",
    "NormalLosingFG", "NormalLosing", "NormalWinningTD", "NormalWinningFG",
    "NormalWinning",  "Normal",       "SpassOnly"};

namespace {

constexpr Int lowest = std::numeric_limits<Int>::min();
constexpr Int highest = std::numeric_limits<Int>::max();

// Both ends are inclusive, and a default Range is open at both ends, so it accepts every value.
struct Range {
    Int lo = lowest;
    Int hi = highest;
    bool holds(Int v) const { return lo <= v && v <= hi; }
};
// A condition on a flag: any ignores it, yes needs it set and no needs it clear.
enum class Tri { any, yes, no };
bool holds(Tri t, bool v) {
    // For no, the inner comparison is false, so the result is true exactly when v is false.
    return t == Tri::any || (t == Tri::yes) == v;
}
// expiring: fewer than 11 seconds or the clock still runs; stopped: the other case.
enum class ClockCase { any, expiring, stopped };

// The rows of callRules fill these fields by position, so reordering the fields would change the
// meaning of the whole table.
struct CallRule {
    Range q;
    Range s;
    // The margin is that of the side with the ball, so negative values mean it trails.
    Range m;
    Tri fourth;
    // Needed only near the end of a half, where a running clock and a stopped one call for
    // different tempos.
    ClockCase clock;
    Tri overtime;
    Tri playoff;
    // An upper limit only. Rows that set it are followed by a wider row for the same situation,
    // which catches the snaps from farther out.
    Int yMax;
    Tempo tempo;
    Strategy strategy;
};

using T = Tempo;
using S = Strategy;
constexpr Int lo = lowest, hi = highest;
// The three unnamed ranges keep their open defaults. q4on has no upper end, so overtime periods
// numbered above 4 use the fourth-quarter rows.
constexpr Range anyQ, anyS, anyM, q2{2, 2}, q4on{4, highest};
// The largest Int, so the distance test passes from anywhere on the field.
constexpr Int anyY = highest;
constexpr Tri any = Tri::any, yes = Tri::yes, no = Tri::no;
constexpr ClockCase anyClock = ClockCase::any, expiring = ClockCase::expiring,
                    stopped = ClockCase::stopped;

// clang-format off
// The first matching row gives the tempo and the strategy.
// q: quarter, s: seconds left, m: score margin, y: at most this far from goal.
const CallRule callRules[] = {
    // q       s          m         fourth clock     overtime playoff y     tempo              strategy
    {{1, 1},  anyS,       anyM,      any,  anyClock,  any,  any,  anyY,  T::Normal,          S::Normal},
    {{3, 3},  anyS,       anyM,      any,  anyClock,  any,  any,  anyY,  T::Normal,          S::Normal},
    // Second quarter.
    {q2,      {240, hi},  anyM,      any,  anyClock,  any,  any,  anyY,  T::Normal,          S::Normal},
    {q2,      {60, 239},  anyM,      yes,  anyClock,  any,  any,  anyY,  T::Chew,            S::Normal},
    {q2,      {60, 239},  anyM,      any,  anyClock,  any,  any,  anyY,  T::Tempo,           S::Normal},
    {q2,      {15, 59},   anyM,      yes,  anyClock,  any,  any,  anyY,  T::LastPlay,        S::Normal},
    {q2,      {15, 59},   anyM,      any,  anyClock,  any,  any,  anyY,  T::NoHuddle,        S::Normal},
    {q2,      {lo, 14},   anyM,      any,  expiring,  any,  any,  anyY,  T::LastPlay,        S::LastPlay},
    {q2,      {11, 14},   anyM,      yes,  stopped,   any,  any,  anyY,  T::LastPlay,        S::Normal},
    {q2,      {11, 14},   anyM,      any,  stopped,   any,  any,  anyY,  T::HustleNoHuddle,  S::SpassOnly},
    // Fourth quarter and overtime, under 20 seconds.
    {q4on,    {lo, 19},   {lo, -4},  any,  expiring,  any,  any,  anyY,  T::LastPlay,        S::LastPlayTD},
    {q4on,    {lo, 19},   {-3, 0},   any,  expiring,  any,  any,  anyY,  T::LastPlay,        S::LastPlayFG},
    {q4on,    {lo, 19},   {1, hi},   any,  expiring,  any,  any,  anyY,  T::Chew,            S::NormalWinning},
    {q4on,    {11, 19},   {lo, -4},  yes,  stopped,   any,  any,  anyY,  T::LastPlay,        S::LastPlayTD},
    {q4on,    {11, 19},   {lo, -4},  any,  stopped,   any,  any,  anyY,  T::HustleNoHuddle,  S::SpassOnly},
    {q4on,    {11, 19},   {-3, 0},   no,   stopped,   any,  any,  anyY,  T::HustleNoHuddle,  S::SpassOnly},
    {q4on,    {11, 19},   {0, 0},    yes,  stopped,   any,  any,  anyY,  T::HustleNoHuddle,  S::Normal},
    {q4on,    {11, 19},   {-3, -1},  yes,  stopped,   any,  any,  anyY,  T::HustleNoHuddle,  S::LastPlayFG},
    {q4on,    {11, 19},   {1, hi},   any,  stopped,   any,  any,  anyY,  T::Chew,            S::NormalWinning},
    // Fourth quarter and overtime, trailing by four or more.
    {q4on,    {20, 59},   {lo, -4},  yes,  anyClock,  any,  any,  14,    T::LastPlay,        S::NormalLosingTD},
    {q4on,    {20, 59},   {lo, -4},  any,  anyClock,  any,  any,  anyY,  T::HustleNoHuddle,  S::NormalLosingTD},
    {q4on,    {60, 119},  {lo, -4},  any,  anyClock,  any,  any,  anyY,  T::Tempo,           S::NormalLosingTD},
    {q4on,    {120, hi},  {lo, -4},  yes,  anyClock,  yes,  any,  anyY,  T::Normal,          S::NormalLosingTD},
    {q4on,    {120, hi},  {-8, -4},  any,  anyClock,  any,  any,  anyY,  T::Normal,          S::Normal},
    {q4on,    {120, hi},  {lo, -9},  any,  anyClock,  any,  any,  anyY,  T::Normal,          S::NormalLosing},
    // Fourth quarter and overtime, level or trailing by up to three.
    {q4on,    {20, hi},   {0, 0},    any,  anyClock,  yes,  yes,  anyY,  T::Normal,          S::Normal},
    {q4on,    {20, 59},   {0, 0},    yes,  anyClock,  any,  any,  anyY,  T::LastPlay,        S::Normal},
    {q4on,    {20, 59},   {-3, -1},  yes,  anyClock,  any,  any,  44,    T::LastPlay,        S::NormalLosingFG},
    {q4on,    {20, 59},   {0, 0},    any,  anyClock,  any,  any,  anyY,  T::NoHuddle,        S::Normal},
    {q4on,    {20, 59},   {-3, -1},  any,  anyClock,  any,  any,  anyY,  T::NoHuddle,        S::NormalLosingFG},
    {q4on,    {60, 119},  {-3, 0},   any,  anyClock,  any,  any,  anyY,  T::Tempo,           S::NormalLosingFG},
    {q4on,    {120, hi},  {0, 0},    yes,  anyClock,  yes,  any,  anyY,  T::Normal,          S::Normal},
    {q4on,    {120, hi},  {-3, -1},  yes,  anyClock,  yes,  any,  anyY,  T::Normal,          S::NormalLosingFG},
    {q4on,    {120, hi},  {-3, 0},   any,  anyClock,  any,  any,  anyY,  T::Normal,          S::Normal},
    // Fourth quarter and overtime, leading: the offence chews the clock.
    {q4on,    {240, hi},  {1, 8},    any,  anyClock,  any,  any,  anyY,  T::Chew,            S::Normal},
    {q4on,    {240, hi},  {9, hi},   any,  anyClock,  any,  any,  anyY,  T::Chew,            S::NormalWinning},
    {q4on,    {20, 239},  {1, 3},    any,  anyClock,  any,  any,  anyY,  T::Chew,            S::NormalWinningFG},
    {q4on,    {20, 239},  {4, 5},    any,  anyClock,  any,  any,  anyY,  T::Chew,            S::NormalWinningTD},
    {q4on,    {20, 239},  {6, hi},   any,  anyClock,  any,  any,  anyY,  T::Chew,            S::NormalWinningFG},
};
// clang-format on

bool matches(const CallRule& rule, const CallSituation& c) {
    // With 14 seconds left in the second quarter and the clock running, this is true and the
    // LastPlay row matches. With the clock stopped it is false, and a first down gets
    // HustleNoHuddle with SpassOnly. Under 11 seconds it is true either way, which is why the
    // stopped rows start at 11.
    const bool expiringClock = c.secondsLeft < 11 || c.clockRunning;
    const bool clockOk =
        rule.clock == ClockCase::any || (rule.clock == ClockCase::expiring) == expiringClock;
    // Every column must hold. On fourth down in quarter 4, with 30 seconds left, a margin of -5
    // and 14 yards to goal, the row limited to 14 yards gives LastPlay. At 15 yards it fails and
    // the next row gives HustleNoHuddle; both carry NormalLosingTD.
    return rule.q.holds(c.quarter) && rule.s.holds(c.secondsLeft) && rule.m.holds(c.margin) &&
           holds(rule.fourth, c.fourthDown) && clockOk && holds(rule.overtime, c.overtime) &&
           holds(rule.playoff, c.playoff) && c.yardsToGoal <= rule.yMax;
}

// Seconds run off per tempo: base + r(spread); LastPlay uses what is left on the clock.
struct RunOffRow {
    Tempo tempo;
    Int base;
    // The draw runs from 0 to one less than this, so the longest run-off is base + spread - 1.
    // Zero means a fixed time with no draw.
    Int spread;
};
// The resulting ranges are 5 to 9, 10 to 14, 25 to 35 and 30 to 40 seconds, and a flat 39 for
// Chew. Normal alone can reach 40, the value checkPreSnapPenalty tests for a delay of game, so
// changing these numbers also changes that foul.
constexpr RunOffRow runOffRows[] = {
    {T::HustleNoHuddle, 5, 5}, {T::NoHuddle, 10, 5}, {T::Tempo, 25, 11},
    {T::Normal, 30, 11},       {T::Chew, 39, 0},
};
// The fallback for a tempo without a row above, giving 30 to 39 seconds.
constexpr RunOffRow otherTempoRunOff{T::Null, 30, 10};

// A strategy's mix: the situation's base mix, or six fixed thresholds.
struct MixChoice {
    // When set, mix is ignored and the caller's base mix is used.
    bool base;
    // Cumulative percentages in the order of playKindNames: NA, spass, dpass, rush, fg, punt. They
    // must not decrease, and a kind whose value equals the one before it is never picked.
    std::array<Int, 6> mix;
};
constexpr MixChoice base{true, {}};
// M(0, 20, 20, 80, 100, 100) means 20 percent spass, no dpass, 60 percent rush, 20 percent fg and
// no punt. The leading 0 rules out NA, because rolls start at 1.
constexpr MixChoice M(Int a, Int b, Int c, Int d, Int e, Int f) {
    return {false, {a, b, c, d, e, f}};
}

struct StrategyRow {
    // Repeats the row's position in the enum. strategyMix finds rows by index and uses this field
    // to check the order.
    Strategy strategy;
    // Positional as well: the first column of a row is fourth down, not first.
    MixChoice fourth, third, firstOrSecond;
};
using StrategyTable = std::array<StrategyRow, strategyCount>;

// The second threshold is already 100, so every roll lands on spass.
const MixChoice allPass = M(0, 100, 100, 100, 100, 100);
// Nothing is reached before the fifth threshold, so every roll is an fg.
const MixChoice kickOnly = M(0, 0, 0, 0, 100, 100);
const MixChoice puntOnly = M(0, 0, 0, 0, 0, 100);

// clang-format off
// Field-position bands: at most 2, 3 to 9, 10 to 39, 40 to 49, 50 or more yards to goal.
const std::array<StrategyTable, 5> strategyTables{{
    {{
        // strategy           fourth down                  third down                   first or second down
        {S::LastPlay,        M(0, 20, 20, 80, 100, 100),  M(0, 20, 20, 80, 100, 100),  M(0, 20, 20, 80, 100, 100)},
        {S::LastPlayTD,      M(0, 20, 20, 100, 100, 100), M(0, 20, 20, 100, 100, 100), M(0, 20, 20, 100, 100, 100)},
        {S::LastPlayFG,      kickOnly,                    kickOnly,                    kickOnly},
        {S::NormalLosingTD,  M(0, 20, 20, 100, 100, 100), M(0, 60, 60, 100, 100, 100), M(0, 60, 60, 100, 100, 100)},
        {S::NormalLosingFG,  kickOnly,                    M(0, 60, 60, 100, 100, 100), M(0, 60, 60, 100, 100, 100)},
        {S::NormalLosing,    M(0, 20, 20, 80, 100, 100),  M(0, 60, 60, 100, 100, 100), M(0, 60, 60, 100, 100, 100)},
        {S::NormalWinningTD, M(0, 20, 20, 100, 100, 100), M(0, 20, 20, 100, 100, 100), M(0, 20, 20, 100, 100, 100)},
        {S::NormalWinningFG, kickOnly,                    M(0, 0, 0, 100, 100, 100),   M(0, 0, 0, 100, 100, 100)},
        {S::NormalWinning,   M(0, 20, 20, 75, 100, 100),  M(0, 0, 0, 100, 100, 100),   M(0, 0, 0, 100, 100, 100)},
        {S::Normal,          base,                        base,                        base},
        {S::SpassOnly,       allPass,                     allPass,                     allPass},
    }},
    {{
        {S::LastPlay,        M(0, 10, 10, 10, 100, 100),  M(0, 10, 10, 10, 100, 100),  M(0, 10, 10, 10, 100, 100)},
        {S::LastPlayTD,      allPass,                     allPass,                     allPass},
        {S::LastPlayFG,      kickOnly,                    kickOnly,                    kickOnly},
        {S::NormalLosingTD,  allPass,                     base,                        allPass},
        {S::NormalLosingFG,  kickOnly,                    base,                        allPass},
        {S::NormalLosing,    M(0, 30, 30, 30, 100, 100),  base,                        allPass},
        {S::NormalWinningTD, allPass,                     base,                        M(0, 20, 20, 100, 100, 100)},
        {S::NormalWinningFG, kickOnly,                    base,                        M(0, 20, 20, 100, 100, 100)},
        {S::NormalWinning,   kickOnly,                    base,                        M(0, 20, 20, 100, 100, 100)},
        {S::Normal,          base,                        base,                        base},
        {S::SpassOnly,       allPass,                     allPass,                     allPass},
    }},
    {{
        {S::LastPlay,        kickOnly,                    kickOnly,                    kickOnly},
        {S::LastPlayTD,      M(0, 0, 100, 100, 100, 100), M(0, 0, 100, 100, 100, 100), M(0, 0, 100, 100, 100, 100)},
        {S::LastPlayFG,      kickOnly,                    kickOnly,                    kickOnly},
        {S::NormalLosingTD,  M(0, 50, 100, 100, 100, 100), base,                       M(0, 60, 100, 100, 100, 100)},
        {S::NormalLosingFG,  kickOnly,                    base,                        M(0, 60, 100, 100, 100, 100)},
        {S::NormalLosing,    kickOnly,                    base,                        M(0, 60, 100, 100, 100, 100)},
        {S::NormalWinningTD, M(0, 50, 100, 100, 100, 100), base,                       M(0, 10, 10, 100, 100, 100)},
        {S::NormalWinningFG, kickOnly,                    base,                        M(0, 10, 10, 100, 100, 100)},
        {S::NormalWinning,   kickOnly,                    base,                        M(0, 10, 10, 100, 100, 100)},
        {S::Normal,          base,                        base,                        base},
        {S::SpassOnly,       allPass,                     allPass,                     allPass},
    }},
    {{
        {S::LastPlay,        kickOnly,                    kickOnly,                    kickOnly},
        {S::LastPlayTD,      M(0, 0, 100, 100, 100, 100), M(0, 0, 100, 100, 100, 100), M(0, 0, 100, 100, 100, 100)},
        {S::LastPlayFG,      kickOnly,                    kickOnly,                    kickOnly},
        {S::NormalLosingTD,  M(0, 50, 100, 100, 100, 100), base,                       M(0, 60, 100, 100, 100, 100)},
        {S::NormalLosingFG,  kickOnly,                    base,                        M(0, 60, 100, 100, 100, 100)},
        {S::NormalLosing,    kickOnly,                    base,                        M(0, 60, 100, 100, 100, 100)},
        {S::NormalWinningTD, puntOnly,                    base,                        M(0, 10, 10, 100, 100, 100)},
        {S::NormalWinningFG, puntOnly,                    base,                        M(0, 10, 10, 100, 100, 100)},
        {S::NormalWinning,   puntOnly,                    base,                        M(0, 10, 10, 100, 100, 100)},
        {S::Normal,          base,                        base,                        base},
        {S::SpassOnly,       allPass,                     allPass,                     allPass},
    }},
    {{
        {S::LastPlay,        puntOnly,                    base,                        base},
        {S::LastPlayTD,      M(0, 0, 100, 100, 100, 100), M(0, 50, 100, 100, 100, 100), M(0, 50, 100, 100, 100, 100)},
        {S::LastPlayFG,      M(0, 0, 100, 100, 100, 100), M(0, 50, 100, 100, 100, 100), M(0, 50, 100, 100, 100, 100)},
        {S::NormalLosingTD,  M(0, 50, 100, 100, 100, 100), base,                       M(0, 60, 100, 100, 100, 100)},
        {S::NormalLosingFG,  M(0, 50, 100, 100, 100, 100), base,                       M(0, 60, 100, 100, 100, 100)},
        {S::NormalLosing,    base,                        base,                        M(0, 60, 100, 100, 100, 100)},
        {S::NormalWinningTD, base,                        base,                        M(0, 10, 10, 100, 100, 100)},
        {S::NormalWinningFG, base,                        base,                        M(0, 10, 10, 100, 100, 100)},
        {S::NormalWinning,   base,                        base,                        M(0, 10, 10, 100, 100, 100)},
        {S::Normal,          base,                        base,                        base},
        {S::SpassOnly,       allPass,                     allPass,                     allPass},
    }},
}};
// clang-format on

std::size_t fieldBand(Int yardsToGoal) {
    // There is no lower check, so zero or less also falls in the first band.
    if (yardsToGoal <= 2) return 0;
    if (yardsToGoal <= 9) return 1;
    if (yardsToGoal <= 39) return 2;
    // Beyond this cut no fixed mix allows an fg. NormalLosingFG on fourth down, for one, changes
    // from kickOnly at 49 yards to an even split of spass and dpass at 50.
    if (yardsToGoal <= 49) return 3;
    // The result indexes strategyTables, so a new band needs a new table at the matching place.
    return 4;
}

PlayMix sixEntries(const std::array<Int, 6>& mix) {
    PlayMix out;
    std::copy(mix.begin(), mix.end(), out.thresholds.begin());
    // The seventh threshold stays zero and lies outside the size, so a mix built here can never
    // produce the score kind.
    out.size = 6;
    return out;
}

// Fourth-down base mixes: fourth and one first, then by field position.
struct FourthDownRow {
    Range y;
    std::array<Int, 6> mix;
};
// These rows leave gaps on purpose of lookup: from 20 to 45 yards and beyond 54, fourth and one
// falls through to fourthDownRows. At 50 yards the mix is 5 percent spass, 35 percent rush and 60
// percent punt.
const FourthDownRow fourthAndOneRows[] = {
    {{lowest, 19}, {0, 10, 10, 80, 100, 100}},
    {{46, 54}, {0, 5, 5, 40, 40, 100}},
};
// The ranges join without gaps up to 100 yards. From 39 to 42 yards the mix is 10 percent fg and
// 90 percent punt; from 43 on it is all punt.
const FourthDownRow fourthDownRows[] = {
    {{lowest, 2}, {0, 15, 15, 75, 100, 100}}, {{3, 3}, {0, 7, 7, 20, 100, 100}},
    {{4, 10}, {0, 0, 0, 0, 100, 100}},        {{11, 38}, {0, 0, 0, 0, 100, 100}},
    {{39, 42}, {0, 0, 0, 0, 10, 100}},        {{43, 100}, {0, 0, 0, 0, 0, 100}},
};

}  // namespace

CallChoice chooseTempoAndStrategy(const CallSituation& situation) {
    // Several rows may fit one situation, so a narrow row has to stand above the general row that
    // would otherwise hide it.
    for (const CallRule& rule : callRules)
        if (matches(rule, situation)) return {rule.tempo, rule.strategy};
    // The rows cover every clock value and margin from quarter 1 up, so this is reached only for a
    // quarter below 1. An edit that opens a gap in the table would end up here too.
    OSTREL_FATAL("no play-call rule for quarter " + std::to_string(situation.quarter));
}

Int runOffSeconds(Tempo tempo, Int secondsLeft) {
    // Aims to leave 4 seconds: 30 on the clock gives 26. The limits turn 7 seconds into a run-off
    // of 5 and 59 into 39. The result can exceed the time left, so the caller has to stop at zero.
    if (tempo == Tempo::LastPlay) return std::clamp<Int>(secondsLeft - 4, 5, 39);
    const RunOffRow* row = &otherTempoRunOff;
    for (const RunOffRow& r : runOffRows)
        if (r.tempo == tempo) row = &r;
    // A spread of zero skips the draw, so Chew takes nothing from the random sequence.
    return row->spread > 0 ? row->base + randomBelow(row->spread) : row->base;
}

PlayMix fourthDownBaseMix(Int yardsToGoal, Int yardsToFirstDown) {
    // The short-yardage rows go first because the general rows match the same field positions and
    // would always win.
    if (yardsToFirstDown == 1)
        for (const FourthDownRow& row : fourthAndOneRows)
            if (row.y.holds(yardsToGoal)) return sixEntries(row.mix);
    for (const FourthDownRow& row : fourthDownRows)
        if (row.y.holds(yardsToGoal)) return sixEntries(row.mix);
    // An empty mix, with size 0, for a spot beyond 100 yards.
    return {};
}

PlayMix strategyMix(Strategy strategy, Int yardsToGoal, Int down, const PlayMix& baseMix) {
    // Found by position, not by search. At 25 yards to goal, NormalLosingTD takes the fourth row
    // of the third table.
    const StrategyRow& row =
        strategyTables[fieldBand(yardsToGoal)][static_cast<std::size_t>(strategy)];
    // Guards the row order in builds with assertions on. With NDEBUG the check vanishes, and a
    // misplaced row would silently give another strategy's odds.
    assert(row.strategy == strategy);
    // Every down other than 3 and 4 uses the last column.
    const MixChoice& choice = down == 4 ? row.fourth : down == 3 ? row.third : row.firstOrSecond;
    // The base mix keeps its own size, which may be six, seven or zero, while a fixed mix has six
    // entries.
    return choice.base ? baseMix : sixEntries(choice.mix);
}

}  // namespace ostrel
