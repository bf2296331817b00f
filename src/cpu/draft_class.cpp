/*
 * Creates an intake position by position, ranks it by projected draft score and deals out class
 * years at random within four rank tiers. Everything happens in a local vector whose index is the
 * rank; only the final loop stores those whose draft is still ahead, and the pool is graded after
 * that.
 */
#include "cpu/draft_class.h"

#include <algorithm>
#include <numeric>

#include "core/random.h"
#include "players/draft_grades.h"
#include "tables/positions.h"
#include "tables/states.h"

namespace ostrel {

static_assert(classTierBounds.back() == 320);

void sortByProjDraftScore(std::vector<DraftProspect>& prospects) {
    std::stable_sort(prospects.begin(), prospects.end(),
                     [](const DraftProspect& a, const DraftProspect& b) {
                         return a.player.projDraftScore > b.player.projDraftScore;
                     });
}

void generateDraftClass(WriteTx& tx, Int intake, Int referenceSeason, bool setup) {
    std::vector<DraftProspect> prospects;
    for (std::string_view position : positionList)
        for (Int i = 0; i < draftClassPositionCounts[position]; ++i) {
            DraftProspect prospect = createDraftProspect(position, setup, false);
            prospect.player.draftCollegeIntake = intake;
            prospect.player.draftCollege = drawHomeState();
            prospects.push_back(std::move(prospect));
        }
    OSTREL_CHECK(static_cast<Int>(prospects.size()) == classTierBounds.back(),
                 "an intake's tiers need 320 prospects");
    sortByProjDraftScore(prospects);

    for (std::size_t tier = 0; tier + 1 < classTierBounds.size(); ++tier) {
        const auto first = static_cast<std::size_t>(classTierBounds[tier]);
        const auto size = static_cast<std::size_t>(classTierBounds[tier + 1]) - first;
        std::vector<std::size_t> places(size);
        std::iota(places.begin(), places.end(), first);
        // Shuffling the ranks, not the prospects, randomizes the class years while the vector
        // stays in rank order for storing.
        randomShuffle(places);
        std::size_t year = 0;
        // In the first tier the splits 15, 19, 30, 40, 40 make k 0 to 14 Junior, 15 to 18 Rs.
        // Soph, 19 to 29 Senior and 30 to 39 Rs. Junior. The last split equals the tier's size,
        // which keeps `year` in range.
        for (std::size_t k = 0; k < size; ++k) {
            while (static_cast<Int>(k) >= classYearSplits[tier][year]) ++year;
            DraftProspect& prospect = prospects[places[k]];
            const ClassYear& classYear = classYears[year];
            PlayerNew& player = prospect.player;
            player.draftDeclare = std::string(classYear.name);
            player.draftSeason = intake + classYear.draftAfter;
            player.age = classYear.age + randomBelow(2);
            // The draft season is known only once the class year is dealt, so the newest sheet and
            // the award are dated here.
            prospect.skills.back().season = player.draftSeason;
            prospect.award.season = player.draftSeason;
        }
    }

    for (DraftProspect& prospect : prospects)
        if (prospect.player.draftSeason > referenceSeason)
            addDraftProspect(tx, std::move(prospect));
    gradeCollegePool(tx);
}

}  // namespace ostrel
