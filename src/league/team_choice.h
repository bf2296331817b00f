// The club the user is choosing on the new-game, difficulty and change-of-club screens: the
// choosing screen stores the pick here and the club-preview screens read it.
#pragma once

#include "records/team.h"

namespace ostrel {

// A blank club that is never stored, until a screen sets it.
TeamNew& teamChoice();

}  // namespace ostrel
