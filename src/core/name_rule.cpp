#include "core/name_rule.h"

#include <unicode/uchar.h>

#include "core/utf8.h"

namespace ostrel {
namespace {

// Characters no name holds: the control characters (C0 with DEL, and C1), the line and
// paragraph separators and the byte-order mark, which break or hide a line; and the marks,
// embeddings, overrides and isolates that turn the direction of the text around, which would
// reorder every line that shows the name.
struct CodePointRange {
    char32_t first, last;
    bool control;
};
constexpr CodePointRange kRefused[] = {
    {0x0000, 0x001F, true},  {0x007F, 0x009F, true},  {0x2028, 0x2029, true},
    {0xFEFF, 0xFEFF, true},  {0x061C, 0x061C, false}, {0x200E, 0x200F, false},
    {0x202A, 0x202E, false}, {0x2066, 0x2069, false},
};

const CodePointRange* refusedRange(char32_t point) {
    for (const CodePointRange& range : kRefused)
        if (point >= range.first && point <= range.last) return &range;
    return nullptr;
}

// Blank characters that Unicode counts as symbols: the braille pattern without dots.
constexpr char32_t kBlankSymbols[] = {0x2800};

}  // namespace

bool isVisibleCharacter(char32_t point) {
    const auto c = static_cast<UChar32>(point);
    if (u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return false;
    for (char32_t blank : kBlankSymbols)
        if (point == blank) return false;
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_UNASSIGNED:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
            return false;
        default:
            return true;
    }
}

std::optional<std::string> textRefusal(std::string_view text, const TextRule& rule) {
    const std::string a = std::string("A ") + rule.what;
    std::size_t characters = 0;
    bool visible = false, other = false;
    while (!text.empty()) {
        const std::optional<char32_t> point = takeCodePoint(text);
        if (!point) return a + " must be plain text.";
        if (const CodePointRange* refused = refusedRange(*point))
            return refused->control
                       ? a + " cannot hold line breaks, tabs or other control characters."
                       : a + " cannot hold marks that change the direction of the text.";
        if (++characters > rule.longest)
            return a + " can be at most " + std::to_string(rule.longest) + " characters long.";
        if (isVisibleCharacter(*point))
            visible = true;
        else if (!u_isUWhiteSpace(static_cast<UChar32>(*point)))
            other = true;
    }
    if (visible || (characters == 0 && rule.emptyTaken)) return std::nullopt;
    // Spaces alone show as nothing; with anything else unseen, it is no text of spaces either.
    if (!other) {
        if (characters > 0 && rule.spacesTaken) return std::nullopt;
        return a + " cannot be empty or only spaces.";
    }
    return a + " must hold at least one visible character.";
}

}  // namespace ostrel
