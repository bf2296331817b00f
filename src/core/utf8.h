// UTF-8 as the game takes it: well-formed only, with no overlong forms, surrogates or code
// points past U+10FFFF.
#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// The code point at the front of `text`, taken off it; nothing (and `text` as it was) for bytes
// that are not UTF-8. `text` must not be empty.
std::optional<char32_t> takeCodePoint(std::string_view& text);

// Whether the whole of `text` is UTF-8.
bool isUtf8(std::string_view text);

}  // namespace ostrel
