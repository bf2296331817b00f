// The default league the game carries inside the program (resources/simpleTeamArray.json,
// simplePlayerArray.json and simpleStaffArray.json, compiled in): its clubs, players and
// staff read strictly, and the build of a new league from them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/league_commit.h"
#include "setup/setup_rosters.h"

namespace ostrel {

// The three documents as compiled in.
std::string_view defaultTeamDocument();
std::string_view defaultPlayerDocument();
std::string_view defaultStaffDocument();

// Each document read strictly; a bad one throws DecodeException.
std::vector<TeamSimple> decodeTeamSimpleArray(std::string_view document);
std::vector<TeamSimple> defaultTeams();
std::vector<PlayerSimple> defaultPlayers();
std::vector<StaffSimple> defaultStaff();

// Runs `read` on a document of the game's own league data; when it cannot be read, why, in
// words: "The game's own player data cannot be read: ...".
std::optional<std::string> leagueDataProblem(std::string_view what,
                                             const std::function<void()>& read);

// The new league from the default data, fitted to the start (see start_date.h): reads the
// clubs (progress 10,000, step 2), the players and staff (25,980, step 3), commits them and
// ends at 28,396, step 4. Refused, with the reason, when the data cannot be read.
LeagueOutcome buildDefaultLeague(Int startDateSel);
// The same from three documents of those forms.
LeagueOutcome buildLeagueFromDocuments(std::string_view teams, std::string_view players,
                                       std::string_view staff, Int startDateSel);

// The new random league, fitted to the start.
LeagueOutcome buildRandomLeague(Int startDateSel);

}  // namespace ostrel
