// Capitals and the searches' matching for text in any script, by Unicode's own rules rather
// than any language's, so that a name reads the same on every machine: "ß" becomes "SS", "ñ"
// "Ñ", and an "i" stays "I" under a Turkish locale.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The text in capitals. Bytes that are not UTF-8 are kept as they are.
std::string upperCase(std::string_view text);

// The form in which a search compares texts: case folded away, and every letter with its marks
// written one way, so that two texts differ only in case or in how their accents are written
// (an "ñ" as one code point or as an "n" and a combining tilde) exactly when their forms are
// equal ("Straße" and "STRASSE" alike). Letters are composed where Unicode can, so a letter typed
// last without its accent does not find the accented one.
std::string searchForm(std::string_view text);

}  // namespace ostrel
