/*
 * Turns numbers, money and game clocks into text. The money functions first reduce dollars to
 * whole tenths or whole millions by integer division, and tenthsText places the point. The
 * functions that take a double scale or format it directly; none of them keeps state.
 */
#include "core/format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ostrel {

std::string formatWithCommas(std::int64_t value) {
    // Negated as unsigned, because the smallest int64 has no positive signed counterpart.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    int count = 0;
    // Built from the last digit: 1234567 becomes "765,432,1", and the return reverses it.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.push_back(',');
        out.push_back(*it);
        ++count;
    }
    if (value < 0) out.push_back('-');
    return {out.rbegin(), out.rend()};
}

std::string shortestDecimal(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // The "n" leaves "inf" and "nan" without a point.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    if (text.find_first_of("eE") != std::string::npos) {
        // Plain notation for very large or small figures.
        text = fmt::format("{:f}", value);
        while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    }
    return text;
}

std::string tenthsText(std::int64_t tenths) {
    // The sign is kept apart because -6 / 10 is 0, which would lose the minus of "-0.6".
    std::string sign = tenths < 0 ? "-" : "";
    std::int64_t magnitude = std::llabs(tenths);
    return sign + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string millionsRounded(std::int64_t dollars) {
    // Adds half a tenth to the magnitude, so halves move away from zero on both sides: 2,250,000
    // becomes 2,300,000, then 23 tenths.
    std::int64_t magnitude = (std::llabs(dollars) + 50'000) / 100'000;
    return tenthsText(dollars < 0 ? -magnitude : magnitude);
}

std::string millionsTruncated(std::int64_t dollars) { return tenthsText(dollars / 100'000); }

std::string millionsWhole(std::int64_t dollars) { return std::to_string(dollars / 1'000'000); }

double roundHalfAwayFromZero(double x, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

std::string fixedHalfEven(double x, int decimals) {
    // For example, 0.125 with two decimals scales to 12.5, goes to the even 12 and prints as
    // "0.12".
    double scale = std::pow(10.0, decimals);
    double scaled = std::nearbyint(x * scale);  // default rounding mode: halves to even
    return fmt::format("{:.{}f}", scaled / scale, decimals);
}

std::string clockText(std::int64_t minutes, std::int64_t seconds) {
    // Game clocks are set after every play: the usual two-digit case skips the formatter.
    if (minutes >= 0 && minutes < 100 && seconds >= 0 && seconds < 100) {
        const char text[] = {static_cast<char>('0' + minutes / 10),
                             static_cast<char>('0' + minutes % 10), ':',
                             static_cast<char>('0' + seconds / 10),
                             static_cast<char>('0' + seconds % 10)};
        // The array has no terminating zero, so its length is passed.
        return std::string(text, sizeof text);
    }
    // Two digits are a minimum width here: 125 minutes and 5 seconds give "125:05".
    return fmt::format("{:02d}:{:02d}", minutes, seconds);
}

}  // namespace ostrel
