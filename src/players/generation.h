// The raw material of a new player: his rating ceiling, and his traits and skills fitted to a
// ceiling and a gain. Neither touches the store.
#pragma once

#include <string_view>

#include "players/attributes.h"

namespace ostrel {

// The weighted skill mean that the rating rule turns into the rating.
Int skillMean(Int rating);

// A rating ceiling of 60 to 99 drawn from the position's distribution.
Int drawPositionRating(std::string_view position);

// Traits and skills of a new player of the position whose ratings reach `ceiling` once the
// gain (which may be negative) is spent: the 36 keys of a new player with "potential" =
// max(gain, 0), merged with the 26 ratings of his skills.
AttributeSet generatePlayerAttributes(std::string_view position, Int ceiling, Int gain);

}  // namespace ostrel
