// A league in the middle of its regular season for the weekly processing: the 32 clubs with
// their rating rows, a full backroom and full rosters of developing players (sheets with their
// season's budgets, playbooks), some injured, on injured reserve or suspended, free agents of
// both kinds, the user's GM and the media accounts. The weekly tests and the weekly bench start
// from it.
#pragma once

#include <string>

#include "records/players.h"
#include "store/store.h"

namespace ostrel::testing {

inline constexpr Int weeklyLeagueSeason = 2026;
inline constexpr Int weeklyLeagueLength = 18;
inline constexpr std::string_view weeklyLeagueUserClub = "HBR";

// Builds the league in the selected store with curWeek at `week` (the week to come); the
// random source draws everything.
void buildWeeklyLeague(Int week, Int freeAgents = 96);

// A developing player of the club (or "Free Agent") with his current sheet and playbook,
// `seasons` after his draft, stored inside the caller's write.
PlayerNew& addDevelopingPlayer(WriteTx& tx, const std::string& club, std::string_view position,
                               Int seasons);

}  // namespace ostrel::testing
