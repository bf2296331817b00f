// The league played on headless, for the bench and the tests: the user's club on autopilot
// (its staff re-signed and hired by the board, its players re-signed as the staff would, its
// free agency left to its staff, its picks the computer's choice, its roster made legal
// before each week), every game played by the engine and stored by the post-game write, and
// after each move of the calendar the season driver's pass.
#pragma once

#include <functional>

#include "store/store.h"

namespace ostrel {

// Told of every regular-season week played: its season, the week and the seconds its games,
// their writes and the following driver pass (the weekly processing) took.
using WeekPlayed = std::function<void(Int season, Int week, double seconds)>;

// The user's move at the current calendar position (an off-season stage, the draft, a week's
// games, the season's end) without the driver's pass. False when the calendar could not move.
bool makeUserMove();

// The user's move at the current calendar position (an off-season stage, the draft, a week's
// games, the season's end), then the driver's pass. Returns false when the calendar could not
// move on.
bool advanceLeague(const WeekPlayed& weekPlayed = {});

// Plays on until `seasons` new seasons have begun (each roll-over counts one). Returns false
// when the calendar stopped moving first.
bool runSeasons(Int seasons, const WeekPlayed& weekPlayed = {});

// A save played headless needs a GM: when it has none, one in charge of the first club, with
// his record of the current season. Inside the caller's write.
void appointHeadlessGm(WriteTx& tx);

// Plays every game of the current week not yet complete.
void playWeekGames();

}  // namespace ostrel
