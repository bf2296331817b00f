// The GM's achievements as the screens name them: each flag's title and description, the
// Champions Bowl collections of schemes and clubs. The club overview's banner announces them
// and the GM's office lists them all.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace ostrel {

// The defensive scheme families whose Champions Bowl wins the GM collects, in the list's order.
inline constexpr std::array<std::string_view, 4> defensiveSchemeFamilies{"3-4", "4-3", "4-2",
                                                                         "Hybrid"};

// An achievement's title and description by its key: a flag of the GM, an offensive scheme, a
// defensive family or a club's code; two empty texts for an unknown key.
std::pair<std::string, std::string> achievementTexts(const std::string& key);

}  // namespace ostrel
