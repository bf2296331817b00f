/*
 * Scales the mean of two ratings by a factor taken from the position's weight, so both scores move
 * together for one position.
 */
#include "players/draft_scores.h"

#include <algorithm>

#include "tables/positions.h"

namespace ostrel {

double draftScoreFactor(std::string_view position) {
    return static_cast<double>(positionValueWeight[position]) / 3 + 10;
}

Int viewDraftScore(Int overall, Int potential, double factor) {
    const Int peak = std::min<Int>(overall + potential, 99);
    return static_cast<Int>(static_cast<double>(overall + peak) / 2.0 * factor);
}

Int actualDraftScore(Int curRating, Int potRating, double factor) {
    // Ratings of 75 and 80 halve to 77 here, not 77.5.
    return static_cast<Int>(static_cast<double>((curRating + potRating) / 2) * factor);
}

}  // namespace ostrel
