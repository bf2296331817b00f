// A prospect's one college season: games, passing, receiving, rushing, defensive, blocking,
// kicking and punting numbers, his college injuries, his combine drills and his size, drawn
// from his true attributes and ratings; and the draw tables of the drills.
#pragma once

#include <array>
#include <string_view>

#include "players/attributes.h"
#include "records/players.h"

namespace ostrel {

// Times in hundredths of a second, jumps and height in inches, weight in pounds.
struct CollegeCareer {
    Int forty = 0, bench = 0, threeCone = 0, shuttle = 0, vert = 0, broad = 0;
    Int games = 0;
    Int passAtt = 0, passYd = 0, passTd = 0, passInt = 0;
    Int recAtt = 0, recYd = 0, recTd = 0;
    Int rushAtt = 0, rushYd = 0, rushTd = 0;
    Int tackle = 0, sack = 0, interceptions = 0;
    Int passWin = 0, rushWin = 0;
    Int kickPct = 0, kickPoints = 0, puntAvg = 0, puntYd = 0;
    Int injury = 0, injuryLen = 0;
    Int weight = 0, height = 0;
};

// `attributes` must hold "injuryProne", "speed", "power", "elusiveness" and "agility", and
// `ratings` the archetype ratings and "ALLavg" (aggregateRatings of the same prospect).
CollegeCareer makeCollegeCareerStats(const AttributeSet& attributes, const AttributeSet& ratings,
                                     std::string_view position);

// Writes the 30 size, drill and college fields of the player, no store involved.
void writeCollegeCareer(PlayerNew& player, const CollegeCareer& career);

// Bench-press repetitions by power: the first band whose floor the power reaches; power below
// every floor lifts nothing. Kickers and punters lift half.
struct BenchBand {
    Int minPower;
    double low, high;
};
inline constexpr BenchBand benchPressBands[] = {
    {95, 40, 45}, {90, 34, 41}, {85, 30, 37}, {80, 25, 32}, {75, 21, 28},
    {70, 17, 24}, {65, 14, 19}, {60, 11, 15}, {1, 5, 12},
};

// Three-cone and shuttle times by the better of elusiveness and agility.
struct AgilityDrillBand {
    Int minSkill;
    Int coneLow, coneHigh;
    Int shuttleLow, shuttleHigh;
};
inline constexpr AgilityDrillBand agilityDrillBands[] = {
    {95, 650, 700, 380, 400}, {90, 690, 710, 400, 420}, {85, 700, 740, 410, 430},
    {80, 730, 760, 420, 440}, {75, 750, 800, 430, 460}, {70, 790, 820, 450, 470},
    {65, 810, 840, 460, 490}, {60, 830, 860, 480, 500}, {1, 850, 900, 490, 510},
};
// Neither skill reaches a band: kickers and punters skip the drills, everyone else runs these.
inline constexpr AgilityDrillBand agilityDrillFallback{0, 750, 810, 440, 500};

// Vertical jump in inches by position group; kickers and punters do not jump.
struct VerticalRange {
    std::array<std::string_view, 5> positions;
    Int low, high;
};
inline constexpr VerticalRange verticalJumpRanges[] = {
    {{"WR", "CB", "MLB", "S"}, 34, 43},
    {{"RB", "DE", "DT", "TE", "OLB"}, 30, 38},
    {{"QB", "OT", "OG", "C"}, 25, 32},
};
// The broad jump is the vertical times a factor in this range.
inline constexpr double broadJumpLowFactor = 3.2, broadJumpHighFactor = 3.8;

}  // namespace ostrel
