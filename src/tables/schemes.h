// Scheme-keyed tables: how many players of each position a club carries, starts and rotates
// under its head coach's schemes, and the play mix of each offensive scheme. Offensive
// positions are read under the offensive scheme, defensive ones under the defensive scheme,
// "K" and "P" under "Special"; any other pairing stops the program.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "store/record.h"

namespace ostrel {

// The schemes a club falls back to when it has no head coach.
inline constexpr std::string_view defaultOffScheme = "West Coast";
inline constexpr std::string_view defaultDefScheme = "Hybrid Man";
inline constexpr std::string_view specialTeamsStyle = "Special";

// The style a club's counts of a position are read under: an offensive position under its
// offensive scheme, a defensive one under its defensive scheme, "K" and "P" under "Special".
std::string_view positionCountStyle(std::string_view position, std::string_view offStyle,
                                    std::string_view defStyle);

// The positions a style's counts cover, in table order.
std::span<const std::string_view> styleCountPositions(std::string_view style);

Int rosterCountsByStyle(std::string_view style, std::string_view position);
Int starterCountsByStyle(std::string_view style, std::string_view position);
Int rotationCountsByStyle(std::string_view style, std::string_view position);

// Cumulative play-kind values of an offensive scheme over "NA", "spass", "dpass", "rush",
// "fg", "punt", "score".
inline constexpr std::array<std::string_view, 7> playMixKinds{"NA", "spass", "dpass", "rush",
                                                              "fg", "punt",  "score"};
const std::array<Int, 7>& playbookPlayMix(std::string_view offScheme);

}  // namespace ostrel
