/*
 * Builds one complete league player from random draws. The career comes first: age, seasons
 * played, a rating ceiling and a gain, drawn differently for rookies and veterans. The rest
 * follows from it: growth still to come and decline already suffered set today's attributes, their
 * overall rating sets the draft pick, and rating and pick feed the contract ask. Seasons are
 * counted back from gameState().initialSeason, which therefore has to be set before the call.
 */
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
#include "players/growth_schedule.h"
#include "players/player_contracts.h"
#include "records/game_state.h"
#include "tables/names.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

static_assert(growthScheduleYears == playerGrowthYears);

// How far before his position's retirement age a veteran's age may reach.
constexpr std::array<Int, 7> veteranAgeAdjustments{-3, -3, -3, -2, -2, -1, 0};
struct Career {
    Int age = 0;
    Int years = 0;    // seasons in the league
    Int ceiling = 0;  // e
    Int gain = 0;     // g
};

Career rookieCareer(std::string_view position, bool lowPotential, Int entryAge, Int lowDraw) {
    const RookieCeiling drawn = drawRookieCeiling(position, lowPotential, lowDraw);
    return {entryAge, 0, drawn.ceiling, drawn.gain};
}

Career veteranCareer(std::string_view position, Int entryAge) {
    // One of seven equally weighted entries: -3 comes up three times in seven, -2 twice, -1 and 0
    // once each.
    const Int top = positionRetireAge[position] +
                    veteranAgeAdjustments[static_cast<std::size_t>(randomBelow(7))];
    Career career;
    // Gives at least one season and at most the age top: entering at 22 with a top of 33 yields 23
    // to 33. It needs top to be above entryAge.
    career.age = entryAge + 1 + randomBelow(top - entryAge);
    career.years = career.age - entryAge;
    career.ceiling = drawPositionRating(position);
    const double u1 = randomFraction(0, 1);
    const double u2 = randomFraction(0, 1);
    const double u3 = randomFraction(0, 1);
    // Both formulas stay within 0 to 30. The high powers make the last 15 points rare, and the
    // quarterback's gentler exponents lift his average to about 11.5 against about 9.7 elsewhere.
    const double gain = position == "QB" ? 5 * std::pow(u1, 0.25) + 10 * u2 + 15 * std::pow(u3, 5)
                                         : 5 * std::sqrt(u1) + 10 * u2 + 15 * std::pow(u3, 10);
    career.gain = static_cast<Int>(roundHalfAwayFromZero(gain, 0));
    return career;
}

}  // namespace

PlayerSimple generateRosterPlayer(std::string_view position, bool rookie, bool lowPotential) {
    PlayerSimple player;
    player.iden = newUuid();
    const Int lowDraw = randomBelow(6);
    // A rookie's age, and a veteran's age when he entered the league.
    const Int entryAge = rookieAges[static_cast<std::size_t>(randomBelow(8))];
    const Career career = rookie ? rookieCareer(position, lowPotential, entryAge, lowDraw)
                                 : veteranCareer(position, entryAge);
    const Int e = career.ceiling;
    const Int g = career.gain;

    player.age = career.age;
    player.draftSeason = gameState().initialSeason - career.years;
    // The face comes before the forename, which is drawn to go with it.
    player.appearance = makeRandomFace(position, player.age);
    player.forename = drawForename(player.appearance);
    player.surname = drawSurname();

    const GrowthShares shares = drawGrowthShares(position);
    const Int growthPoints = 100 * (skillMean(e) - skillMean(e - g));

    // The gain still to come after the seasons he has played.
    Int gainLeft = 0;
    if (career.years == 0) {
        gainLeft = g;
    } else if (career.years <= static_cast<Int>(shares.size())) {
        // Shares are percentages of the gain, one for each season. With a gain of 12 and 30, 25
        // and 15 used after three seasons, 30 * 12 / 100 leaves 3. A career longer than the shares
        // leaves 0.
        const Int used = std::accumulate(shares.begin(), shares.begin() + career.years, Int{0});
        gainLeft = (100 - used) * g / 100;
    }

    // The same losses feed the decline he has already had and the schedule, so the two agree.
    // yearsToDecline counts from today; adding the career years below makes it count from his
    // entry: 6 years left after 6 seasons gives 6 + 6 - 3 = 9.
    const DeclineLosses losses = drawDeclineLosses();
    // Years before his decline age; decline already suffered once he is within three of it.
    const Int yearsToDecline = positionRetireAge[position] - player.age;
    const Int attributeGap = gainLeft - declineAlreadySuffered(losses, yearsToDecline);

    // Growth in the first years, then decline from three years before his decline age on.
    player.growthType =
        growthSchedule(shares, growthPoints, losses, yearsToDecline + career.years - 3);

    const AttributeSet attributes = generatePlayerAttributes(position, e, attributeGap);
    for (const PlayerSimpleAttribute& a : playerSimpleAttributes)
        player.*a.member = attributes.at(a.attribute);
    const Int rating = attributes.at(Attribute::ALLavg);
    player.position = std::string(position);
    player.teamID = "Unallocated";
    player.potential = g;
    player.rating = rating;
    player.draftNum = rosterDraftNum(player.draftSeason, rating, position);

    // Valued halfway between today's rating and the ceiling: 70 now with a ceiling of 80 asks as a
    // 75. The max keeps a rating above the ceiling from being marked down.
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
    // Half the players get an even draw over 0 to 224, whatever their rating; 224 means undrafted.
    if (randomBelow(2) == 0) return randomBelow(lastDraftPick + 2);
    const Int yearsInLeague = gameState().initialSeason - draftSeason;
    // The bar rises by a point for each season played. After three seasons it is 75: a 76 gets a
    // pick from 0 to 63, while a 75 goes undrafted 15 times in 100 and otherwise gets 64 to 223.
    if (yearsInLeague + 72 >= rating)
        return randomBelow(100) + 1 < 16 ? lastDraftPick + 1 : 64 + randomBelow(160);
    return randomBelow(64);
}

}  // namespace ostrel
