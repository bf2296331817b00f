// What a club's staff and players add to its ratings in a game: the coach effects, the
// discipline of offence and defence and the return value.
#pragma once

#include <array>
#include <string>

#include "sim/game_club.h"

namespace ostrel {

// [offence effect, defence effect, 0, 0, 0]: style matches of the coordinators with the head
// coach, two draws each against the coaches' ratings, the playoff seeding and home field.
std::array<Int, 5> computeCoachEffects(const GameClub& club, const std::string& homeClubName);
// [offence discipline, defence discipline] of staff and available players.
std::array<Int, 2> computeDisciplineFactors(const GameClub& club);
// The club's return value: its coaches and its best returner beyond the two best backs and
// receivers.
Int computeReturnFactor(const GameClub& club);

}  // namespace ostrel
