// The user's club as the player rules see it: the club the save's GM manages.
#pragma once

#include <string>

namespace ostrel {

// The GM's club name; empty when the save has no GM yet.
std::string userClubName();

}  // namespace ostrel
