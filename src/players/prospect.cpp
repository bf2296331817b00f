#include "players/prospect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/random.h"
#include "players/college_career.h"
#include "players/face.h"
#include "players/generation.h"
#include "players/prospect_profile.h"
#include "players/ratings.h"
#include "store/game_state.h"
#include "store/ref_names.h"
#include "store/ref_positions.h"

namespace ostrel {
namespace {

// 20 and 21 one time in eight each, 22 and 23 three times.
constexpr std::array<Int, 8> prospectAges{20, 21, 22, 22, 22, 23, 23, 23};

// The ranges of the ten decline draws; entry k of the decline is -100 x draw k.
constexpr std::array<std::array<Int, 2>, 10> declineDrawRanges{{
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

constexpr std::size_t growthYears = 31;

// His ceiling e and the rating points d he still has to gain to reach it.
struct Ceiling {
    Int e = 0, d = 0;
};

Ceiling drawCeiling(std::string_view position, bool filler, Int u) {
    const bool low = randomInRange(1, 100) >= positionGenPercent[position];
    if (low || filler) {
        const Int e = 55 + randomInRange(0, 5);
        return {e, randomInRange(0, 5)};
    }
    const Int spread = position == "QB" ? 10 : randomInRange(0, 2) == 0 ? 18 : 10;
    const Int v = randomBelow(spread);
    const Int e = drawPositionRating(position);
    const Int m = std::min<Int>(2 * e - 85, 99);
    const double t = randomFraction(static_cast<double>(std::max<Int>(m - 50, 1)),
                                    static_cast<double>(std::max<Int>(m, 1)));
    const double y = 0.00012 * t * t * t - 0.0125 * t * t + 0.45 * t - 5;
    const Int g = std::max({static_cast<Int>(y), e - 71 - v, Int{0}});
    return {e, std::max<Int>(0, std::min(e - 50 - u, g))};
}

// Growth points of years 0 to 6: a quarterback spreads them over six years after his first,
// everyone else over three.
std::array<Int, 7> drawGrowth(std::string_view position, Int points) {
    std::array<Int, 7> share{};
    share[0] = randomInRange(0, 100);
    const Int rest = 100 - share[0];
    std::array<Int, 6> b{};
    Int left = rest;
    for (Int& draw : b) {
        draw = randomInRange(0, left);
        left -= draw;
    }
    std::array<Int, 6> a = b;
    randomShuffle(a);
    std::array<Int, 3> firstThree{b[0], b[1], b[2]};
    randomShuffle(firstThree);
    if (position == "QB") {
        Int given = 0;
        for (std::size_t k = 0; k < 5; ++k) given += share[k + 1] = a[k];
        share[6] = rest - given;
    } else {
        share[1] = firstThree[0];
        share[2] = firstThree[1];
        share[3] = rest - firstThree[0] - firstThree[1];
    }
    std::array<Int, 7> growth{};
    for (std::size_t k = 0; k < growth.size(); ++k) growth[k] = share[k] * points / 100;
    return growth;
}

struct Schedule {
    std::vector<Int> growthType;
    Int declineDue = 0;  // q: decline already due at his age (0 for any prospect)
};

// Growth first, then decline from three years before his position's retire age: entries 0 to
// 9 of the decline, and entry 9 every later year.
Schedule drawSchedule(std::string_view position, Int age, Int growthPoints) {
    const std::array<Int, 7> growth = drawGrowth(position, growthPoints);
    std::array<Int, 10> draws{};
    for (std::size_t k = 0; k < draws.size(); ++k)
        draws[k] = randomInRange(declineDrawRanges[k][0], declineDrawRanges[k][1]);

    Schedule out;
    const Int years = positionRetireAge[position] - age;
    const Int r = years - 3;
    if (years < 4) {
        const auto last = static_cast<std::size_t>(std::min<Int>(3 - years, 9));
        for (std::size_t k = 0; k <= last; ++k) out.declineDue -= draws[k];
    }
    auto decline = [&](Int year) {
        return -100 * draws[static_cast<std::size_t>(std::min<Int>(year - r, 9))];
    };
    out.growthType.resize(growthYears);
    for (Int i = 0; i < static_cast<Int>(growthYears); ++i) {
        Int entry = i < 7 ? growth[static_cast<std::size_t>(i)] : 0;
        // Years 0 to 3 never carry decline.
        if (i >= 4 && i >= r) entry += decline(i);
        out.growthType[static_cast<std::size_t>(i)] = entry;
    }
    return out;
}

Skill trueSheet(const PlayerNew& player, Int potential, const Schedule& schedule,
                const AttributeSet& attributes, const AttributeSet& ratings) {
    Skill row;
    row.season = 0;
    row.playerIden = player.iden;
    row.playerPosition = player.position;
    row.potential = potential;
    row.growthType = schedule.growthType;
    writeAttributes(row, attributes);
    // Half the time his college injuries were bad luck rather than frailty.
    if (randomInRange(0, 1) == 0)
        row.injuryProne = std::max<Int>(attributes.at(Attribute::injuryProne) / 2, 1);
    writeAttributes(row, ratings);
    row.potential = potential;
    return row;
}

Playbook drawPlaybook(const PlayerNew& player) {
    Playbook book;
    book.playerIden = player.iden;
    const bool offence = std::find(offPositionList.begin(), offPositionList.end(),
                                   player.position) != offPositionList.end();
    static constexpr Int Playbook::*offensive[] = {&Playbook::airRaid,  &Playbook::smashmouth,
                                                   &Playbook::spread,   &Playbook::westCoast,
                                                   &Playbook::proStyle, &Playbook::option};
    static constexpr Int Playbook::*defensive[] = {
        &Playbook::fourThreeMan,  &Playbook::fourThreeZone, &Playbook::threeFourMan,
        &Playbook::threeFourZone, &Playbook::fourTwoMan,    &Playbook::fourTwoZone,
        &Playbook::hybridMan,     &Playbook::hybridZone};
    if (offence)
        for (Int Playbook::*scheme : offensive) book.*scheme = randomInRange(20, 50);
    else
        for (Int Playbook::*scheme : defensive) book.*scheme = randomInRange(20, 50);
    return book;
}

}  // namespace

DraftProspect createDraftProspect(std::string_view position, bool exactScouting, bool filler) {
    DraftProspect out;
    PlayerNew& p = out.player;
    const Int season = gameState().curSeason;

    const Int age = randomElement(prospectAges);
    const std::vector<std::string> face = makeRandomFace(position, age);
    p.forename = drawForename(face);
    p.surname = drawSurname();
    p.appearance = face;
    p.age = age;
    p.basePosition = std::string(position);
    p.position = std::string(position);
    p.adaptability = randomInRange(1, 99);
    p.team = "Rookie";
    p.draftSeason = season;
    p.draftNum = -1;

    const Int u = randomInRange(0, 5);
    const Ceiling ceiling = drawCeiling(position, filler, u);
    // About 50 weighted skill points per rating point still to come.
    const Int growthPoints = 100 * (skillMean(ceiling.e) - skillMean(ceiling.e - ceiling.d));
    const Schedule schedule = drawSchedule(position, age, growthPoints);

    const AttributeSet attributes =
        generatePlayerAttributes(position, ceiling.e, ceiling.d + schedule.declineDue);
    const AttributeSet ratings = aggregateRatings(position, attributes);

    Skill truth = trueSheet(p, ceiling.d, schedule, attributes, ratings);
    Skill current = truth;
    current.iden = newUuid();
    current.season = season;
    out.skills = {truth, current};
    p.skill.append(truth);
    p.skill.append(current);

    p.curRatingOVR = current.ALLavg;
    // Capped as the rating rule caps every other player's potential.
    p.potRatingOVR = std::min<Int>(current.ALLavg + current.potential, 99);
    p.valRatingOVR = current.ALLavg + current.potential / 2;

    writeCollegeCareer(p, makeCollegeCareerStats(attributes, ratings, position));
    writeProspectViews(p, drawProspectViews(attributes, position, exactScouting), attributes);

    out.award.playerIden = p.iden;
    out.award.playerPosition = p.position;
    out.award.season = season;
    p.award.append(out.award);
    p.chemistry = 0;

    out.playbook = drawPlaybook(p);
    p.playbook.set(out.playbook);
    return out;
}

PlayerNew& addDraftProspect(WriteTx& tx, DraftProspect prospect) {
    for (Skill& row : prospect.skills) tx.add(std::move(row));
    tx.add(std::move(prospect.award));
    tx.add(std::move(prospect.playbook));
    return tx.add(std::move(prospect.player));
}

}  // namespace ostrel
