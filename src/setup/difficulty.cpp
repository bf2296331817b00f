#include "setup/difficulty.h"

#include "records/game_state.h"
#include "setup/team_interest.h"

namespace ostrel {

// Level 1 hides true draft ratings and other clubs' development speed, as a fresh save and
// the in-game menu's middle preset do.
const std::array<DifficultyPreset, 3> difficultyPresets{{
    // level injury scout roster cap   draftRat dev quickResign maxPot
    {0, 1, 0, 0, true, true, 0, true, true},
    {1, 2, 1, 0, true, false, 1, true, false},
    {2, 3, 2, 44, true, false, 2, true, false},
}};

const DifficultyPreset& difficultyPreset(int levelIndex) {
    return difficultyPresets[levelIndex == 0 || levelIndex == 1 ? levelIndex : 2];
}

void applyDifficultyChoice(WriteTx& tx, GameDetails& details, GenMan& gm, int levelIndex,
                           int reputationIndex) {
    const DifficultyPreset& p = difficultyPreset(levelIndex);
    tx.update(details, [&](GameDetails& d) {
        d.level = p.level;
        d.injury = p.injury;
        d.scout = p.scout;
        d.rosterSize = p.rosterSize;
        d.salaryCap = p.salaryCap;
        d.draftRatDisplay = p.draftRatDisplay;
        d.plyrDevDisplay = p.plyrDevDisplay;
        d.quickResignDisplay = p.quickResignDisplay;
        d.maxPotential = p.maxPotential;
    });
    const int rep = reputationIndex == 0 || reputationIndex == 1 ? reputationIndex : 2;
    tx.update(gm, [&](GenMan& g) { g.reputation = gmReputationChoices[rep]; });
}

bool saveDifficultyChoice(int levelIndex, int reputationIndex) {
    std::optional<GameDetails> saved;
    store().write([&](WriteTx& tx) {
        GameDetails* details = tx.first<GameDetails>();
        GenMan* gm = tx.first<GenMan>();
        if (!details || !gm) return;
        applyDifficultyChoice(tx, *details, *gm, levelIndex, reputationIndex);
        saved = *details;
    });
    if (!saved) return false;
    // The season-label style keeps the value of the save loaded last.
    const Int labels = gameState().sznYearDisplaySetting;
    reloadSettings(*saved);
    gameState().sznYearDisplaySetting = labels;
    return true;
}

}  // namespace ostrel
