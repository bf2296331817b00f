// Capitals and case-blind matching for text in any script, by Unicode's own rules rather than
// any language's, so that a name reads the same on every machine: "ß" becomes "SS", "ñ" "Ñ",
// and an "i" stays "I" under a Turkish locale.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The text in capitals. Bytes that are not UTF-8 are kept as they are.
std::string upperCase(std::string_view text);

// The text with case folded away, to compare: two texts differ only in case exactly when their
// foldings are equal ("Straße" and "STRASSE" alike).
std::string foldCase(std::string_view text);

}  // namespace ostrel
