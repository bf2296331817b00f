// Statistics tables of players: the ranges and position shares of generated college careers,
// the columns of each position's statistics table and the record-book categories.
#pragma once

#include <array>
#include <string_view>

#include "store/record.h"
#include "tables/keyed_table.h"

namespace ostrel {

// Key -> [low, high]; most values sit at low + (rating - 60) / 39 x (high - low).
struct CollegeStatRange {
    std::string_view key;
    FixedList<double, 3> values;
};

// clang-format off
inline constexpr CollegeStatRange collegeStatRangeRows[] = {
    {"Games",        {12, 12}},    // a fixed 12
    {"PassAtt",      {370, 590}},
    {"PassYd",       {3000, 5000}},
    {"PassTd",       {18, 40}},
    {"PassInt",      {6, 14}},
    {"RecAtt",       {40, 110}},
    {"RecYd",        {8, 17}},
    {"RecTd",        {6, 16}},
    {"RushAttQB",    {10, 120}},
    {"RushAtt",      {100, 320}},
    {"RushYd",       {4, 7}},
    {"RushTdQB",     {0, 10}},
    {"RushTd",       {8, 32}},
    {"Tackle",       {80, 160}},
    {"Sack",         {5, 17}},
    {"Int",          {7, 2}},      // falls as the rating rises
    {"PassWin",      {75, 95}},
    {"RushWin",      {60, 80}},
    {"KickPct",      {80, 100}},
    {"KickPoints",   {85, 125}},
    {"PuntAvg",      {43, 50}},
    {"PuntYd",       {2200, 3500}},
    {"Injury",       {0, 2, 0}},   // only the first two are read
    {"InjuryLenPer", {0, 6}},
};
// clang-format on
static_assert(std::size(collegeStatRangeRows) == 24);

inline constexpr KeyedColumn<CollegeStatRange, FixedList<double, 3>> collegeStatRanges{
    collegeStatRangeRows, &CollegeStatRange::values, "collegeStatRanges"};

struct PositionShare {
    std::string_view position;
    double share;
};

// Statistic -> the share of it that a player of each listed position records.
struct CollegeStatShares {
    std::string_view key;
    FixedList<PositionShare, 6> shares;
};

// clang-format off
inline constexpr CollegeStatShares collegeStatShareRows[] = {
    {"Rec",    {{"RB", 0.5}, {"WR", 1}, {"TE", 0.8}}},
    {"Rush",   {{"QB", 1}, {"RB", 1}, {"WR", 0.1}, {"TE", 0.02}}},
    {"Tackle", {{"DT", 0.3}, {"DE", 0.3}, {"OLB", 0.6}, {"MLB", 1}, {"CB", 0.7}, {"S", 0.9}}},
    {"Sack",   {{"DT", 0.7}, {"DE", 0.9}, {"OLB", 1}, {"MLB", 0.7}, {"CB", 0.3}, {"S", 0.3}}},
    {"Int",    {{"DT", 0}, {"DE", 0}, {"OLB", 0.1}, {"MLB", 0.4}, {"CB", 1}, {"S", 0.9}}},
};
// clang-format on

// The share of a statistic for a position; 0 for a position the statistic does not list. An
// unknown statistic stops the program.
double collegeStatPositionShare(std::string_view statistic, std::string_view position);

// Column titles of a position's statistics table on the player card.
using StatColumns = FixedList<std::string_view, 20>;
struct PositionStatColumns {
    std::string_view key;  // position code
    StatColumns columns;
};

// clang-format off
inline constexpr PositionStatColumns positionStatColumnRows[] = {
    {"QB",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Rat", "PaAtt", "PaCmp", "PaYd", "PaTD", "INT", "RuAtt", "RuYd", "RuYPC", "RuTD", "Fumble"}},
    {"RB",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "RuAtt", "RuYd", "RuTD", "RuYPC", "Fumble", "Tar", "Rec", "RecYd", "RecTD", "RecYPC", "Rets", "RetYd", "RetTD", "RetYPC"}},
    {"WR",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tar", "Rec", "RecYd", "RecTD", "RecYPC", "RuAtt", "RuYd", "RuYPC", "RuTD", "Fumble", "Rets", "RetYd", "RetTD", "RetYPC"}},
    {"TE",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tar", "Rec", "RecYd", "RecTD", "RecYPC", "RuAtt", "RuYd", "RuTD", "RuYPC", "Fumble"}},
    {"OT",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "OSack", "OTFL"}},
    {"OG",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "OSack", "OTFL"}},
    {"C",   {"Week", "Award", "Team", "Vs", "Games", "FntPts", "OSack", "OTFL"}},
    {"DT",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tackle", "Sack", "FF", "Int", "TFL", "DefTD"}},
    {"DE",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tackle", "Sack", "FF", "Int", "TFL", "DefTD"}},
    {"OLB", {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tackle", "Tgt", "Deflect", "Sack", "FF", "Int", "TFL", "DefTD"}},
    {"MLB", {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tackle", "Tgt", "Deflect", "Sack", "FF", "Int", "TFL", "DefTD"}},
    {"CB",  {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tackle", "Tgt", "Deflect", "Sack", "FF", "Int", "TFL", "DefTD"}},
    {"S",   {"Week", "Award", "Team", "Vs", "Games", "FntPts", "Tackle", "Tgt", "Deflect", "Sack", "FF", "Int", "TFL", "DefTD"}},
    {"K",   {"Week", "Award", "Team", "Vs", "Games", "FntPts", "XPAtt", "XPMade", "FGAtt", "FGMade", "FGLong"}},
    {"P",   {"Week", "Award", "Team", "Vs", "Games", "PuAtt", "PuAvg", "PuLong"}},
};
// clang-format on
static_assert(std::size(positionStatColumnRows) == 15);

inline constexpr KeyedColumn<PositionStatColumns, StatColumns> positionStatColumns{
    positionStatColumnRows, &PositionStatColumns::columns, "positionStatColumns"};

inline constexpr std::array<std::string_view, 3> recordScopes{"Single Game", "Single Season (Reg)",
                                                              "All Time"};

// Record-book category -> the GameStat key it reads, in display order.
struct RecordCategory {
    std::string_view key;
    std::string_view statKey;
};
inline constexpr RecordCategory recordCategoryRows[] = {
    {"Pass Yards", "passYd"},
    {"Pass TD", "passTD"},
    {"Rush Yards", "rushYd"},
    {"Rush TD", "rushTD"},
    {"Receptions", "recComp"},
    {"Receiving Yards", "recYd"},
    {"Receiving TD", "recTD"},
    {"Sack", "defSack"},
    {"Tackle", "defTackle"},
    {"Turnover", "turnover"},
    {"Field Goals Made", "fgComp"},
    {"Field Goal Long", "fgLong"},
    {"Fantasy Points", "fantasyPoints"},
};
static_assert(std::size(recordCategoryRows) == 13);

inline constexpr std::array<std::string_view, 13> recordCategories = [] {
    std::array<std::string_view, 13> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = recordCategoryRows[i].key;
    return names;
}();
inline constexpr KeyedColumn<RecordCategory, std::string_view> recordCategoryKeys{
    recordCategoryRows, &RecordCategory::statKey, "recordCategoryKeys"};

}  // namespace ostrel
