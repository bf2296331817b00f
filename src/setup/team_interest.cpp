/*
 * Ranks the clubs by overall rating and turns the GM's reputation into the first position in that
 * ranking open to him. The single-club check and the random pick both read this threshold, so a
 * change to the table reaches both.
 */
#include "setup/team_interest.h"

#include "core/random.h"
#include "records/gm.h"
#include "store/store.h"

namespace ostrel {
namespace {

// The first open position for a reputation; every position from it to the last is open.
struct InterestRow {
    Int reputation;
    Int firstOpen;
};
constexpr InterestRow interestRows[] = {{0, 25}, {40, 17}};
constexpr Int leagueSize = 32;

Int firstOpenPosition(Int reputation) {
    // The match is exact: a reputation of 41 finds no row and opens every position.
    for (const InterestRow& row : interestRows)
        if (row.reputation == reputation) return row.firstOpen;
    return 0;
}

}  // namespace

std::vector<TeamRating> teamRatingOrder() {
    return store().fetch<TeamRating>({}, {by(&TeamRating::overall, false)});
}

RatingRank ratingRankIndex(const std::vector<TeamRating>& order, const TeamNew& team) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].teamName == team.name) return {static_cast<Int>(i), false};
    return {};
}

bool teamOpenToGM(Int reputation, Int position) {
    return position >= firstOpenPosition(reputation);
}

bool teamInterestedInGM(const TeamNew& team, const std::vector<TeamRating>& order) {
    const Int reputation = gmReputation();
    // Returning before the lookup lets in a club that has no rating record.
    if (firstOpenPosition(reputation) == 0) return true;
    const RatingRank rank = ratingRankIndex(order, team);
    return !rank.missing && teamOpenToGM(reputation, rank.position);
}

Int gmReputation() {
    auto gm = store().first<GenMan>();
    return gm ? gm->reputation : 0;
}

Int randomOpenRatingPosition(Int reputation) {
    const Int first = firstOpenPosition(reputation);
    // For reputation 40 this draws from 17 + 0 to 17 + 14, the last position being 31.
    return first + randomBelow(leagueSize - first);
}

}  // namespace ostrel
