// A club's three rating rings as the club pages show them: each ring's outlet, the outlet of
// the figure under it, its caption and the rating it shows.
#pragma once

#include <array>

#include "records/team.h"

namespace ostrel {

struct RatingRingRow {
    const char* ring;
    const char* number;
    const char* caption;
    Int TeamRating::*value;
};
inline constexpr std::array<RatingRingRow, 3> ratingRingRows{{
    {"ovrRat", "ovrRatNum", "OVERALL", &TeamRating::overall},
    {"offRat", "offRatNum", "OFFENSE", &TeamRating::offense},
    {"defRat", "defRatNum", "DEFENSE", &TeamRating::defense},
}};

}  // namespace ostrel
