// A name's initial is its first character whole, however many code points write it.
#include "core/initial.h"

#include <gtest/gtest.h>

namespace ostrel::testing {
namespace {

TEST(Initial, TheWholeFirstCharacterAsAReaderSeesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"John", "J"},
        {"Émile", "É"},                                      // one code point
        {"E\u0301mile", "E\u0301"},                          // E and its accent
        {"\U0001F44D\U0001F3FDJo", "\U0001F44D\U0001F3FD"},  // a thumb with its skin tone
        {"\U0001F1EF\U0001F1F5\U0001F1EB\U0001F1F7", "\U0001F1EF\U0001F1F5"},  // one flag of two
        {"\u1112\u1161\u11AB\u1109\u116E", "\u1112\u1161\u11AB"},  // a Hangul syllable in jamo
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467x",            // a family joined into one
         "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"王小明", "王"},
        {"Z", "Z"},
        {"", ""},
    };
    for (const auto& [name, initial] : cases) EXPECT_EQ(initialOf(name), initial) << name;
}

}  // namespace
}  // namespace ostrel::testing
