// A name's initial: its first character whole, as a reader sees it, however many code points
// write it ("É" as an E and its accent, a thumb with its skin tone, a flag, a Hangul syllable
// spelt in jamo).
#pragma once

#include <string_view>

namespace ostrel {

// The first character of the text (Unicode's extended grapheme cluster), as a view into it;
// empty for an empty text.
std::string_view initialOf(std::string_view text);

}  // namespace ostrel
