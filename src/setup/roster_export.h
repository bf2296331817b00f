// Sharing the league: its active players or staff written as one JSON array in the forms the
// roster import reads, to a file in the data directory that the player can pass on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/clock.h"
#include "players/player_simple.h"
#include "records/players.h"

namespace ostrel {

// His form from his sheet of the later of this season and his draft season (his latest sheet
// when he has none of that season); contract money as the mean of his years. nullopt for a
// player without any sheet.
std::optional<PlayerSimple> makePlayerSimple(const PlayerNew& player);

// "OstrelRoster 2026-03-14 18:05:09 +0000.json" and "OstrelStaff ...": the moment in UTC.
std::string exportFileName(std::string_view prefix, Date moment);

struct ExportResult {
    std::filesystem::path file;  // where it was written
    std::string problem;         // why it was not, in words
    bool ok() const { return problem.empty(); }
};

// Every active player (on a club, free or a prospect); `adjSeason` years off every running
// contract, none below one year (the roster for next season).
ExportResult downloadPlayerJSON(Int adjSeason);
// Every active staff member.
ExportResult downloadStaffJSON();

}  // namespace ostrel
