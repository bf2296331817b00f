// The playoff bracket of the league tab: six wildcard games, four divisional games, two
// conference games and the final, each a slot of two clubs with their seeds and scores. Before
// a round exists the slots show the matchups the current seeding would make, and the top seeds
// wait in their bye slots.
#pragma once

#include <array>
#include <string>

#include "records/game.h"
#include "ui/kit/label.h"
#include "ui/kit/view.h"

namespace ostrel {

// One game: the away club and its score (side a), the home club and its score (side b).
struct BracketSlot {
    Label* teamA = nullptr;
    Label* pointsA = nullptr;
    Label* teamB = nullptr;
    Label* pointsB = nullptr;
};

struct PlayoffBracket {
    std::array<BracketSlot, 6> wildcard{};    // conference A first
    std::array<BracketSlot, 4> divisional{};  // conference A first
    std::array<BracketSlot, 2> conference{};  // A, then N
    BracketSlot final{};
};

// The bracket's view, "playoffsView", added to `parent`, with its slots' labels named as the
// screen's outlets (wcardTm1a, wcardPt1a ... champPt1b).
PlayoffBracket addPlayoffBracket(View& parent);

// Writes the current season's playoffs into the slots, as the store holds them now: nothing
// before week 2; then the projected wildcard round until it is made, and every round made, its
// played games with both scores on green for the winner and red for the loser.
void fillPlayoffBracket(const PlayoffBracket& bracket);

}  // namespace ostrel
