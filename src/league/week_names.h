// Short texts of generated news: the name of a week counted from the current one (when an
// injured or suspended player returns) and the words for a player's standing in his club.
#pragma once

#include <string>

#include "records/players.h"

namespace ostrel {

// The week `offset` weeks after curWeek: "week 7", then the four play-off weeks by name
// ("Wildcard week", "Division week", "Conference week", "Bowl week"), then "next season".
std::string makeWeekName(Int offset);

// Appended straight after a club's name: "s star" above 90, "s top" from 81, "s solid" from
// 71, else "s backup"; "" for a free agent.
std::string makeRosterRolePhrase(const PlayerNew& player);

}  // namespace ostrel
