/*
 * Ranks a team by its yards in the current season and searches lists the caller already holds. The
 * six rank functions differ only in the column and direction they hand to yardageRank, which
 * fetches the season's rows anew on each call.
 */
#include "store/team_queries.h"

#include <algorithm>

#include "store/game_state.h"
#include "store/store.h"

namespace ostrel {
namespace {

Int yardageRank(std::string_view teamName, Int SeasonRecord::*yards, bool mostFirst) {
    auto rows = store().fetch<SeasonRecord>(field(&SeasonRecord::season) == gameState().curSeason,
                                            {by(yards, !mostFirst)});
    // The rank is the row's place, so index 0 gives 1; teams with equal yards still get different
    // ranks.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].teamName == teamName) return static_cast<Int>(i) + 1;
    // No row for the team this season: 0, which no ranked team gets.
    return 0;
}

}  // namespace

std::optional<Int> teamRatingIndex(const std::vector<TeamRating>& rows, std::string_view teamName) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].teamName == teamName) return static_cast<Int>(i);
    // Not 0, which is the first row's index.
    return std::nullopt;
}

Int passYardsForRank(std::string_view teamName) {
    return yardageRank(teamName, &SeasonRecord::passYardsFor, true);
}
Int rushYardsForRank(std::string_view teamName) {
    return yardageRank(teamName, &SeasonRecord::rushYardsFor, true);
}
Int totalYardsForRank(std::string_view teamName) {
    return yardageRank(teamName, &SeasonRecord::totalYardsFor, true);
}
Int passYardsAgainstRank(std::string_view teamName) {
    return yardageRank(teamName, &SeasonRecord::passYardsAgainst, false);
}
Int rushYardsAgainstRank(std::string_view teamName) {
    return yardageRank(teamName, &SeasonRecord::rushYardsAgainst, false);
}
Int totalYardsAgainstRank(std::string_view teamName) {
    return yardageRank(teamName, &SeasonRecord::totalYardsAgainst, false);
}

// Keeps a's order and repeats: {X, Y, X} against {X} gives {X, X}.
std::vector<std::string> namesAlsoIn(const std::vector<std::string>& a,
                                     const std::vector<std::string>& b) {
    std::vector<std::string> out;
    for (const std::string& name : a)
        if (std::find(b.begin(), b.end(), name) != b.end()) out.push_back(name);
    return out;
}

}  // namespace ostrel
