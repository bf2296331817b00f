// The social post about an injured star: 239 entries over 60 wordings (some wordings fill
// many entries, so they come up more often) and 30 hashtags.
#pragma once

#include <array>
#include <string_view>

#include "news/post_template.h"

namespace ostrel {

// Slots: {name} {club} {position} {injury} {return}.
extern const std::array<WeightedTemplate, 60> injuryPostWordings;
extern const std::array<std::string_view, 30> injuryPostHashtags;

// name: forename and surname; returnText: when he is expected back, as the week names word
// it; injury: the injury's name. Every input is inserted as it is.
PostText injuryPostText(std::string_view name, std::string_view position, std::string_view club,
                        std::string_view returnText, std::string_view injury);

}  // namespace ostrel
