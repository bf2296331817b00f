// The three difficulty levels of a new game: the gameplay settings each writes into the save,
// and the GM's starting reputation, both stored when the player leaves the difficulty screen.
#pragma once

#include <array>

#include "records/game_details.h"
#include "records/gm.h"
#include "store/store.h"

namespace ostrel {

// One level's settings. The staff budget cap and the season-label style are left as they are.
struct DifficultyPreset {
    Int level;
    Int injury;
    Int scout;
    Int rosterSize;
    bool salaryCap;
    bool draftRatDisplay;
    Int plyrDevDisplay;
    bool quickResignDisplay;
    bool maxPotential;
};
extern const std::array<DifficultyPreset, 3> difficultyPresets;

// The preset of a choice; any index but 0 and 1 is the hardest.
const DifficultyPreset& difficultyPreset(int levelIndex);
// Inside the caller's write: the level's settings into the save's details and the chosen
// reputation onto the GM.
void applyDifficultyChoice(WriteTx& tx, GameDetails& details, GenMan& gm, int levelIndex,
                           int reputationIndex);
// In a write of its own on the save's first details and GM, then the settings variables are
// reloaded from the details (all but the season-label style). False when the save has no GM
// or no details, and nothing is written.
bool saveDifficultyChoice(int levelIndex, int reputationIndex);

}  // namespace ostrel
