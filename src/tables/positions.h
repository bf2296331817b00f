// The positions and skill groups of the league, and the per-position numbers every player rule
// reads: roster, starter and draft-class counts, team and value weights, retirement ages,
// generation percentages and archetypes; the depth weights; the computer clubs' draft
// scratch tables.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "store/record.h"
#include "tables/keyed_table.h"

namespace ostrel {

// Display and iteration order.
inline constexpr std::array<std::string_view, 15> positionList{
    "QB", "RB", "WR", "TE", "OT", "OG", "C", "DT", "DE", "OLB", "MLB", "CB", "S", "K", "P"};
inline constexpr std::array<std::string_view, 7> offPositionList{"QB", "RB", "WR", "TE",
                                                                 "OT", "OG", "C"};
// "K" and "P" are in neither group.
inline constexpr std::array<std::string_view, 6> defPositionList{"DT",  "DE", "OLB",
                                                                 "MLB", "CB", "S"};

// Index of a position in positionList; nullopt for any other text.
std::optional<std::size_t> positionIndex(std::string_view position);

// The kicker and the punter, whom the roster rules count apart.
constexpr bool isKickingPosition(std::string_view position) {
    return position == "K" || position == "P";
}

inline constexpr std::array<std::string_view, 27> skillKeys{
    "burst",        "speed",     "power",       "agility",  "jumping",       "intelligence",
    "vision",       "decisions", "sPassAcc",    "mPassAcc", "dPassAcc",      "throwOnRun",
    "skillMove",    "trucking",  "elusiveness", "catching", "routeRun",      "releaseLine",
    "ballSecurity", "passBlock", "rushBlock",   "tackle",   "blockShedding", "manCover",
    "zoneCover",    "ballStrip", "kickAccuracy"};
// skillKeys without the five physical skills.
inline constexpr std::array<std::string_view, 22> nonPhysicalSkillKeys{
    "intelligence", "vision",       "decisions", "sPassAcc",    "mPassAcc", "dPassAcc",
    "throwOnRun",   "skillMove",    "trucking",  "elusiveness", "catching", "routeRun",
    "releaseLine",  "ballSecurity", "passBlock", "rushBlock",   "tackle",   "blockShedding",
    "manCover",     "zoneCover",    "ballStrip", "kickAccuracy"};

// The groups are separate tables even where they agree: development growth, decline, the
// rating aggregates and the combine each read their own.
inline constexpr std::array<std::string_view, 5> growthPhysicalSkills{"burst", "speed", "power",
                                                                      "agility", "jumping"};
inline constexpr std::array<std::string_view, 5> declinePhysicalSkills{"burst", "speed", "power",
                                                                       "agility", "jumping"};
inline constexpr std::array<std::string_view, 3> mentalSkillKeys{"intelligence", "vision",
                                                                 "decisions"};
inline constexpr std::array<std::string_view, 19> techSkillKeys{
    "ballSecurity",  "ballStrip",   "skillMove", "sPassAcc",    "mPassAcc",
    "dPassAcc",      "throwOnRun",  "catching",  "routeRun",    "releaseLine",
    "trucking",      "elusiveness", "passBlock", "rushBlock",   "tackle",
    "blockShedding", "manCover",    "zoneCover", "kickAccuracy"};
inline constexpr std::array<std::string_view, 19> declineTechSkills = techSkillKeys;
inline constexpr std::array<std::string_view, 22> growthMentalTechSkills{
    "intelligence",  "vision",   "decisions",   "ballSecurity", "ballStrip", "skillMove",
    "sPassAcc",      "mPassAcc", "dPassAcc",    "throwOnRun",   "catching",  "routeRun",
    "releaseLine",   "trucking", "elusiveness", "passBlock",    "rushBlock", "tackle",
    "blockShedding", "manCover", "zoneCover",   "kickAccuracy"};

// The archetype keys of a position, in table order.
using ArchetypeKeys = FixedList<std::string_view, 3>;

struct PositionNumbers {
    std::string_view key;  // position code
    Int roster;            // players in a generated club roster
    Int starters;
    Int draftClass;   // prospects in a generated draft class
    Int teamWeight;   // weight in club-wide averages over players
    Int valueWeight;  // worth of the position (contract asks, scouting, needs, draft scores)
    Int retireAge;    // age from which a player may retire or decline
    Int genPercent;   // chance of a full-range rather than a low-band potential draw
    ArchetypeKeys archetypes;
};

inline constexpr PositionNumbers positionNumbers[] = {
    //  pos   roster start draft team value retire gen% archetypes
    {"QB", 3, 1, 15, 10, 25, 38, 60, {"QBgunslinger", "QBmanager", "QBmobile"}},
    {"RB", 4, 2, 31, 7, 17, 31, 65, {"RBblock", "RBpower", "RBreceiving"}},
    {"WR", 5, 3, 31, 7, 19, 34, 55, {"WRdeep", "WRposs"}},
    {"TE", 3, 1, 15, 6, 17, 35, 70, {"TEblock", "TEreceiving"}},
    {"OT", 5, 2, 25, 7, 20, 35, 70, {"OLpass", "OLrush"}},
    {"OG", 5, 2, 25, 6, 18, 35, 70, {"OLpass", "OLrush"}},
    {"C", 3, 1, 15, 6, 18, 35, 70, {"OLpass", "OLrush"}},
    {"DT", 3, 2, 20, 7, 19, 33, 65, {"Dpass", "Drush"}},
    {"DE", 4, 2, 26, 6, 20, 33, 60, {"Dpass", "Drush"}},
    {"OLB", 4, 2, 28, 7, 20, 34, 60, {"Dpass", "Drush", "Dcover"}},
    {"MLB", 3, 2, 20, 7, 18, 34, 60, {"Dpass", "Drush", "Dcover"}},
    {"CB", 5, 3, 31, 7, 18, 33, 50, {"Dzone", "Dman"}},
    {"S", 4, 2, 28, 6, 18, 34, 50, {"Dzone", "Dman"}},
    {"K", 1, 1, 5, 1, 5, 40, 60, {"Kfg", "Kleg"}},
    {"P", 1, 1, 5, 1, 5, 40, 60, {"Kfg", "Kleg"}},
};
static_assert(std::size(positionNumbers) == positionList.size());

using PositionColumn = KeyedColumn<PositionNumbers, Int>;
inline constexpr PositionColumn rosterPositionCounts{positionNumbers, &PositionNumbers::roster,
                                                     "rosterPositionCounts"};
inline constexpr PositionColumn positionStarterCounts{positionNumbers, &PositionNumbers::starters,
                                                      "positionStarterCounts"};
inline constexpr PositionColumn draftClassPositionCounts{
    positionNumbers, &PositionNumbers::draftClass, "draftClassPositionCounts"};
inline constexpr PositionColumn positionTeamWeight{positionNumbers, &PositionNumbers::teamWeight,
                                                   "positionTeamWeight"};
inline constexpr PositionColumn positionValueWeight{positionNumbers, &PositionNumbers::valueWeight,
                                                    "positionValueWeight"};
inline constexpr PositionColumn positionRetireAge{positionNumbers, &PositionNumbers::retireAge,
                                                  "positionRetireAge"};
inline constexpr PositionColumn positionGenPercent{positionNumbers, &PositionNumbers::genPercent,
                                                   "positionGenPercent"};
inline constexpr KeyedColumn<PositionNumbers, ArchetypeKeys> positionArchetypes{
    positionNumbers, &PositionNumbers::archetypes, "positionArchetypes"};

// Weights of the 1st to 5th player at a position.
inline constexpr std::array<Int, 5> depthChartWeights{100, 60, 30, 20, 10};
inline constexpr std::array<Int, 5> depthChartWeightSums{100, 160, 190, 210, 220};
inline constexpr std::array<Int, 5> unitDepthWeights{100, 60, 30, 20, 10};
// The divisors used with unitDepthWeights; not their running totals.
inline constexpr std::array<Int, 5> unitDepthWeightSums{100, 155, 183, 201, 210};
inline constexpr std::array<Int, 5> needDepthWeights{100, 100, 50, 30, 20};
inline constexpr std::array<Int, 5> needDepthWeightSums{100, 200, 250, 280, 300};

// Working values of the computer clubs' draft pick: position -> Int, every position at 0 at
// the start of the program. Written and read only by the draft; never stored.
std::map<std::string, Int>& draftPosCount();
std::map<std::string, Int>& draftPosBestScore();
std::map<std::string, Int>& draftPosNeed();

}  // namespace ostrel
