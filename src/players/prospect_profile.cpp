/*
 * Builds the views of a prospect from his true attributes and turns them into stored offsets,
 * scouting and draft scores. Drawing and writing are separate: drawProspectViews touches no
 * record, and writeProspectViews puts its result on the player. buildProspectProfile joins them
 * for a stored prospect, picking the sheet to start from and filling gaps in his college data
 * within one update.
 */
#include "players/prospect_profile.h"

#include "players/college_career.h"
#include "players/draft_scores.h"
#include "players/ratings.h"
#include "tables/states.h"

namespace ostrel {

ProspectViews drawProspectViews(const AttributeSet& trueValues, std::string_view position,
                                bool exactScouting) {
    ProspectViews views;
    views.consensus = applyConsensusAdjustments(trueValues);
    views.consensusRatings = aggregateRatings(position, views.consensus.attributes);
    // Scouting takes the consensus offsets together with the true values, so the consensus must be
    // drawn first. The league view below perturbs the consensus attributes and never sees the true
    // ones.
    views.scouted =
        scoutProspectAttributes(views.consensus.techAdj, views.consensus.intelAdj,
                                views.consensus.potAdj, trueValues, position, exactScouting);
    views.scoutedRatings = aggregateRatings(position, views.scouted);
    views.league = perturbProspectAttributes(views.consensus.attributes);
    views.leagueRatings = aggregateRatings(position, views.league);
    return views;
}

void writeProspectViews(PlayerNew& player, const ProspectViews& views,
                        const AttributeSet& trueValues) {
    player.consensusCurTechAdj = views.consensus.techAdj;
    player.consensusCurIntelAdj = views.consensus.intelAdj;
    player.consensusPotAdj = views.consensus.potAdj;
    player.consensusFlag = true;
    writeUserScouting(
        player, views.scouted, views.scoutedRatings,
        interviewScore(trueValues.at(Attribute::workEthic), trueValues.at(Attribute::ambition),
                       trueValues.at(Attribute::personality)));
    const double factor = draftScoreFactor(player.position);
    player.leagueDraftScore = viewDraftScore(views.leagueRatings.at(Attribute::ALLavg),
                                             views.league.at(Attribute::potential), factor);
    // Uses the ratings already on the player, not those of a view, so curRatingOVR and
    // potRatingOVR must be set before this call.
    player.actualDraftScore = actualDraftScore(player.curRatingOVR, player.potRatingOVR, factor);
    player.projDraftScore =
        viewDraftScore(views.consensusRatings.at(Attribute::ALLavg),
                       views.consensus.attributes.at(Attribute::potential), factor);
}

void buildProspectProfile(WriteTx& tx, PlayerNew& prospect, bool setup) {
    // His sheet of his draft season, else his earliest season's, else a blank one.
    Skill source;
    // The fallback asks for seasons above 0 in ascending order, so a season-0 sheet is never
    // picked as his earliest.
    if (Skill* row = tx.first<Skill>(field(&Skill::playerIden) == prospect.iden &&
                                     field(&Skill::season) == prospect.draftSeason))
        source = *row;
    else if (Skill* earliest = tx.first<Skill>(
                 field(&Skill::playerIden) == prospect.iden && field(&Skill::season) > 0,
                 {by(&Skill::season)}))
        source = *earliest;
    const AttributeSet trueValues = attributesOf(source);

    tx.update(prospect, [&](PlayerNew& p) {
        // Combine results and the college line, once there, stay unless the league is being set up.
        if (p.threeCone == 0 || setup) {
            // A threeCone of 0 stands for no combine yet. This step comes before the views because
            // writing them needs his size and drills in place.
            const AttributeSet ratings = aggregateRatings(p.position, trueValues);
            writeCollegeCareer(p, makeCollegeCareerStats(trueValues, ratings, p.position));
        }
        writeProspectViews(p, drawProspectViews(trueValues, p.basePosition, setup), trueValues);
        // Zero means no intake is set: a prospect of draft season 12 gets intake 9, and one
        // already set is kept.
        if (p.draftCollegeIntake == 0) p.draftCollegeIntake = p.draftSeason - 3;
        if (p.draftCollege.empty()) p.draftCollege = drawHomeState();
    });
}

}  // namespace ostrel
