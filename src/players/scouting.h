// Scouting estimates of draft prospects. A prospect's true values sit in his season-0 sheet;
// the league's consensus shifts them by three stored offsets, the user's scouts shrink or widen
// those offsets, and a perturbed copy of the consensus gives the league's draft score. Players
// already in the league carry the user's error on their potential, per season. The scouts are
// those of the user's club (userTeam); the error size goes by the club the GM manages.
#pragma once

#include <string>
#include <string_view>

#include "players/attributes.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// The league's common view of a prospect: the attributes and the offsets that made it.
struct ConsensusView {
    AttributeSet attributes;
    Int techAdj = 0;   // on the non-physical skills (half of it on the physical ones)
    Int intelAdj = 0;  // on intelligence
    Int potAdj = 0;    // the change of potential
};

// Every transform passes keys other than the 27 skills and "potential" through unchanged.
ConsensusView applyConsensusAdjustments(const AttributeSet& trueValues);
// The user's view: the consensus offsets brought nearer to 0 by good scouts and pushed away by
// poor ones. A skill the position has no range for is scouted as 0. With exact scouting the
// true values come back unchanged and nothing is drawn.
AttributeSet scoutProspectAttributes(Int techAdj, Int intelAdj, Int potAdj,
                                     const AttributeSet& trueValues, std::string_view position,
                                     bool exactScouting);
AttributeSet perturbProspectAttributes(const AttributeSet& consensus);

// Inside the caller's write: re-derives the user's scouted fields and scores of every prospect
// from his stored consensus offsets and the user's current scouts. Nothing without a head
// scout; a prospect without a true sheet or consensus offsets keeps his fields.
void rescoutDraftProspects(WriteTx& tx);

// The size (1 ... 10) of the user's error on the potential of players of a position.
Int scoutPotentialErrorSize(std::string_view position);
// Inside the caller's write: redraws userScoutedPotDiff of every sheet of the current season,
// averaging with the old value when asked.
void updateUserScoutedPotDiff(WriteTx& tx, bool averaging);

// The user's view written on a prospect: the 28 scouted fields, the combine score, the scout
// scores and the user's draft scores. `ratings` are aggregateRatings of `scouted`;
// `interviewScore` comes from his true traits.
void writeUserScouting(PlayerNew& player, const AttributeSet& scouted, const AttributeSet& ratings,
                       Int interviewScore);
// (workEthic + ambition + personality) / 3 of his true values.
Int interviewScore(Int workEthic, Int ambition, Int personality);

}  // namespace ostrel
