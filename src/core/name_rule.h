// The one rule for a short text shown on one line for a person: a name typed in the editors or
// for the GM of a new game, or read from a shared roster, and a player's home state. The rule
// sits this low so that the import's reading and the screens refuse the same names.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// The longest name taken, in characters (not bytes): room for the longest name of the pools
// (13 characters) and for long real ones, short enough that the one-line name labels of the
// lists and cards stay readable.
inline constexpr std::size_t longestName = 20;

// What a text of one kind may be. Whatever the kind, it is UTF-8 without control characters,
// line or paragraph separators, a byte-order mark or marks that turn the direction of the text
// around, and it shows at least one character unless it is empty or (where taken) only spaces.
struct TextRule {
    const char* what;  // "name": the refusals say "A name ..."
    std::size_t longest;
    bool emptyTaken;
    bool spacesTaken;
};
// A player's or staff member's name.
inline constexpr TextRule personName{"name", longestName, false, false};
// The GM's name at a new game: the screen asks for an empty one itself, and a name of spaces is
// how a GM goes by one word.
inline constexpr TextRule gmName{"name", longestName, true, true};
// A player's home state, which may be left out.
inline constexpr TextRule homeStateText{"home state", 30, true, false};

// Why the text is refused under the rule, in a sentence, or nothing.
std::optional<std::string> textRefusal(std::string_view text, const TextRule& rule);
inline std::optional<std::string> nameRefusal(std::string_view name) {
    return textRefusal(name, personName);
}

// Whether the code point shows as something: not a space, a control or format character, a
// character that is ignored when drawn (zero-width, fillers), a combining mark, which needs a
// base before it, or a code point without a character.
bool isVisibleCharacter(char32_t point);

}  // namespace ostrel
