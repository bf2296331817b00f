// Player statistics: game lines summed into season and career totals, one line subtracted
// from another, fantasy points (with a post about a great game), the award scores, and a
// player's place in a list.
#pragma once

#include <vector>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Adds one game into a totals line: one more game played, every counter summed, the longest
// field goal and punt kept; identity fields stay. Changes only `total`.
void addGameStatToSeason(GameStat& total, const GameStat& game);
// addGameStatToSeason on the stored totals row with this iden, written without reading it,
// provided the row is still the game's player's totals of that season (0: career). Whether it
// was.
bool addGameStatToStoredTotals(WriteTx& tx, const std::string& totalsIden, Int season,
                               const GameStat& game);
// Subtracts every counter and the games; longest values stay, and fantasy points never go
// below 0. Used on unmanaged copies (post-season totals = career line - season lines).
void subtractGameStat(GameStat& into, const GameStat& other);

// The line's fantasy points (0 for a blank line, whose team is empty). A great game posts
// about it inside the caller's write: defence above 20, or offence above 40 for a
// quarterback and above 30 for anyone else.
double computeFantasyPoints(WriteTx& tx, const GameStat& line);
// The offence and defence terms of the fantasy points, 0 for a blank line; they post nothing.
double offensiveAwardScore(const GameStat& line);
double defensiveAwardScore(const GameStat& line);

struct ListPlace {
    Int index = 0;
    bool notFound = true;
};
// The first place of the player (by iden) in the list; {0, true} when he is not in it.
ListPlace playerIndexInList(const std::vector<PlayerNew>& players, const PlayerNew& player);

}  // namespace ostrel
