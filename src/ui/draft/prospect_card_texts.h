// What the prospect cards write of a prospect: his scouted technique rows, his combine ranks and
// measures, the letters and colours of scouted ratings, his college line and the projection
// or eligibility line of the older card.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/players.h"

namespace ostrel {

// A rating row: the label shown, the value as text and the key it is stored under.
using RatingRow = std::array<std::string, 3>;
// The techniques his scouts rated (value above 0) in the technique table's order, then his
// adaptability.
std::vector<RatingRow> scoutedTechniqueRows(const PlayerNew& player);

// A rank at his position, 1 the best: "1ST", "22ND", "13TH"; "-" for none (0 or below).
std::string combineRankText(Int rank);
// "RatDarkGreen" up to 3, "RatGreen" to 6, "RatAmber" to 10, "RatRed" to 15, else "RatDarkRed".
std::string combineRankColorName(Int rank);

// Inches as feet and inches: 74 reads 6' 2".
std::string feetAndInches(Int inches);
// Hundredths of a second with two decimals: 452 reads 4.52.
std::string hundredthsText(Int hundredths);

// The prospect card's letter of a scouted attribute: "A+" from 87, "A" from 80, "B" from 75,
// "C" from 70, else "D".
std::string attributeGradeLetter(Int rating);
// The older card's letter of a scouted rating on the star ladder: "F" below 45, then "E", "E+",
// "D", ... "A", and "A+" from 90.
std::string scoutedRatingLetter(Int rating);
// "RatDarkGreen" above 80, "RatGreen" above 70, "RatAmber" above 60, "RatRed" above 50, else
// "RatDarkRed".
std::string scoutedRatingColorName(Int rating);

// The older card's college line: "Declared - Junior - Texas" and its kin.
std::string collegeLineText(const PlayerNew& player);
// The older card's projection: a drafted player's club and pick, where a prospect of this class
// is projected, or when a college player becomes eligible.
std::string cardProjectionText(const PlayerNew& player);

}  // namespace ostrel
