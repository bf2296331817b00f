// Bringing an older save up to the current data version: a fixed chain of steps, each filling
// in what one version added and recording the version it reached in the same write, so an
// interrupted upgrade resumes at the first step not recorded.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "store/store.h"

namespace ostrel {

inline constexpr Int currentSaveVersion = 31;

struct SaveUpgradeStep {
    Int below;       // runs while versionNum is below this
    Int newVersion;  // versionNum after the step
    void (*work)(WriteTx& tx);
};
extern const std::array<SaveUpgradeStep, 13> saveUpgradeSteps;

// Runs every step the save's version is below, each in one write of its own; a save at the
// current version (or a later one) is not written. Then, whatever the version, a save that
// keeps its play-by-play a row a line gets it packed a row a game. True when the draft
// prospects' projected scores were recomputed, so a page listing them must take them again.
bool upgradeSaveData();

// The steps the save's version is still below (none for a save without GameDetails).
std::size_t saveUpgradeStepsDue();
// The next step due, in its write with its version; false when none was due. True in
// `rescored` when that step recomputed the prospects' projected scores.
bool runNextSaveUpgradeStep(bool* rescored = nullptr);

// In one write, a play-by-play kept a row a line (as older versions stored it) packed a row a
// game, lines in their order; nothing when no such row is left.
void packLinePlayByPlay();

}  // namespace ostrel
