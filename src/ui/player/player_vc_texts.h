// The rules behind what the player card writes: the rating rows of his position, his statement
// about a contract, the contract and release texts, the career summary of his position, the
// injury strip's lengths and the rows of his statistics grid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/players.h"

namespace ostrel {

// A rating row: the label shown, the value as text and the sheet key it is stored under.
struct RatingRow {
    std::string label;
    std::string value;
    std::string key;
};

// The sheet the rating panels read: this season's for an active player; a retired player's
// best (by ALLavg), or a blank one when he has none.
Skill ratingSheet(const PlayerNew& player);
// The archetype ratings of his position (those of 1 or more), in the card's order.
std::vector<RatingRow> positionRatingRows(const PlayerNew& player);
// His technique skills of 1 or more in the card's order, then always "Adaptability".
std::vector<RatingRow> techniqueRatingRows(const PlayerNew& player);

// Whether his ratings stay hidden: a player of this season's draft class before week 1 while
// the draft ratings are not shown.
bool draftRatingsHidden(const PlayerNew& player);

// What he says about a contract with the user's club, by his interest (0 refuses, 101 to 120
// wants a premium).
std::string contractStatement(const PlayerNew& player, Int interest);

// The release cost of the contract summary: "$2.5M".
std::string releaseCostText(Int deadCap);
// The cap effect of a release as the question reads it: "No Cap Impact", "Cost of $1.3m",
// "Refund of $0.4m".
std::string releaseImpactText(Int deadCap);

// Three name and value pairs of his career line by base position.
struct CareerStat {
    std::string name;
    std::string value;
};
std::array<CareerStat, 3> careerSummary(const std::string& basePosition,
                                        const std::vector<GameStat>& careerLines);

// The weeks of the season still to come (regular season and four playoff rounds).
Int weeksLeftInSeason();
// An injury or reserve length against the weeks left: its number, or "SZN" past the season.
std::string injuryLengthText(Int weeks);
// "1 Week", "0 Week", "3 Weeks".
std::string weeksText(Int weeks);

// The rows of the statistics grid. The game view: the header, each week played, the season's
// total. The career view: the header, one row per season from the later of the save's first
// season and his draft season to this season (to the season before he retired), his post-season
// totals and his career totals; a player who retired before those seasons has no season rows.
struct GridRows {
    bool career = false;
    Int firstSeason = 0;
    Int seasonRows = 0;  // the career view's season rows; the game view's weeks
    int count() const { return static_cast<int>(seasonRows) + (career ? 3 : 2); }
    int totalRow() const { return count() - 1; }
    int postRow() const { return career ? count() - 2 : -1; }
};
GridRows statisticsGridRows(const PlayerNew& player, bool career);

}  // namespace ostrel
