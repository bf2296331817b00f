/*
 * Pins the exact text that the number formatters produce, by comparing each result with a literal.
 * Whole numbers, money in millions, decimals and clock times are each checked on their own, with
 * the edge inputs zero, negatives and exact ties among them.
 */
#include <gtest/gtest.h>

#include "core/format.h"

namespace ostrel {
namespace {

TEST(Format, GroupedWholeNumbers) {
    EXPECT_EQ(formatWithCommas(1234567), "1,234,567");
    EXPECT_EQ(formatWithCommas(-45000), "-45,000");
    EXPECT_EQ(formatWithCommas(999), "999");
    EXPECT_EQ(formatWithCommas(0), "0");
    EXPECT_EQ(formatWithCommas(1000), "1,000");
    // The lowest value has no positive counterpart in 64 bits, so a formatter that simply negated
    // its input would overflow here.
    EXPECT_EQ(formatWithCommas(INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(Format, MoneyForms) {
    struct Case {
        std::int64_t dollars;
        const char* rounded;
        const char* truncated;
        const char* whole;
    };
    // Ties round away from zero, so -2,250,000 gives -2.3 while truncation gives -2.2. A result
    // that truncates to zero carries no minus sign: -50,000 gives 0.0.
    const Case cases[] = {
        {12'345'678, "12.3", "12.3", "12"},  {12'350'000, "12.4", "12.3", "12"},
        {-2'250'000, "-2.3", "-2.2", "-2"},  {1'250'000, "1.3", "1.2", "1"},
        {700'000, "0.7", "0.7", "0"},        {0, "0.0", "0.0", "0"},
        {-150'000, "-0.2", "-0.1", "0"},     {-50'000, "-0.1", "0.0", "0"},
        {25'000'000, "25.0", "25.0", "25"},  {100'000'000, "100.0", "100.0", "100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(millionsRounded(c.dollars), c.rounded) << c.dollars;
        EXPECT_EQ(millionsTruncated(c.dollars), c.truncated) << c.dollars;
        EXPECT_EQ(millionsWhole(c.dollars), c.whole) << c.dollars;
    }
}

TEST(Format, DecimalsPercentagesAndClocks) {
    EXPECT_EQ(shortestDecimal(10), "10.0");
    EXPECT_EQ(shortestDecimal(12.3), "12.3");
    EXPECT_EQ(shortestDecimal(-0.4), "-0.4");
    EXPECT_EQ(shortestDecimal(999.9), "999.9");
    EXPECT_EQ(shortestDecimal(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(shortestDecimal(1e21), "1000000000000000000000.0");
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(2.25, 1), 2.3);
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(-2.25, 1), -2.3);
    EXPECT_EQ(fixedHalfEven(0.75, 3), "0.750");
    // 0.0625 and 0.1875 are exact in binary, so both are true ties: one keeps the even 2, the
    // other moves from 7 to 8.
    EXPECT_EQ(fixedHalfEven(0.0625, 3), "0.062");
    EXPECT_EQ(fixedHalfEven(0.1875, 3), "0.188");
    EXPECT_EQ(fixedHalfEven(1.0 / 3.0, 3), "0.333");
    EXPECT_EQ(clockText(5, 7), "05:07");
    EXPECT_EQ(clockText(15, 0), "15:00");
    EXPECT_EQ(clockText(100, 5), "100:05");
}

}  // namespace
}  // namespace ostrel
