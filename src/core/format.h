// Shared number and money texts. Money is whole dollars; the texts work in whole numbers so
// no binary rounding slips into a figure the player reads.
#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

// 1234567 -> "1,234,567", -45000 -> "-45,000".
std::string formatWithCommas(std::int64_t value);

// The shortest decimal text that reads back as the same double, always with a point and at
// least one digit after it: 10 -> "10.0", 12.3 -> "12.3".
std::string shortestDecimal(double value);

// Whole tenths with their one decimal: 53 -> "5.3", 0 -> "0.0", -6 -> "-0.6".
std::string tenthsText(std::int64_t tenths);

// Dollars in millions with one decimal, rounded half away from zero: 12,350,000 -> "12.4",
// -2,250,000 -> "-2.3".
std::string millionsRounded(std::int64_t dollars);
// Dollars in millions with one decimal, the rest cut toward zero: 12,390,000 -> "12.3",
// -150,000 -> "-0.1", -50,000 -> "0.0".
std::string millionsTruncated(std::int64_t dollars);
// Whole millions, cut toward zero: 12,900,000 -> "12".
std::string millionsWhole(std::int64_t dollars);

// x rounded to `decimals` places, halves away from zero (as a number).
double roundHalfAwayFromZero(double x, int decimals);

// x with exactly `decimals` digits after the point, halves to even (a formatter's default).
std::string fixedHalfEven(double x, int decimals);

// Minutes and seconds as "%02d:%02d".
std::string clockText(std::int64_t minutes, std::int64_t seconds);

}  // namespace ostrel
