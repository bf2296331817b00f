// Read-only questions about clubs: the cap room a club will have once its roster is filled,
// a club's place in an ordered list of rating rows, its league rank in six yardage statistics
// of the current season, and the names two lists share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/team.h"

namespace ostrel {

// The cap room the club will have once it has filled every position to its head coach's
// roster counts: cap and carried-over space, less its unused picks' rookie salaries, its
// contracts this year and at least 1,000,000 per position. Dead cap is not counted. Dollars,
// may be negative.
Int projectedCapSpace(const TeamNew& team);

// The 0-based place of the first row of the club; nullopt when it is not among the rows.
std::optional<Int> teamRatingIndex(const std::vector<TeamRating>& rows, std::string_view teamName);

// League rank from 1 in the current season: most yards first for the "For" ranks, fewest
// first for the "Against" ranks; equal values keep the order the rows were made in. 0 when
// the club has no row for the current season.
Int passYardsForRank(std::string_view teamName);
Int rushYardsForRank(std::string_view teamName);
Int totalYardsForRank(std::string_view teamName);
Int passYardsAgainstRank(std::string_view teamName);
Int rushYardsAgainstRank(std::string_view teamName);
Int totalYardsAgainstRank(std::string_view teamName);

// A head coach's offensive and defensive schemes.
struct CoachSchemes {
    std::string off, def;
};

// The schemes of the club's first head coach, from two fields of his record; the default
// schemes when it has none.
CoachSchemes headCoachSchemes(const std::string& club);
// The same for each of these clubs, in one read; a club without a head coach is left out.
std::unordered_map<std::string, CoachSchemes> headCoachSchemes(const std::vector<std::string>& clubs);

// The names of `a` that also occur in `b`, in a's order, repeats of a kept.
std::vector<std::string> namesAlsoIn(const std::vector<std::string>& a,
                                     const std::vector<std::string>& b);

}  // namespace ostrel
