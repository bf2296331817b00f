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

// A search finds a name whatever its case and however its accents are written: as letters of
// their own (composed) or as base letters followed by combining marks (decomposed).
TEST(TextCase, SearchFormMatchesTextsThatDifferOnlyInCaseOrInHowTheyAreWritten) {
    const std::pair<std::string, std::string> same[] = {
        {"ñúñez", "ÑÚÑEZ"},
        {"Straße", "STRASSE"},
        {"ΟΔΥΣΣΕΥΣ", "οδυσσευς"},
        {"ёлка", "ЁЛКА"},
        {"Nũñez", "Nu\u0303n\u0303ez"},        // composed and decomposed
        {"N\u0303U\u0301N\u0303EZ", "ñúñez"},  // decomposed capitals
        {"\u1112\u1161\u11AB", "한"},          // a Hangul syllable in jamo
        {"ᾀ", "α\u0345\u0313"},  // its marks in another order: folded once put in order
    };
    for (const auto& [a, b] : same) EXPECT_EQ(searchForm(a), searchForm(b)) << a;
    EXPECT_NE(searchForm("Nunez"), searchForm("Ñúñez"));  // accents still count
    // A letter typed last without its accent does not find the accented one.
    EXPECT_EQ(searchForm("N\u0303u\u0301n\u0303ez").find(searchForm("ñu")), std::string::npos);
    EXPECT_EQ(searchForm("a\xff"s), "a\xff"s);
}

}  // namespace
}  // namespace ostrel::testing
