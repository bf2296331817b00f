// Keeping a player's place on his club and his sheets in order: a free jersey number when he
// joins, his place in the depth order at his position, the yearly pruning of old skill sheets
// and the playing-injured switch with its skill penalty.
#pragma once

#include "records/players.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// Keeps his number when it is free and preferred for his position; otherwise draws a free
// preferred number, else a free allowed one, else leaves it. Inside the caller's write.
void assignJerseyNumbers(WriteTx& tx, PlayerNew& player);

// Puts him just above the first club mate at his position he is rated at least as high as,
// else below everybody (half the lowest value); alone at his position he gets 50. Inside the
// caller's write.
void updateDepthOrder(WriteTx& tx, PlayerNew& player, const TeamNew& club);

// Deletes old sheets: a retired player keeps his best, an active player his two latest and
// his best. Inside the caller's write.
void pruneSkillHistory(WriteTx& tx);

// Playing injured costs 10 in six physical skills and adds up to 30 to injuryProne on his
// latest sheet; switching it off gives back exactly what was taken. Inside the caller's
// write; a switch to the state he is in changes nothing.
void setPlayInjured(WriteTx& tx, PlayerNew& player, bool on);

}  // namespace ostrel
