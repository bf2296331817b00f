// The social post about a suspended player: a drug suspension ("PEDs") or a conduct offence
// reads differently.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "news/post_template.h"

namespace ostrel {

// Slots: {name} {team} {position} {return} (drug) and {reason} (conduct).
extern const std::array<WeightedTemplate, 19> drugSuspensionTemplates;
// 20 texts over 23 entries: three are drawn twice as often.
extern const std::array<WeightedTemplate, 20> conductSuspensionTemplates;
extern const std::array<std::string_view, 23> suspensionPostHashtags;

// name: forename and surname; returnText: when he is due back, as the week names word it;
// reason: "PEDs" for a failed drug test, else the offence.
PostText suspensionPostText(std::string_view name, std::string_view team, std::string_view position,
                            std::string_view returnText, std::string_view reason);

}  // namespace ostrel
