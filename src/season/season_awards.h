// The awards of a finished season: the champions' rings (players, staff, GM), the most
// valuable player, the players and rookies of the year on offence and defence, the All-Pro and
// conference bowl selections, and the coach of the year. Each half is given once per season.
#pragma once

#include <string>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

inline constexpr std::array<std::string_view, 9> offenseAwardPositions{"QB", "RB", "WR", "TE", "OG",
                                                                       "OT", "C",  "K",  "P"};
inline constexpr std::array<std::string_view, 6> defenseAwardPositions{"DE",  "DT", "OLB",
                                                                       "MLB", "CB", "S"};
inline constexpr std::array<std::string_view, 3> lineAwardPositions{"C", "OG", "OT"};

// Gives the season's awards in two writes of its own, each only once per season: the player
// awards and rings, then the coach of the year.
void assignSeasonAwards(Int season);

// The first write: rings, places and selections from the award pool (the season's players in
// fantasy order). Inside the caller's write.
void writeSeasonAwards(WriteTx& tx, Int season, const std::vector<PlayerNew>& championPlayers,
                       const std::vector<StaffNew>& championStaff, const SeasonRecord& champion,
                       const std::vector<PlayerNew>& pool);

// The second write: the first of the rows, if any, becomes the coach of the year.
void awardCoachOfYear(WriteTx& tx, const std::vector<StaffAward*>& rows);

// The lines whose club is one of `clubs`, in their order.
std::vector<GameStat> filterStatLinesByTeams(const std::vector<GameStat>& lines,
                                             const std::vector<std::string>& clubs);

// Sacks and tackles for loss a lineman allowed per game; lower is better.
double linemanAllowedRate(const GameStat& line);

// A club's coach-of-the-year score: the finish against the owner's expectation plus a bonus
// for a high finish.
Int coachOfYearScore(const SeasonRecord& record);

}  // namespace ostrel
