// The name rule the editors and the new game share: short plain text with more than spaces,
// without control, separator or direction characters; and its alert.
#include "ui/look/name_rule.h"

#include <gtest/gtest.h>

#include "ui/kit/alert_controller.h"

namespace ostrel::testing {
namespace {

TEST(NameRule, NamesAreShortPlainTextWithMoreThanSpacesAndNoHiddenCharacters) {
    using namespace std::string_literals;
    for (const std::string& taken :
         {"Hale"s, "O'Neil-Smith Jr."s, std::string(20, 'x'), "Ñúñez"s, " Hale"s, "Hale "s,
          "Van der Berg"s,
          // Twenty accented characters: forty bytes, still twenty characters.
          [] {
              std::string s;
              for (int i = 0; i < 20; ++i) s += "\u00e9";
              return s;
          }(),
          "\u738b\u5c0f\u660e"s, "\U0001F3C8"s, "Jo\u00a0Ann"s})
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

    const auto alert = nameRefusalAlert("A name must be plain text.");
    EXPECT_EQ(alert->alertTitle(), "Invalid Name");
    EXPECT_EQ(alert->message(), "A name must be plain text. The name was not changed.");
}

}  // namespace
}  // namespace ostrel::testing
