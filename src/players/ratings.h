// Player ratings: the one rule that turns weighted skills into a rating from 40 to 99, applied
// to a skill sheet (archetype, overall and return ratings), to an attribute set (with the
// technical and mental aggregates of a prospect), the potential still to come, and the
// archetype label shown on player cards.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "players/attributes.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Weights of the return rating STret.
struct ReturnWeight {
    std::string_view skill;
    Int weight;
};
inline constexpr ReturnWeight returnRatingWeights[] = {
    {"burst", 20}, {"speed", 25},    {"power", 5},    {"agility", 15},     {"intelligence", 3},
    {"vision", 3}, {"decisions", 5}, {"trucking", 2}, {"elusiveness", 20}, {"ballSecurity", 2},
};

// Archetype key -> display name; the order breaks ties.
struct ArchetypeLabel {
    std::string_view key;
    std::string_view label;
};
inline constexpr ArchetypeLabel archetypeLabels[] = {
    {"QBgunslinger", "Gunslinger"},
    {"QBmanager", "Game Manager"},
    {"QBmobile", "Mobile"},
    {"RBblock", "Blocker"},
    {"RBpower", "Power Run"},
    {"RBreceiving", "Receiving Back"},
    {"WRdeep", "Deep Threat"},
    {"WRposs", "Possession"},
    {"TEblock", "Blocking"},
    {"TEreceiving", "Receiving"},
    {"OLpass", "Pass Blocker"},
    {"OLrush", "Run Blocker"},
    {"Dpass", "Pass Rush"},
    {"Drush", "Run Stopper"},
    {"Dcover", "Field Reader"},
    {"Dzone", "Zone Specialist"},
    {"Dman", "Man Specialist"},
    {"Kfg", "Dead Eye"},
    {"Kleg", "Big Leg"},
};
static_assert(std::size(archetypeLabels) == archetypeCount);

// s = the sum of weight x skill (never divided by the weight sum); 2s - 8900 bounded to
// 4000 ... 9999, in hundredths.
Int ratingFromWeightedSum(Int weightedSum);

// The 22 ratings of a skill sheet at a position: archetypes outside the position stay 0, and
// STret is 0 but for "RB" and "WR".
struct SheetRatings {
    std::array<Int, archetypeCount> archetypes{};  // in the order of archetypeLabels
    Int ALLmax = 0;
    Int ALLavg = 0;
    Int STret = 0;
};
SheetRatings rateSheet(std::string_view position, const Skill& row);

// Rates the row at its playerPosition and writes the 22 ratings into it.
Skill& rateSkillArchetypes(Skill& row);
// Inside the caller's write: rates the stored row, and when it is the current season's row
// of an existing player, sets his current, potential and value ratings.
void recomputePlayerRatings(WriteTx& tx, Skill& row);
// Its second half, for a row already rated: the player's ratings from it.
void ratePlayerFromSheet(WriteTx& tx, const Skill& row);
// The current, potential and value ratings a player drafted in `draftSeason` takes from his
// rated current-season row.
struct PlayerRatings {
    Int current = 0, potential = 0, value = 0;
    bool operator==(const PlayerRatings&) const = default;
};
PlayerRatings playerRatingsFromSheet(const Skill& row, Int draftSeason);
// The overall rating of the row at its playerPosition, writing nothing.
Int skillOverallAtPosition(const Skill& row);

// The 26 ratings of an attribute set at a position: the archetypes, "ALLmax", "ALLavg",
// "STret", "Techmax", "Techavg", "Mentmax" and "Mentavg". Every weighted skill must be in the
// set.
AttributeSet aggregateRatings(std::string_view position, const AttributeSet& attributes);

// The development still to come after year `yearIndex` since the draft, in rating points.
Int remainingPotentialGain(const Skill& row, Int yearIndex);

// The label of the best archetype of his latest sheet; "N/A" without one, "" when every
// archetype is 0.
std::string playerArchetypeLabel(const PlayerNew& player);
// The same from his latest sheet at hand (null for none).
std::string archetypeLabelOf(const Skill* latest);

}  // namespace ostrel
