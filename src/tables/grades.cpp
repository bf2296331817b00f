/*
 * Scans rising cut-offs to turn a rating into a count of half stars (62 gives 4) and a score into
 * its highest reached letter.
 */
#include "tables/grades.h"

namespace ostrel {

Int halfStarCount(Int rating) {
    Int count = 0;
    for (std::size_t i = 1; i < starRatingCutoffs.size(); ++i)
        if (rating >= starRatingCutoffs[i]) ++count;
    return count;
}

std::string_view gradeLetter(const std::array<Int, 6>& cutoffs, Int score) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < cutoffs.size(); ++i)
        if (score >= cutoffs[i]) index = i;
    return gradeLetters[index];
}

}  // namespace ostrel
