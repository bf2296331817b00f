// Player statistics: fantasy points (with a post about a great game), the award scores, and a
// player's place in a list. Totals of lines are in players/stat_totals.h.
#pragma once

#include <vector>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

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
