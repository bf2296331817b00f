/*
 * Writes the player editor's results to the store in two separate transactions: one fills in an
 * empty home state, the other puts a whole working copy over the stored records. Both look the
 * player up again by iden inside the write, so nothing is held from an earlier read. The save
 * works in a fixed order: find the sheet and awards rows, update the player, update the rows, then
 * derive ratings and prospect data from what was just stored.
 */
#include "players/player_edit.h"

#include <algorithm>

#include "core/random.h"
#include "players/draft_grades.h"
#include "players/prospect_profile.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "store/store.h"
#include "tables/states.h"

namespace ostrel {

Int playerEditingSeason(const PlayerNew& player) {
    // With the current season at 2030, a player drafted in 2027 gives 2030 and a prospect of the
    // 2032 class gives 2032.
    return std::max(gameState().curSeason, player.draftSeason);
}

std::string storeMissingHomeState(const std::string& playerIden) {
    std::string state;
    store().write([&](WriteTx& tx) {
        PlayerNew* stored = tx.find<PlayerNew>(playerIden);
        if (!stored) return;
        // Emptiness is tested on the stored row inside the write, so a state that is already there
        // is returned as it is and a repeated call does not draw again.
        if (stored->draftCollege.empty()) {
            const std::string drawn(homeStateForRoll(randomBelow(100)));
            tx.update(*stored, [&](PlayerNew& p) { p.draftCollege = drawn; });
        }
        state = stored->draftCollege;
    });
    return state;
}

void savePlayerEdit(const PlayerEdit& edit) {
    const PlayerNew& from = edit.player;
    store().write([&](WriteTx& tx) {
        PlayerNew* stored = tx.find<PlayerNew>(from.iden);
        if (!stored) return;
        // The rows of the season he was edited in, found before his draft season changes.
        const Int season = playerEditingSeason(*stored);
        Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == from.iden &&
                                       field(&Skill::season) == season);
        Award* awards = tx.first<Award>(field(&Award::playerIden) == from.iden &&
                                        field(&Award::season) == season);
        tx.update(*stored, [&](PlayerNew& p) {
            // The list grows but never shrinks. When nine parts are stored and the editor sends
            // seven, the copy overwrites the first seven and the last two stay as they were.
            if (p.appearance.size() < edit.faceParts.size())
                p.appearance.resize(edit.faceParts.size());
            std::copy(edit.faceParts.begin(), edit.faceParts.end(), p.appearance.begin());
            p.forename = from.forename;
            p.surname = from.surname;
            p.draftCollege = from.draftCollege;
            p.team = from.team;
            p.teamNum = from.teamNum;
            p.age = from.age;
            p.draftSeason = from.draftSeason;
            p.draftNum = from.draftNum;
            p.height = from.height;
            p.weight = from.weight;
            p.adaptability = from.adaptability;
            p.curRatingOVR = from.curRatingOVR;
            p.potRatingOVR = from.potRatingOVR;
            p.valRatingOVR = from.valRatingOVR;
            p.length = from.length;
            p.salary = from.salary;
            p.guarantee = from.guarantee;
            p.eLength = from.eLength;
            p.eSalary = from.eSalary;
            p.eGuarantee = from.eGuarantee;
        });
        if (sheet) {
            tx.update(*sheet, [&](Skill& s) {
                // The season comes from the working copy, so the caller must have set it to match
                // an edited draft season; the awards row below works its season out here instead.
                s.season = edit.sheet.season;
                for (Int Skill::*skill : editablePlayerSkills) s.*skill = edit.sheet.*skill;
                s.potential = edit.sheet.potential;
                s.growthType = edit.sheet.growthType;
                s.sznSkillPointsLeft = edit.sheet.sznSkillPointsLeft;
            });
            // Must follow the update above, because it rates him from the stored sheet.
            recomputePlayerRatings(tx, *sheet);
        }
        if (awards)
            tx.update(*awards, [&](Award& a) {
                // In season 2030, a draft season edited from 2031 to 2033 moves the row found
                // under 2031 to 2033.
                a.season = std::max(gameState().curSeason, from.draftSeason);
            });
        // Reads the team after the update, so the edited club decides: a player just moved to
        // "Rookie" is graded, one just moved away is not.
        if (stored->team == "Rookie") {
            buildProspectProfile(tx, *stored, false);
            gradeCollegeProspect(tx, *stored);
        }
    });
}

}  // namespace ostrel
