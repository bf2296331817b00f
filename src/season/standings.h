// Standings: one score per club and season (`SeasonRecord.seasonScore`) that carries the whole
// order, from the win percentage down through head-to-head, division, conference and points
// tiebreaks, and the conference seeds and playoff places drawn from it. Only played games count.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// Rebuilds every current-season score, then seeds both conferences, in one write.
void updateStandings();
// The same inside the caller's write.
void standingsWriteBody(WriteTx& tx);

// The base score of each row: win percentage x 10,000,000 plus the points difference / 1e9.
void computeSeasonScore(WriteTx& tx, const std::vector<SeasonRecord*>& rows);
// Runs of two or more rows with exactly equal scores, as club names, from rows sorted by score.
std::vector<std::vector<std::string>> seasonScoreTieGroups(const std::vector<SeasonRecord>& sorted);
// Adds the head-to-head term inside each division tie group, then every division club's
// division-record and conference-record terms.
void headToHeadTiebreak(WriteTx& tx, const std::vector<std::vector<std::string>>& groups,
                        const std::vector<std::string>& divisionClubs,
                        const std::vector<std::string>& conferenceClubs);
// Orders the clubs of each conference tie group by their place in their division, then by
// their record against the clubs of the same place.
void multiTeamTiebreak(WriteTx& tx, const std::vector<std::vector<std::string>>& groups);
// Seeds 1-4 for the division winners, 5 on for the rest; playoffStatus 2 for seed 1, 1 for 2-7.
void setDivisionSeeding(WriteTx& tx, const std::vector<std::string>& conferenceA,
                        const std::vector<std::string>& conferenceN);

// The current season's row of each club (the first stored) by `key`, its name or its iden, read
// once for a pass that changes many: a write hands out one object per record, so they stay
// current.
std::unordered_map<std::string, SeasonRecord*> currentSeasonRows(WriteTx& tx,
                                                                 std::string SeasonRecord::*key);

// (wins + half the ties) / games of `club`'s played regular-season games against `opponents`;
// 0 when it has none.
double recordPercentage(const std::string& club, const std::vector<std::string>& opponents);

}  // namespace ostrel
