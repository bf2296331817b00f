/*
 * A draft prospect is built in memory first and stored in a separate step. Building goes from
 * identity to ceiling, growth schedule, attributes and ratings, each feeding the next, and then to
 * the two skill sheets, college career, scouting views, award row and playbook. The related rows
 * are kept both in the returned bundle and on the player himself. Storing consumes the bundle and
 * hands back the player as the transaction holds him.
 */
#include "players/prospect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/random.h"
#include "players/college_career.h"
#include "players/face.h"
#include "players/generation.h"
#include "players/growth_schedule.h"
#include "players/prospect_profile.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "tables/names.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

Skill trueSheet(const PlayerNew& player, Int potential, const std::vector<Int>& schedule,
                const AttributeSet& attributes, const AttributeSet& ratings) {
    Skill row;
    // Season 0 sets this sheet apart from the one for the current season, so lookups by curSeason
    // pass over it.
    row.season = 0;
    row.playerIden = player.iden;
    row.playerPosition = player.position;
    row.potential = potential;
    row.growthType = schedule;
    writeAttributes(row, attributes);
    // A coin halves the frailty on his sheet; his college line saw it whole.
    if (randomInRange(0, 1) == 0)
        row.injuryProne = std::max<Int>(attributes.at(Attribute::injuryProne) / 2, 1);
    writeAttributes(row, ratings);
    // Set again after both attribute writes, so the sheet ends with the given potential whatever
    // they wrote.
    row.potential = potential;
    return row;
}

// Schemes of one side of the ball are drawn, each from 20 to 50, and the other side keeps its
// defaults. A position missing from offPositionList counts as defensive.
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

    const Int age = randomElement(rookieAges);
    // The face comes before the name because the forename is drawn to go with it.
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
    const RookieCeiling ceiling = drawRookieCeiling(position, filler, u);
    // About 50 weighted skill points per rating point still to come.
    const Int growthPoints =
        100 * (skillMean(ceiling.ceiling) - skillMean(ceiling.ceiling - ceiling.gain));
    const GrowthShares shares = drawGrowthShares(position);
    const DeclineLosses losses = drawDeclineLosses();
    // Decline starts three years before his position's retire age (none is due yet at a
    // prospect's age).
    const Int yearsToDecline = positionRetireAge[position] - age;
    const std::vector<Int> schedule =
        growthSchedule(shares, growthPoints, losses, yearsToDecline - 3);
    const Int declineDue = declineAlreadySuffered(losses, yearsToDecline);

    // He is generated below his ceiling by the gain still to come, less any decline already due.
    // The growth schedule is what later covers that gap, so both must come from the same ceiling
    // draw.
    const AttributeSet attributes =
        generatePlayerAttributes(position, ceiling.ceiling, ceiling.gain - declineDue);
    const AttributeSet ratings = aggregateRatings(position, attributes);

    Skill truth = trueSheet(p, ceiling.gain, schedule, attributes, ratings);
    // Copied after the frailty coin was tossed, so both sheets agree on it. The copy needs its own
    // iden, or two rows would share one.
    Skill current = truth;
    current.iden = newUuid();
    current.season = season;
    out.skills = {truth, current};
    p.skill.append(truth);
    p.skill.append(current);

    p.curRatingOVR = current.ALLavg;
    // Capped as the rating rule caps every other player's potential.
    p.potRatingOVR = std::min<Int>(current.ALLavg + current.potential, 99);
    // Half the potential counts here, rounded down, and no cap applies: average 70 with potential
    // 35 gives 87, while the potential rating above stops at 99 instead of 105.
    p.valRatingOVR = current.ALLavg + current.potential / 2;

    writeCollegeCareer(p, makeCollegeCareerStats(attributes, ratings, position));
    writeProspectViews(p, drawProspectViews(attributes, position, exactScouting), attributes);

    // The award and playbook rows point to the player by iden, so his must not change after this.
    out.award.playerIden = p.iden;
    out.award.playerPosition = p.position;
    out.award.season = season;
    p.award.append(out.award);
    p.chemistry = 0;

    out.playbook = drawPlaybook(p);
    p.playbook.set(out.playbook);
    return out;
}

// Taken by value because its rows are moved out. The player goes in last, and the returned
// reference is the one the transaction gives, not one into the emptied bundle.
PlayerNew& addDraftProspect(WriteTx& tx, DraftProspect prospect) {
    for (Skill& row : prospect.skills) tx.add(std::move(row));
    tx.add(std::move(prospect.award));
    tx.add(std::move(prospect.playbook));
    return tx.add(std::move(prospect.player));
}

}  // namespace ostrel
