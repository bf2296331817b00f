/*
 * Sorts numbers into five colour steps and ratings into tier labels. Ratings, ranks and
 * percentages share stepAtLeast, while grades have a loop of their own with strict bounds. The
 * tier labels come from a separate table searched by tierOf, and nothing here keeps state.
 */
#include "ui/look/rating_display.h"

#include <array>
#include <string_view>

namespace ostrel {
namespace {

// The colour scale, best first.
constexpr std::array<std::string_view, 5> kScale{"RatDarkGreen", "RatGreen", "RatAmber", "RatRed",
                                                 "RatDarkRed"};

// The step of a value that must reach each cut-off (at least) to earn that step.
template <class T>
std::string_view stepAtLeast(T value, const std::array<T, 4>& cutoffs) {
    // The first cut-off reached wins, so the four must run from high to low; a value below the
    // last takes the fifth colour.
    for (std::size_t i = 0; i < cutoffs.size(); ++i)
        if (value >= cutoffs[i]) return kScale[i];
    return kScale[4];
}

struct Tier {
    long atLeast;
    std::string_view label;
    std::string_view shortLabel;
};
constexpr Tier kTiers[] = {
    {94, "GENERATIONAL TALENT", "GEN TALENT"},
    {87, "FRANCHISE PLAYER", "FRANCHISE"},
    {80, "STARTER", "STARTER"},
    {75, "ROTATION", "ROTATION"},
    {70, "BACKUP", "BACKUP"},
};

// Null means below 70; both label functions then supply their own fallback text.
const Tier* tierOf(long rating) {
    for (const Tier& t : kTiers)
        if (rating >= t.atLeast) return &t;
    return nullptr;
}

}  // namespace

std::string ratingColorName(long rating) {
    return std::string(stepAtLeast<long>(rating, {87, 80, 75, 70}));
}

// Rank 12 becomes -12, which misses -5 but reaches -12, so it is RatGreen; 28 misses all four and
// is RatDarkRed.
Color leagueRankColor(long rank) {
    // Ranks count down: rank k reaches a step when -k is at least -cut-off.
    return Color::named(std::string(stepAtLeast<long>(-rank, {-5, -12, -20, -27})));
}

Color percentColor(long percent) {
    return Color::named(std::string(stepAtLeast<long>(percent, {86, 71, 51, 36})));
}

std::string gradeColorName(double grade) {
    // Strict bounds: a grade of exactly 8 is RatGreen, and 2 or less is RatDarkRed.
    constexpr double above[] = {8, 6, 4, 2};
    for (std::size_t i = 0; i < 4; ++i)
        if (grade > above[i]) return std::string(kScale[i]);
    return std::string(kScale[4]);
}

std::string ratingTierLabel(long rating) {
    const Tier* t = tierOf(rating);
    return std::string(t ? t->label : "PRACTICE SQUAD");
}

std::string ratingTierShortLabel(long rating) {
    const Tier* t = tierOf(rating);
    return std::string(t ? t->shortLabel : "PRACTICE");
}

std::string ratingDeltaText(long change) {
    if (change == 0) return "-";
    return (change > 0 ? "\u2191" : "\u2193") + std::to_string(change > 0 ? change : -change);
}

Color ratingDeltaColor(long change) {
    if (change == 0) return Color::systemLightGray();
    return Color::named(change < 0 ? "RatDarkRed" : "RatDarkGreen");
}

}  // namespace ostrel
