// Short texts of generated news: the name of a week counted from the current one (when an
// injured or suspended player returns) and the words for a player's standing in his club; and
// where a save's calendar stands, for the alert of a failure that left some work kept.
#pragma once

#include <string>

#include "records/game_details.h"
#include "records/players.h"

namespace ostrel {

// The week `offset` weeks after curWeek: "week 7", then the four play-off weeks by name
// ("Wildcard week", "Division week", "Conference week", "Bowl week"), then "next season".
std::string makeWeekName(Int offset);

// Appended straight after a club's name: "s star" above 90, "s top" from 81, "s solid" from
// 71, else "s backup"; "" for a free agent.
std::string makeRosterRolePhrase(const PlayerNew& player);

// "pre-season week 3 of the 2027 season", "week 4 of the 2026 season", "the Wildcard week of the
// 2026 season", "the end of the 2026 season" (the week after the final, before the roll-over).
std::string calendarPositionText(const GameDetails& details);
// The same of the selected save as its file holds it; empty when none is selected or it holds
// no league.
std::string storedCalendarPosition();

}  // namespace ostrel
