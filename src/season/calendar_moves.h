// The moves of the league's calendar that the screens make before they return to the
// between-phase screen: the week advance, the start of a new season, each off-season stage
// and the end of the draft. Each writes the game-state variables and the save's GameDetails in
// one write, and marks the new position's driver work as due (none of it done yet).
#pragma once

#include <functional>

#include "store/store.h"

namespace ostrel {

// Write bodies, inside the caller's write.
// While curWeek is below the season's length + 4: the next week, with its weekly processing
// due (weekProgress) and no roll-over due.
void advanceWeek(WriteTx& tx);
// The week after the final: the roll-over due, no weekly processing.
void markSeasonRollover(WriteTx& tx);
// The stored stage (and week) follow the variables.
void storeStage(WriteTx& tx);
void storeWeekAndStage(WriteTx& tx);
// Marks the driver's work of the current calendar position as due, none of it done.
void markDriverWorkDue(WriteTx& tx);

// The end of a played week (the week-results screen's finish): offered counts back to 0, then,
// unless the final was the week played, the week advance and the playoff round the new week
// needs. Returns false, changing nothing more, after the final.
bool finishWeekAdvance();
// The season summary's start of the new season.
void startNewSeason();
// The off-season advance: the stage + 1, then `body` (storeStage when empty) in one write.
void advanceOffSeasonStage(const std::function<void(WriteTx&)>& body = {});
// The off-season advance whose body raises the stage itself (delegated free agency).
void writeStageAdvance(const std::function<void(WriteTx&)>& body);
// The end of the draft: week 1, stage 0, once every pick is made. Returns false while the
// draft is unfinished.
bool endDraft();

}  // namespace ostrel
