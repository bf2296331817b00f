// Storing a finished game: the one write that keeps the season's books after a game. Every
// player's game line with his season and career totals, fantasy points and morale, new
// injuries with their mails and posts, the staff's, clubs' and GM's results with streaks and
// playoff status, the box score and the play-by-play.
#pragma once

#include "sim/game_result.h"
#include "store/store.h"

namespace ostrel {

// Stores the game's result in one write on the calling thread. A game already stored is left
// as it is.
void storeGameResult(const GameResult& result);
// The same inside the caller's write, which may hold several games.
void storeGameResult(WriteTx& tx, const GameResult& result);

// The game drivers' post-game write: storeGameResult on a worker thread while the caller
// waits.
void saveGameSync(const GameResult& result);

}  // namespace ostrel
