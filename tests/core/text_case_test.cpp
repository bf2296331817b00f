// Capitals and case folding of any script, the same whatever the machine's language.
#include "core/text_case.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

namespace ostrel::testing {
namespace {

using namespace std::string_literals;

TEST(TextCase, CapitalsOfEveryLetter) {
    // A Turkish default must not give a dotted capital I: the game's capitals follow no language.
    const icu::Locale before = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    const std::pair<std::string, std::string> cases[] = {
        {"Featherstonehaugh-Ñú", "FEATHERSTONEHAUGH-ÑÚ"},
        {"Wolfeschlegelsteinhä", "WOLFESCHLEGELSTEINHÄ"},
        {"Straße", "STRASSE"},  // one letter becomes two
        {"Ἀλέξανδρος", "ἈΛΈΞΑΝΔΡΟΣ"},
        {"Дмитрий Ёлкин", "ДМИТРИЙ ЁЛКИН"},
        {"istanbul ı", "ISTANBUL I"},
        {"ALREADY UP 42", "ALREADY UP 42"},
        {"王小明", "王小明"},
        {"", ""},
        // Bytes that are not UTF-8 stay as they are; the letters around them still rise.
        {"a\xff\xc3z\xed\xa0\x80"s, "A\xff\xc3Z\xed\xa0\x80"s},
    };
    for (const auto& [text, capitals] : cases) EXPECT_EQ(upperCase(text), capitals) << text;
    icu::Locale::setDefault(before, status);
}

TEST(TextCase, FoldingMatchesTextsThatDifferOnlyInCase) {
    const std::pair<std::string, std::string> same[] = {
        {"ñúñez", "ÑÚÑEZ"}, {"Straße", "STRASSE"}, {"ΟΔΥΣΣΕΥΣ", "οδυσσευς"}, {"ёлка", "ЁЛКА"}};
    for (const auto& [a, b] : same) EXPECT_EQ(foldCase(a), foldCase(b)) << a;
    EXPECT_NE(foldCase("Nunez"), foldCase("Ñúñez"));  // accents still count
    EXPECT_EQ(foldCase("a\xff"s), "a\xff"s);
}

}  // namespace
}  // namespace ostrel::testing
