// The rule for names and other one-line texts of a person: short plain text that shows a
// character, without control, separator or direction characters.
#include "core/name_rule.h"

#include <gtest/gtest.h>

namespace ostrel::testing {
namespace {

using namespace std::string_literals;

std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(NameRule, NamesAreShortPlainTextThatShowACharacter) {
    for (const std::string& taken :
         {"Hale"s, "O'Neil-Smith Jr."s, std::string(20, 'x'), "Ñúñez"s, " Hale"s, "Hale "s,
          "Van der Berg"s,
          // Twenty accented characters: forty bytes, still twenty characters.
          repeated("\u00e9", 20), "\u738b\u5c0f\u660e"s, "\U0001F3C8"s, "Jo\u00a0Ann"s,
          // A mark on a base, and a joiner inside a name, are fine.
          "Jose\u0301"s, "Ha\u200dle"s, "\u0915\u094d\u0937"s})
        EXPECT_EQ(nameRefusal(taken), std::nullopt) << taken;
    struct Case {
        std::string name;
        const char* says;
    };
    const Case refused[] = {
        {""s, "empty or only spaces"},
        {" "s, "empty or only spaces"},
        {"   "s, "empty or only spaces"},
        {"\u00a0\u3000\u2003"s, "empty or only spaces"},  // no-break, ideographic, em spaces
        // Nothing that shows: zero-width and format characters, fillers, marks with no base.
        {"\u200b"s, "visible character"},
        {"\u2060\u200b\u2060"s, "visible character"},
        {"\u3164"s, "visible character"},  // Hangul filler
        {"\u2800\u2800"s, "visible character"},  // braille blank
        {"\u0301\u0308"s, "visible character"},
        {" \u200b "s, "visible character"},
        {std::string(21, 'x'), "at most 20 characters"},
        {std::string(1'000'000, 'x'), "at most 20 characters"},
        {std::string(100'000, ' '), "at most 20 characters"},
        {"Ha\0le"s, "control"},
        {"Ha\x1b[31mle"s, "control"},
        {"Ha\nle"s, "control"},
        {"Ha\tle"s, "control"},
        {"Ha\x7fle"s, "control"},
        {"Ha\u0085le"s, "control"},    // C1: next line
        {"Ha\u2028le"s, "control"},    // line separator
        {"Ha\u2029le"s, "control"},    // paragraph separator
        {"\ufeffHale"s, "control"},    // byte-order mark
        {"Ha\u202ele"s, "direction"},  // right-to-left override
        {"Ha\u202ale"s, "direction"},  // left-to-right embedding
        {"Ha\u2066le"s, "direction"},  // left-to-right isolate
        {"Ha\u2069le"s, "direction"},  // pop directional isolate
        {"Ha\u200fle"s, "direction"},  // right-to-left mark
        {"Ha\u061cle"s, "direction"},  // Arabic letter mark
        {"Ha\xffle"s, "plain text"},
        {"Ha\xc3"s, "plain text"},                // cut short
        {"\x80Hale"s, "plain text"},              // a continuation byte first
        {"Ha\xc0\xafle"s, "plain text"},          // overlong
        {"Ha\xed\xa0\x80le"s, "plain text"},      // a surrogate
        {"Ha\xf4\x90\x80\x80le"s, "plain text"},  // past U+10FFFF
    };
    for (const Case& c : refused) {
        const std::optional<std::string> says = nameRefusal(c.name);
        ASSERT_TRUE(says) << c.name.substr(0, 30);
        EXPECT_NE(says->find(c.says), std::string::npos) << *says;
    }
}

TEST(NameRule, TheGmMayGoByOneWordAndAHomeStateMayBeLeftOut) {
    // The GM's name of spaces is taken (the screen asks for an empty one itself); nothing that
    // shows nothing else is.
    EXPECT_EQ(textRefusal(" ", gmName), std::nullopt);
    EXPECT_EQ(textRefusal("   ", gmName), std::nullopt);
    EXPECT_NE(textRefusal("\u200b", gmName), std::nullopt);
    EXPECT_NE(textRefusal("Ha\u2028le", gmName), std::nullopt);

    EXPECT_EQ(textRefusal("", homeStateText), std::nullopt);
    EXPECT_EQ(textRefusal(std::string(30, 'x'), homeStateText), std::nullopt);
    const auto longState = textRefusal(std::string(31, 'x'), homeStateText);
    ASSERT_TRUE(longState);
    EXPECT_EQ(*longState, "A home state can be at most 30 characters long.");
    EXPECT_NE(textRefusal("Ohio\u202e", homeStateText), std::nullopt);
    EXPECT_NE(textRefusal("  ", homeStateText), std::nullopt);
    EXPECT_NE(textRefusal("\u2060", homeStateText), std::nullopt);
}

}  // namespace
}  // namespace ostrel::testing
