// A draft prospect's profile: the league's consensus view of him, the user's scouted view and a
// perturbed copy of the consensus, written onto him with his combine score and the four draft
// scores; and the builder that gives an existing prospect his whole profile.
#pragma once

#include <string_view>

#include "players/scouting.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {

struct ProspectViews {
    ConsensusView consensus;
    AttributeSet consensusRatings;
    AttributeSet scouted, scoutedRatings;
    AttributeSet league, leagueRatings;  // the perturbed consensus
};

// Draws the three views in their order: consensus, the user's scouting, the perturbation.
ProspectViews drawProspectViews(const AttributeSet& trueValues, std::string_view position,
                                bool exactScouting);
// Writes the consensus offsets, the user's scouted view and scores, and the league's, actual
// and projected draft scores. His size and drills must already be set.
void writeProspectViews(PlayerNew& player, const ProspectViews& views,
                        const AttributeSet& trueValues);

// Inside the caller's write: the combine and college line when he has none (always with
// `setup`), fresh views and draft scores, and his college intake and home state when
// missing. With `setup` the user's scouting is exact.
void buildProspectProfile(WriteTx& tx, PlayerNew& prospect, bool setup);

}  // namespace ostrel
