// The checks every advance of the league passes, from the next-game tab and before each week
// of the GM's holiday: cap, staff budget, roster size, starters and staff roles. Each check
// reads the store afresh; a refusal names its alert.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/game.h"

namespace ostrel {

// One position entry per shortfall of the user's available players against the starters his
// head coach's schemes need, in position order: " 1xQB 2xWR"; empty when nobody is missing.
std::string missingStartersText();

// The user's rows of the week (his game or bye; none in the off-season).
std::vector<GameNew> userGamesOfWeek();

// Why the gate refuses: the alert's title and message, and which refusal it is.
struct GateRefusal {
    enum class Kind { PlayerCap, StaffBudget, TooManyPlayers, RosterMinimum, Starters, Staff };
    Kind kind;
    std::string title;
    std::string message;
};
// The first check that fails, or nothing when the league may move on.
std::optional<GateRefusal> weekGateRefusal();

}  // namespace ostrel
