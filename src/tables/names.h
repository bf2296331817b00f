// The name pools of generated people and the draws of a forename and a surname. Each family
// has a short list of common names that is drawn twice as often as each of its longer lists.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

using NamePool = std::span<const std::string_view>;

// First names, group A (skin tones 1 and 2 of the face's head part).
extern const NamePool firstNamesA1, firstNamesA2, firstNamesA3, firstNamesA4;
// First names, group B (every other tone).
extern const NamePool firstNamesB1, firstNamesB2, firstNamesB3, firstNamesB4;
extern const NamePool surnames1, surnames2, surnames3;

// A forename for a person with this appearance list: the fifth character of its first entry
// (the head part, "Head1..." to "Head6...") chooses the group.
std::string drawForename(const std::vector<std::string>& appearance);
std::string drawSurname();

}  // namespace ostrel
