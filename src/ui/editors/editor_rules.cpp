#include "ui/editors/editor_rules.h"

#include <algorithm>
#include <charconv>

#include "core/format.h"
#include "core/random.h"
#include "records/game_state.h"
#include "ui/look/rating_display.h"

namespace ostrel {
namespace {

// The decline's yearly losses in hundreds of points, from three seasons before the decline
// season on; every season after the last row loses 10 to 20.
struct DeclineDraw {
    Int low, high;
};
constexpr DeclineDraw kEditedDeclineDraws[] = {
    {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 6}, {1, 7}, {2, 8}, {4, 10},
};
constexpr DeclineDraw kEditedLateDecline{10, 20};
constexpr Int kDeclineLead = 3;

// Characters no name holds: the control characters (C0 with DEL, and C1) and the marks,
// embeddings, overrides and isolates that turn the direction of the text around, which would
// reorder every line that shows the name.
struct CodePointRange {
    char32_t first, last;
    bool control;
};
constexpr CodePointRange kRefusedInNames[] = {
    {0x0000, 0x001F, true},  {0x007F, 0x009F, true},  {0x061C, 0x061C, false},
    {0x200E, 0x200F, false}, {0x202A, 0x202E, false}, {0x2066, 0x2069, false},
};

// The code point at the front of `text`, taken off it; nothing for bytes that are not UTF-8
// (overlong forms and surrogates included).
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    char32_t point = lead;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        lowest = 0x10000;
    } else if (lead >= 0x80) {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(length);
    return point;
}

Int editedSkillMean(Int rating) {
    return (rating - 89) / 2 + 89;
}

// A draw from a range that an edit may have turned around holds its low end.
Int editedDraw(Int low, Int high) {
    return high <= low ? low : randomInRange(low, high);
}

Int curveEntryOrZero(const std::vector<Int>& curve, Int index) {
    return index >= 0 && index < static_cast<Int>(curve.size())
               ? curve[static_cast<std::size_t>(index)]
               : 0;
}

}  // namespace

std::optional<Int> parseWholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    Int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> editorNameRefusal(std::string_view name) {
    std::size_t characters = 0;
    while (!name.empty()) {
        const std::optional<char32_t> point = takeCodePoint(name);
        if (!point) return "A name must be plain text.";
        for (const CodePointRange& range : kRefusedInNames)
            if (*point >= range.first && *point <= range.last)
                return range.control
                           ? "A name cannot hold line breaks, tabs or other control characters."
                           : "A name cannot hold marks that change the direction of the text.";
        if (++characters > editorNameLength)
            return "A name can be at most " + std::to_string(editorNameLength) +
                   " characters long.";
    }
    return std::nullopt;
}

Color editorValueColor(std::string_view text, Int factor, Int offset) {
    const std::optional<Int> number = parseWholeNumber(text);
    if (!number) return Color::clear();
    // Far from the colour steps every number shows alike; bounded so the product stays exact.
    const Int bounded = std::clamp<Int>(*number, -1'000'000, 1'000'000);
    return Color::named(ratingColorName(static_cast<long>(offset + factor * bounded)));
}

std::string editorMoney(Int dollars) {
    return "$" + millionsTruncated(dollars) + "m";
}

std::string editorYears(Int years) {
    return std::to_string(years) + (years < 2 ? " Year" : " Years");
}

std::string editorYearsShort(Int years) {
    return std::to_string(years) + (years < 2 ? " Yr" : " Yrs");
}

Int growthAhead(Int seasonPointsLeft, const std::vector<Int>& curve, Int yearIndex) {
    Int points = std::max<Int>(0, seasonPointsLeft);
    for (Int k = 1; k <= 3; ++k) points += std::max<Int>(0, curveEntryOrZero(curve, yearIndex + k));
    return points;
}

Int editedGrowthPoints(Int rating, Int potentialRating) {
    return 100 * editedSkillMean(potentialRating) - 100 * editedSkillMean(rating);
}

EditedDevelopment drawEditedDevelopment(Int rating, Int potentialRating, Int seasonsSinceStart,
                                        Int declineAt, std::size_t length) {
    const GameState& state = gameState();
    const Int total = editedGrowthPoints(rating, potentialRating);
    EditedDevelopment out;
    std::vector<Int>& curve = out.curve;
    curve.assign(static_cast<std::size_t>(std::max<Int>(0, seasonsSinceStart)), 0);
    // This season gets its share of a draw by the weeks still to play (less than nothing in the
    // playoffs); the next two seasons share what is left.
    const Int drawn = editedDraw(total / 3, total);
    const Int weeks = state.curSeasonLength;
    const Int thisSeason = weeks > 0 ? static_cast<Int>(static_cast<double>(drawn) *
                                                        static_cast<double>(weeks - state.curWeek) /
                                                        static_cast<double>(weeks))
                                     : drawn;
    const Int rest = total - thisSeason;
    const Int next = editedDraw(0, rest);
    curve.insert(curve.end(), {thisSeason, next, rest - next});
    curve.resize(std::max(curve.size(), length), 0);
    curve.resize(length);

    const auto last = static_cast<Int>(length) - 1;
    auto declineEntry = [&](Int index, DeclineDraw draw) {
        if (index < 0 || index > last) return;  // outside the curve: skipped
        curve[static_cast<std::size_t>(index)] = -100 * editedDraw(draw.low, draw.high);
    };
    Int index = declineAt - kDeclineLead;
    for (const DeclineDraw& draw : kEditedDeclineDraws) declineEntry(index++, draw);
    for (index = std::max<Int>(index, 0); index <= last; ++index)
        declineEntry(index, kEditedLateDecline);

    out.seasonPoints = curveEntryOrZero(curve, std::max<Int>(0, seasonsSinceStart));
    out.valueRating = std::min<Int>(rating + out.seasonPoints / 50, 99);
    return out;
}

}  // namespace ostrel
