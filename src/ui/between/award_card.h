// A player-of-the-week card of the between-phase page: the player's name and club, his face in
// the club's shirt and two blocks of his figures of the week. The outlets are the card's prefix
// (confAOff, confNDef, ...) followed by Name, the face layers and Header1, Sub1, Subb1, Header2,
// Sub2, Subb2.
#pragma once

#include <array>
#include <string>

#include "records/players.h"
#include "ui/kit/label.h"
#include "ui/look/face_stack.h"

namespace ostrel {

struct AwardCard {
    View* card = nullptr;
    Label* name = nullptr;
    FaceStack* face = nullptr;
    std::array<Label*, 6> lines{};  // in makeAwardStatLine's order

    static AwardCard add(View& parent, const std::string& prefix);
    // The player's card for the week played; a blank player (no pick) empties the card.
    void show(const PlayerNew& player, Int week, Int season);
};

}  // namespace ostrel
