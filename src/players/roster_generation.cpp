#include "players/roster_generation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/format.h"
#include "core/random.h"
#include "core/uuid.h"
#include "players/face.h"
#include "players/generation.h"
#include "players/player_contracts.h"
#include "store/game_state.h"
#include "store/ref_names.h"
#include "store/ref_positions.h"

namespace ostrel {
namespace {

// A rookie's age, and a veteran's age when he entered the league.
constexpr std::array<Int, 8> entryAges{20, 21, 22, 22, 22, 23, 23, 23};
// How far before his position's retirement age a veteran's age may reach.
constexpr std::array<Int, 7> veteranAgeAdjustments{-3, -3, -3, -2, -2, -1, 0};
constexpr Int lowCeilingBase = 55;
constexpr std::size_t growthShareYears = 7;
constexpr std::size_t declineSteps = 10;

// Losses in skill points of the ten decline years, drawn in order: base + random(span).
struct DeclineDraw {
    Int base;
    Int span;
};
constexpr DeclineDraw declineDraws[] = {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                        {1, 6}, {1, 7}, {2, 7}, {4, 7}, {10, 11}};
static_assert(std::size(declineDraws) == declineSteps);

// The weighted skill mean that the rating rule turns into rating r.
Int skillMean(Int rating) {
    return (rating - 89) / 2 + 89;
}

struct Career {
    Int age = 0;
    Int years = 0;    // seasons in the league
    Int ceiling = 0;  // e
    Int gain = 0;     // g
};

Career rookieCareer(std::string_view position, bool lowPotential, Int entryAge, Int lowDraw) {
    Career career{entryAge, 0, 0, 0};
    const bool low = randomBelow(100) + 1 >= positionGenPercent[position] || lowPotential;
    if (low) {
        career.ceiling = lowCeilingBase + randomBelow(6);
        career.gain = randomBelow(6);
        return career;
    }
    const Int spread = position == "QB" ? 10 : (randomBelow(3) == 0 ? 18 : 10);
    const Int lateGain = randomBelow(spread);
    const Int e = drawPositionRating(position);
    const Int top = std::min<Int>(2 * e - 85, 99);
    const double lo = top - 50 > 0 ? static_cast<double>(top - 50) : 1;
    const double hi = top >= 1 ? static_cast<double>(top) : 1;
    const double x = randomFraction(lo, hi);
    const double base = 0.00012 * x * x * x - 0.0125 * x * x + 0.45 * x - 5;
    career.ceiling = e;
    career.gain = std::max<Int>(
        0,
        std::min(e - 50 - lowDraw, std::max({Int{0}, static_cast<Int>(base), e - 71 - lateGain})));
    return career;
}

Career veteranCareer(std::string_view position, Int entryAge) {
    const Int top = positionRetireAge[position] +
                    veteranAgeAdjustments[static_cast<std::size_t>(randomBelow(7))];
    Career career;
    career.age = entryAge + 1 + randomBelow(top - entryAge);
    career.years = career.age - entryAge;
    career.ceiling = drawPositionRating(position);
    const double u1 = randomFraction(0, 1);
    const double u2 = randomFraction(0, 1);
    const double u3 = randomFraction(0, 1);
    const double gain = position == "QB" ? 5 * std::pow(u1, 0.25) + 10 * u2 + 15 * std::pow(u3, 5)
                                         : 5 * std::sqrt(u1) + 10 * u2 + 15 * std::pow(u3, 10);
    career.gain = static_cast<Int>(roundHalfAwayFromZero(gain, 0));
    return career;
}

// The per-cent shares of his growth in his first seven years: a quarterback spreads the rest
// of the first year's share over six years, anybody else over three.
std::array<Int, growthShareYears> growthShares(std::string_view position) {
    const Int first = randomBelow(101);
    const Int rest = 100 - first;
    std::array<Int, 6> parts{};
    Int left = rest;
    for (Int& part : parts) {
        part = randomBelow(left + 1);
        left -= part;
    }
    std::array<Int, 6> six = parts;
    randomShuffle(six);
    std::array<Int, 3> three{parts[0], parts[1], parts[2]};
    randomShuffle(three);

    std::array<Int, growthShareYears> shares{first};
    if (position == "QB") {
        for (std::size_t i = 0; i < 5; ++i) shares[i + 1] = six[i];
        shares[6] = rest - std::accumulate(six.begin(), six.begin() + 5, Int{0});
    } else {
        shares[1] = three[0];
        shares[2] = three[1];
        shares[3] = rest - three[0] - three[1];
    }
    return shares;
}

}  // namespace

PlayerSimple generateRosterPlayer(std::string_view position, bool rookie, bool lowPotential) {
    PlayerSimple player;
    player.iden = newUuid();
    const Int lowDraw = randomBelow(6);
    const Int entryAge = entryAges[static_cast<std::size_t>(randomBelow(8))];
    const Career career = rookie ? rookieCareer(position, lowPotential, entryAge, lowDraw)
                                 : veteranCareer(position, entryAge);
    const Int e = career.ceiling;
    const Int g = career.gain;

    player.age = career.age;
    player.draftSeason = gameState().initialSeason - career.years;
    player.appearance = makeRandomFace(position, player.age);
    player.forename = drawForename(player.appearance);
    player.surname = drawSurname();

    const std::array<Int, growthShareYears> shares = growthShares(position);
    const Int growthPoints = 100 * (skillMean(e) - skillMean(e - g));

    // The gain still to come after the seasons he has played.
    Int gainLeft = 0;
    if (career.years == 0) {
        gainLeft = g;
    } else if (career.years <= static_cast<Int>(growthShareYears)) {
        const Int used = std::accumulate(shares.begin(), shares.begin() + career.years, Int{0});
        gainLeft = (100 - used) * g / 100;
    }

    std::array<Int, declineSteps> losses{};
    for (std::size_t i = 0; i < declineSteps; ++i)
        losses[i] = declineDraws[i].base + randomBelow(declineDraws[i].span);

    // Years before his decline age; decline already suffered once he is within three of it.
    const Int yearsToDecline = positionRetireAge[position] - player.age;
    Int suffered = 0;
    if (yearsToDecline < 4) {
        const Int last = std::min<Int>(3 - yearsToDecline, static_cast<Int>(declineSteps) - 1);
        suffered = std::accumulate(losses.begin(), losses.begin() + last + 1, Int{0});
    }
    const Int attributeGap = gainLeft - suffered;

    // Growth in the first years, then decline from three years before his decline age on.
    const Int declineStart = yearsToDecline + career.years - 3;
    player.growthType.assign(playerGrowthYears, 0);
    for (Int year = 0; year < static_cast<Int>(playerGrowthYears); ++year) {
        Int entry = year < static_cast<Int>(growthShareYears)
                        ? shares[static_cast<std::size_t>(year)] * growthPoints / 100
                        : 0;
        if (year >= 4 && year >= declineStart)
            entry += -100 * losses[static_cast<std::size_t>(
                                std::min<Int>(year - declineStart, declineSteps - 1))];
        player.growthType[static_cast<std::size_t>(year)] = entry;
    }

    const AttributeSet attributes = generatePlayerAttributes(position, e, attributeGap);
    for (const PlayerSimpleIntKey& key : playerSimpleAttributeKeys)
        player.*key.member = attributes.at(key.key);
    const Int rating = attributes.at(Attribute::ALLavg);
    player.position = std::string(position);
    player.teamID = "Unallocated";
    player.potential = g;
    player.rating = rating;
    player.draftNum = rosterDraftNum(player.draftSeason, rating, position);

    const ExpectedContract ask = playerContractAsk(player.age, player.draftSeason, player.draftNum,
                                                   std::max((e + rating) / 2, rating),
                                                   attributes.at(Attribute::greed), position);
    player.eLength = ask.eLength;
    player.eSalary = ask.eSalary;
    player.eGuarantee = ask.eGuarantee;
    return player;
}

Int rosterDraftNum(Int draftSeason, Int rating, std::string_view position) {
    if (position == "K" || position == "P") {
        if (rating >= 91) return 180 + randomBelow(44);
        if (rating >= 81) return 200 + randomBelow(24);
        return lastDraftPick + 1;
    }
    if (randomBelow(2) == 0) return randomBelow(lastDraftPick + 2);
    const Int yearsInLeague = gameState().initialSeason - draftSeason;
    if (yearsInLeague + 72 >= rating)
        return randomBelow(100) + 1 < 16 ? lastDraftPick + 1 : 64 + randomBelow(160);
    return randomBelow(64);
}

}  // namespace ostrel
