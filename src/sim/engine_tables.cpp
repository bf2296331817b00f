// The engine's fixed tables and their lookups.
#include "sim/engine_tables.h"

#include <algorithm>
#include <string>

#include "core/fatal.h"
#include "core/random.h"
#include "tables/positions.h"

namespace ostrel {

// The order must match TeamStat: teamStatNamed turns a key's place here into the enumerator, so
// "PassYards" at index 2 becomes TeamStat::PassYards. A key out of order would read and write
// another statistic's pair.
const std::array<std::string_view, teamStatCount> teamStatKeys{
    "TimePoss",        "PassAtts",        "PassYards",       "PassTDs",         "RushAtts",
    "RushYards",       "RushTDs",         "IntsThrown",      "SacksAgainst",    "FumbleLost",
    "TFLAgainst",      "DefTDs",          "DefSafety",       "FGAtts",          "FGMade",
    "FGLong",          "PATAtts",         "PATMade",         "PuntAtts",        "PuntYardsKick",
    "PuntYardsReturn", "KickAtts",        "KickYardsKick",   "KickYardsReturn", "PuntKickTD",
    "OffPenaltyYards", "OffPenaltyCount", "DefPenaltyYards", "DefPenaltyCount", "ThirdDownAtts",
    "ThirdDownComp"};
// Catches an enumerator added or dropped without changing teamStatCount; it does not compare the
// order or spelling of the keys.
static_assert(static_cast<std::size_t>(TeamStat::ThirdDownComp) + 1 == teamStatCount);

TeamStat teamStatNamed(std::string_view key) {
    auto it = std::find(teamStatKeys.begin(), teamStatKeys.end(), key);
    OSTREL_CHECK(it != teamStatKeys.end(), "no club statistic \"" + std::string(key) + "\"");
    return static_cast<TeamStat>(it - teamStatKeys.begin());
}

// clang-format off
const std::array<OutcomeTable, 5> playOutcomeTables{{
    // kind     cumulative percentages                        upper yard bounds
    {PlayType::rush,  {0, 11, 19, 64, 78, 89, 96, 97, 98, 99, 100}, {-4, -1, 0, 4, 6, 9, 15, 22, 34, 99, 100}, 11},
    {PlayType::spass, {0, 1, 33, 41, 86, 98, 99, 100},              {-4, -1, 0, 3, 14, 22, 38, 100},           8},
    {PlayType::dpass, {0, 1, 61, 61, 75, 88, 97, 98, 100},          {-4, -1, 0, 15, 22, 29, 44, 99, 100},      9},
    {PlayType::punt,  {0, 2, 50, 70, 88, 94, 97, 98, 99, 100},      {-4, -2, 0, 7, 14, 20, 27, 34, 40, 100},   10},
    {PlayType::kick,  {0, 5, 35, 90, 96, 97, 98, 99, 100},          {0, 15, 20, 30, 40, 50, 60, 109, 110},     9},
}};
// clang-format on

const OutcomeTable& playOutcomeTable(PlayType kind) {
    // A kind without a row, such as PlayType::none, falls through to the fatal stop.
    for (const OutcomeTable& table : playOutcomeTables)
        if (table.kind == kind) return table;
    OSTREL_FATAL("no outcome buckets for \"" + std::string(playTypeName(kind)) + "\"");
}

// The lower bound is one past the previous bucket's upper bound, so buckets never overlap. A rush
// roll of 50 passes 11 and 19, stops at 64 (i = 3) and draws between 1 and 4 yards. A bucket whose
// percentage equals the one before it is never picked: a deep pass roll of 61 stops at i = 2 for 0
// yards, and 62 goes on to i = 4 for 16 to 22.
Int drawOutcomeYards(const OutcomeTable& table, Int roll) {
    // Entry 0 only supplies the first bucket's lower bound. The loop ends at size because shorter
    // rows leave zeros in the rest of their arrays.
    for (std::size_t i = 1; i < table.size; ++i)
        if (table.cumPct[i] >= roll) return randomInRange(table.yards[i - 1] + 1, table.yards[i]);
    // Each table's last percentage is 100, so only a roll above 100 gets here.
    OSTREL_FATAL("outcome roll beyond the buckets of \"" + std::string(playTypeName(table.kind)) +
                 "\"");
}

// Only run and pass kinds have a word; a punt or kick stops the program.
std::string_view playOutcomeWord(PlayType kind) {
    struct Row {
        PlayType kind;
        std::string_view first;
    };
    static constexpr Row words[] = {{PlayType::rush, "Rush"},
                                    {PlayType::spass, "Short Pass"},
                                    {PlayType::dpass, "Deep Pass"}};
    for (const Row& row : words)
        if (row.kind == kind) return row.first;
    OSTREL_FATAL("no play-type word for \"" + std::string(playTypeName(kind)) + "\"");
}

// clang-format off
const std::array<FieldGoalBand, 11> fieldGoalOdds{{
    // up to  success  ceiling  third
    {26,  99, 100, 0},
    {31,  97, 100, 1},
    {36,  95, 100, 1},
    {46,  86, 100, 3},
    {51,  76, 100, 3},
    {56,  71, 100, 4},
    {60,  42, 100, 6},
    {63,  25, 100, 6},
    {67,  15, 100, 6},
    {100, 0,  100, 6},
    {300, 0,  100, 10},
}};
// clang-format on

const FieldGoalBand& fieldGoalBand(Int distance) {
    // Relies on the bands rising by upTo: 45 yards passes 26, 31 and 36 and takes the 46 band,
    // with a success threshold of 86.
    for (const FieldGoalBand& band : fieldGoalOdds)
        if (band.upTo >= distance) return band;
    OSTREL_FATAL("field goal of " + std::to_string(distance) + " yards has no band");
}

bool isDefensivePosition(std::string_view position) {
    return std::find(defPositionList.begin(), defPositionList.end(), position) !=
           defPositionList.end();
}

// A name on neither list gives false here and in isDefensivePosition, so one result is not the
// negation of the other.
bool isOffensivePosition(std::string_view position) {
    return std::find(offPositionList.begin(), offPositionList.end(), position) !=
           offPositionList.end();
}

}  // namespace ostrel
