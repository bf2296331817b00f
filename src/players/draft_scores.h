// Draft scores: a prospect's overall now and at his peak, weighted by his position's worth.
#pragma once

#include <string_view>

#include "store/record.h"

namespace ostrel {

// w / 3 + 10, w being the position's positionValueWeight.
double draftScoreFactor(std::string_view position);
// trunc((overall + min(overall + potential, 99)) / 2 x factor), halved as a real number.
Int viewDraftScore(Int overall, Int potential, double factor);
// From his stored ratings: (cur + pot) / 2 in whole numbers first, then times the factor.
Int actualDraftScore(Int curRating, Int potRating, double factor);

}  // namespace ostrel
