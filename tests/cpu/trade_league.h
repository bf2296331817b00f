// A league in its regular season for the trade and roster tests and the trade bench: the 32
// clubs with head coaches of random schemes and full rosters under contract (every player with
// this season's sheet), a season row per club, the picks of the next two drafts, free agents
// at every position, and the user's GM at the first club.
#pragma once

#include <string>

#include "records/players.h"
#include "store/store.h"

namespace ostrel::testing {

inline constexpr Int tradeLeagueSeason = 2026;
inline constexpr Int freeAgentsPerPosition = 4;

// Builds the league in the selected store at `week` of the season.
void buildTradeLeague(Int week);

// A contract at his expected terms (at least a year).
void giveExpectedContract(WriteTx& tx, PlayerNew& player);

// This season's sheet of the player, stored inside the caller's write.
Skill& addSeasonSheet(WriteTx& tx, PlayerNew& player);

}  // namespace ostrel::testing
