/*
 * Answers questions about clubs from the store: yardage ranks, projected cap space and head
 * coaches' schemes, with two small list searches beside them. Ranks and cap space depend on the
 * current game state as well as on stored rows. The scheme lookups read only the columns they need
 * and come in two forms, for one club and for many at once, which treat a club without a head
 * coach differently.
 */
#include "league/team_queries.h"

#include <algorithm>

#include "league/era_salaries.h"
#include "league/team_cap.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "store/projected_reads.h"
#include "store/store.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

// The rank is the club's place in the season's sorted rows, counted from 1, so clubs with equal
// yards still get different ranks. Yards gained sort most first and yards allowed fewest first,
// which makes 1 the best either way. A club without a row this season gets 0.
Int yardageRank(std::string_view teamName, Int SeasonRecord::*yards, bool mostFirst) {
    auto rows = store().fetch<SeasonRecord>(field(&SeasonRecord::season) == gameState().curSeason,
                                            {by(yards, !mostFirst)});
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].teamName == teamName) return static_cast<Int>(i) + 1;
    return 0;
}

}  // namespace

Int projectedCapSpace(const TeamNew& team) {
    const std::string off = team.hcOffStyle(), def = team.hcDefStyle();
    // Only what the sums need: the contract review asks this of every club again and again.
    const auto contracted = fetchProjected<PlayerNew>(
        field(&PlayerNew::team) == team.name && field(&PlayerNew::length) > 0,
        {"position", "salary", "guarantee"});
    // contractCapCost takes entry 0 of each list, so later contract years do not weigh on the
    // projection.
    Int contracts = 0;
    for (const PlayerNew& player : contracted)
        contracts += contractCapCost(player.salary, player.guarantee);

    // Every position keeps at least the floor, also when it is already full.
    Int fill = 0;
    for (std::string_view position : positionList) {
        const auto have = std::count_if(contracted.begin(), contracted.end(),
                                        [&](const PlayerNew& p) { return p.position == position; });
        // Below zero when the club has more players than its schemes ask for: 3 wanted and 5 held
        // give -2. The std::max below then stops the surplus from lowering the total.
        const Int need =
            rosterCountsByStyle(positionCountStyle(position, off, def), position) - have;
        fill += std::max(need * positionSlotCost(position), minimumPositionReserve);
    }
    // The result can be negative, when contracts, the rookie reserve and the slots still to fill
    // exceed the cap with its carried-over space.
    return gameState().salaryCapAmount + team.capCarry - rookieCapReserve(team) - contracts - fill;
}

// Gives the place in the rows as passed, counted from 0, unlike the yardage ranks; a missing club
// gives no value, since 0 is a valid place.
std::optional<Int> teamRatingIndex(const std::vector<TeamRating>& rows, std::string_view teamName) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].teamName == teamName) return static_cast<Int>(i);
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

// Keeps the order and the repeats of `a`: x, y, x against a `b` holding x gives x, x.
std::vector<std::string> namesAlsoIn(const std::vector<std::string>& a,
                                     const std::vector<std::string>& b) {
    std::vector<std::string> out;
    for (const std::string& name : a)
        if (std::find(b.begin(), b.end(), name) != b.end()) out.push_back(name);
    return out;
}

// The column numbers below follow the order of the field names here, so swapping the names would
// swap the two schemes.
CoachSchemes headCoachSchemes(const std::string& club) {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<StaffNew>({"offStyle", "defStyle"});
    std::optional<CoachSchemes> schemes;
    selectProjected(field(&StaffNew::team) == club && field(&StaffNew::role) == "Head Coach",
                    fields, RowOrder::insertion, [&](Statement& stmt) {
                        // The callback runs for each matching row, so this check keeps the first
                        // head coach in insertion order and ignores later ones.
                        if (!schemes)
                            schemes = CoachSchemes{std::string(stmt.columnText(0)),
                                                   std::string(stmt.columnText(1))};
                    });
    // A club without a head coach gets the default schemes, so the caller always has a pair to
    // work with.
    return schemes ? *schemes
                   : CoachSchemes{std::string(defaultOffScheme), std::string(defaultDefScheme)};
}

// One query serves all the clubs, instead of one query each.
std::unordered_map<std::string, CoachSchemes> headCoachSchemes(const std::vector<std::string>& clubs) {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<StaffNew>({"team", "offStyle", "defStyle"});
    std::unordered_map<std::string, CoachSchemes> schemes;
    // Each club's first head coach: the rows come in insertion order.
    selectProjected(field(&StaffNew::role) == "Head Coach" && field(&StaffNew::team).in(clubs),
                    fields, RowOrder::insertion, [&](Statement& stmt) {
                        // try_emplace leaves an existing entry alone, so later head coaches of the
                        // same club change nothing.
                        schemes.try_emplace(std::string(stmt.columnText(0)),
                                            CoachSchemes{std::string(stmt.columnText(1)),
                                                         std::string(stmt.columnText(2))});
                    });
    // No defaults are filled in here: a club without a head coach has no entry, and callers must
    // look it up with that in mind.
    return schemes;
}

}  // namespace ostrel
