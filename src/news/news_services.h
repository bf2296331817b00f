// What the news layer offers the layers below it (the great-game posts of the player
// statistics). The program, the bench and the tests install it once at start-up.
#pragma once

namespace ostrel {

void installNewsServices();

}  // namespace ostrel
