// What the tests of the posts ask of a post's text.
#pragma once

#include <string_view>

namespace ostrel {

inline bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace ostrel
