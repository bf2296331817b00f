// The league played on headless, for the bench and the tests: the user's club on autopilot
// (its staff re-signed and hired by the board, its players re-signed as the staff would, its
// free agency left to its staff, its picks the computer's choice, its roster made legal
// before each week), every game played by the engine and stored by the post-game write, and
// after each move of the calendar the season driver's pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "season/season_driver.h"
#include "store/store.h"

namespace ostrel {

// Where the seconds of one move of the calendar went: the user's move (a week's games with
// their post-game writes, an off-season stage, the draft, the season's end) and the driver's
// pass after it.
struct MoveSeconds {
    double move = 0;
    PassSeconds pass;
    double passTotal = 0;
    double total() const { return move + passTotal; }
};

// Told of every move of the calendar: the season and week it was made at (week 0: the
// off-season), whether it was a regular-season week played, and its seconds.
using MovePlayed =
    std::function<void(Int season, Int week, bool regularWeek, const MoveSeconds& seconds)>;

// The user's move at the current calendar position (an off-season stage, the draft, a week's
// games, the season's end) without the driver's pass. False when the calendar could not move.
bool makeUserMove();

// The user's move at the current calendar position (an off-season stage, the draft, a week's
// games, the season's end), then the game state reloaded from the save as the between-phase
// screen reloads it, and the driver's pass. Returns false when the calendar could not
// move on.
bool advanceLeague(const MovePlayed& played = {});

// Plays on until `seasons` new seasons have begun (each roll-over counts one). Returns false
// when the calendar stopped moving first.
bool runSeasons(Int seasons, const MovePlayed& played = {});

// A save played headless needs a GM: when it has none, one in charge of the first club, with
// his record of the current season. Inside the caller's write.
void appointHeadlessGm(WriteTx& tx);

// Plays every game of the current week not yet complete, the user's roster made legal first,
// side by side (playGamesSideBySide).
void playWeekGames();
// Plays at most `limit` of the current week's games not yet complete, side by side, stored in
// the week's order, and returns how many it played.
std::size_t playOpenGames(std::size_t limit = SIZE_MAX);

}  // namespace ostrel
