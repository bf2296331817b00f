/*
 * Draws the parts of a player's development and combines them into one entry a year, in hundredths
 * of a rating point. growthSchedule only does arithmetic on shares and losses drawn beforehand, so
 * one set of losses can serve both it and declineAlreadySuffered. The last two functions guard
 * reads of stored values, one by checking and one by clamping.
 */
#include "players/growth_schedule.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/random.h"
#include "core/save_check.h"
#include "players/generation.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// The range of each decline draw.
constexpr std::array<std::array<Int, 2>, 10> declineLossRanges{{
    {0, 1},
    {0, 2},
    {0, 3},
    {0, 4},
    {0, 5},
    {1, 6},
    {1, 7},
    {2, 8},
    {4, 10},
    {10, 20},
}};

constexpr Int lowCeilingBase = 55;

}  // namespace

RookieCeiling drawRookieCeiling(std::string_view position, bool forceLow, Int lateDraw) {
    // With a table entry of 70, draws of 70 to 100 are low: 31 in 100.
    const bool low = randomInRange(1, 100) >= positionGenPercent[position];
    if (low || forceLow) {
        const Int ceiling = lowCeilingBase + randomInRange(0, 5);
        return {ceiling, randomInRange(0, 5)};
    }
    const Int spread = position == "QB" ? 10 : randomInRange(0, 2) == 0 ? 18 : 10;
    const Int v = randomBelow(spread);
    const Int e = drawPositionRating(position);
    const Int m = std::min<Int>(2 * e - 85, 99);
    const double t = randomFraction(static_cast<double>(std::max<Int>(m - 50, 1)),
                                    static_cast<double>(std::max<Int>(m, 1)));
    // The curve rises throughout. For e = 80, m is 75 and t runs from 25 to 75, so y runs from
    // about 0.3 to 9.1.
    const double y = 0.00012 * t * t * t - 0.0125 * t * t + 0.45 * t - 5;
    // v loosens the floor under the gain: e = 95 with v = 3 guarantees at least 21 before the cap
    // below.
    const Int g = std::max({static_cast<Int>(y), e - 71 - v, Int{0}});
    return {e, std::max<Int>(0, std::min(e - 50 - lateDraw, g))};
}

GrowthShares drawGrowthShares(std::string_view position) {
    GrowthShares shares{};
    shares[0] = randomInRange(0, 100);
    const Int rest = 100 - shares[0];
    std::array<Int, 6> parts{};
    Int left = rest;
    for (Int& part : parts) {
        part = randomInRange(0, left);
        left -= part;
    }
    std::array<Int, 6> six = parts;
    // Each part is cut from what the earlier ones left, so early parts tend to be larger;
    // shuffling spreads that over the years.
    randomShuffle(six);
    std::array<Int, 3> three{parts[0], parts[1], parts[2]};
    randomShuffle(three);
    if (position == "QB") {
        for (std::size_t k = 0; k < 5; ++k) shares[k + 1] = six[k];
        shares[6] = rest - std::accumulate(six.begin(), six.begin() + 5, Int{0});
    } else {
        shares[1] = three[0];
        shares[2] = three[1];
        // The last share takes the whole remainder, including the three parts not used, so the
        // shares total 100. Years 4 to 6 stay 0.
        shares[3] = rest - three[0] - three[1];
    }
    return shares;
}

DeclineLosses drawDeclineLosses() {
    DeclineLosses losses{};
    for (std::size_t k = 0; k < losses.size(); ++k)
        losses[k] = randomInRange(declineLossRanges[k][0], declineLossRanges[k][1]);
    return losses;
}

Int declineAlreadySuffered(const DeclineLosses& losses, Int yearsToDecline) {
    if (yearsToDecline >= 4) return 0;
    // Three years before decline counts loss 0 alone, the decline year itself losses 0 to 3, and
    // from six years past it all ten.
    const auto last = static_cast<std::size_t>(std::min<Int>(3 - yearsToDecline, 9));
    return std::accumulate(losses.begin(), losses.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                           Int{0});
}

std::vector<Int> growthSchedule(const GrowthShares& shares, Int growthPoints,
                                const DeclineLosses& losses, Int declineStart) {
    std::vector<Int> schedule(growthScheduleYears, 0);
    for (std::size_t year = 0; year < schedule.size(); ++year) {
        const auto y = static_cast<Int>(year);
        Int entry = year < shares.size() ? shares[year] * growthPoints / 100 : 0;
        // Losses are indexed from declineStart even when the first ones are withheld: with a start
        // of 2, year 4 takes loss 2.
        if (y >= 4 && y >= declineStart)
            entry -= 100 * losses[static_cast<std::size_t>(std::min<Int>(y - declineStart, 9))];
        schedule[year] = entry;
    }
    return schedule;
}

Int storedSkillPoints(Int points, std::string_view what) {
    OSTREL_SAVE_CHECK(
        points >= -skillPointsReach && points <= skillPointsReach,
        std::string(what) + " holds " + std::to_string(points) + " development points");
    return points;
}

Int growthTypeEntry(const std::vector<Int>& growthType, Int yearIndex) {
    // Must come first: an empty list would make last -1 and give the clamp crossed limits.
    if (growthType.empty()) return 0;
    const Int last = static_cast<Int>(growthType.size()) - 1;
    return growthType[static_cast<std::size_t>(std::clamp<Int>(yearIndex, 0, last))];
}

}  // namespace ostrel
