// How a contracted player's money divides when he changes clubs during the season: what stays
// charged to the club he leaves and what the club that takes him pays.
#pragma once

#include "records/players.h"

namespace ostrel {

struct CapSplit {
    // Stays with his present club: this year's and every later guarantee, plus this year's
    // salary for the weeks already played.
    Int kept = 0;
    // This year's salary for the weeks still to play.
    Int due = 0;
    // The later guarantees less the due amount.
    Int later = 0;
    bool operator==(const CapSplit&) const = default;
};

// All zero without a contract (no years left or no salary). Reads only the player and the
// calendar.
CapSplit contractCapSplit(const PlayerNew& player);

}  // namespace ostrel
