// The players of the week, chosen from the week's game lines whenever they are shown (nothing
// is stored): per conference the best offensive and defensive player and the player of the
// week overall; and the stat lines of a chosen player's award card.
#pragma once

#include <array>
#include <string>

#include "records/players.h"

namespace ostrel {

// The six slots in order: offence of "A" and "N", defence of "A" and "N", overall of "A" and
// "N". A slot nobody fills holds a blank, unstored player.
enum PlayerOfWeekSlot { offenceA, offenceN, defenceA, defenceN, overallA, overallN };
using PlayersOfWeek = std::array<PlayerNew, 6>;

// Reads the store only.
PlayersOfWeek pickPlayersOfWeek(Int week, Int season);

// Heading 1, line 1, line 2, heading 2, line 3, line 4 of his line of that week, laid out by
// his base position; all numbers 0 when he has no line.
std::array<std::string, 6> makeAwardStatLine(const PlayerNew& player, Int week, Int season);

}  // namespace ostrel
