// The set-up progress the roster screen draws while a league is built: points of work done
// (28,396 are a whole build), steps finished, and the flag that stops a build at its next check.
#pragma once

#include "records/game_state.h"

namespace ostrel {

inline constexpr float setupProgressTotal = 28396;
// Where the default build stands once its teams, then its players and staff are read; an
// import stands at the second once its files are read.
inline constexpr float setupProgressTeamsRead = 10000;
inline constexpr float setupProgressLeagueRead = 25980;

inline void addSetupProgress(float points) {
    setupProgress().progress.fetch_add(points, std::memory_order_relaxed);
}
inline void setSetupProgress(float points) {
    setupProgress().progress.store(points, std::memory_order_relaxed);
}
inline void setSetupStage(int stage) {
    setupProgress().stage.store(stage, std::memory_order_relaxed);
}
// True while no build may run: the screen was reset or left, or the build was cancelled.
inline bool setupStopped() {
    return setupProgress().importCheck.load(std::memory_order_relaxed);
}
inline void setSetupStopped(bool stopped) {
    setupProgress().importCheck.store(stopped, std::memory_order_relaxed);
}

}  // namespace ostrel
