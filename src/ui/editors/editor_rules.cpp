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
