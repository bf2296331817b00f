/*
 * Turns the clubs' ratings and their results of the current season into ordered lists, and blends
 * the place a club holds in a results list with its place in the matching ratings list. Sorting by
 * that blend, lowest first, gives the places that are stored. Because places are blended and not
 * raw values, ratings and points need no common scale. Each run also moves the stored place into
 * the previous one, so running twice in a week loses the place held before the first run.
 */
#include "season/power_rankings.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "league/season_length.h"
#include "records/game_state.h"
#include "records/team.h"
#include "season/standings.h"
#include "store/projected_reads.h"

namespace ostrel {
namespace {

// How much the results count against the ratings: 0 up to week 1, 1 from the play-offs on.
double resultsWeight() {
    // Both sides are cast so the quotient keeps its fraction: with a divisor of 16, week 5 gives 4
    // / 16 = 0.25.
    const double w =
        static_cast<double>(gameState().curWeek - 1) / static_cast<double>(seasonLengthDivisor());
    // Week 0 would give a negative weight, and weeks past the divisor one above 1.
    return std::clamp(w, 0.0, 1.0);
}

template <class R>
std::vector<std::string> idenOrder(const std::vector<R>& rows) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const R& r : rows) out.push_back(r.teamIden);
    return out;
}

// A club missing from a list counts as below its last entry.
double placeIn(const std::vector<std::string>& order, const std::string& iden) {
    // Places count from 0 here. A missing club gets the list's size, so with an empty list every
    // club gets 0 and that list has no say in the order.
    return static_cast<double>(std::find(order.begin(), order.end(), iden) - order.begin());
}

using Place = Int SeasonRecord::*;
// Pointers to the two members a ranking writes, so that one set() serves all three rankings.
struct PowerColumns {
    Place current;
    Place previous;
};
constexpr PowerColumns overallColumns{&SeasonRecord::ovrPower, &SeasonRecord::prevOvrPower};
constexpr PowerColumns offenseColumns{&SeasonRecord::offPower, &SeasonRecord::prevOffPower};
constexpr PowerColumns defenseColumns{&SeasonRecord::defPower, &SeasonRecord::prevDefPower};

// The current season's rows of the clubs, for the three orders.
class PlaceRows {
  public:
    explicit PlaceRows(WriteTx& tx) : tx_(tx), rows_(currentSeasonRows(tx, &SeasonRecord::teamIden)) {}

    void set(const std::string& iden, Int place, PowerColumns columns) {
        const auto found = rows_.find(iden);
        if (found == rows_.end()) return;
        // The previous place must be taken before the current one is overwritten. A stored 5 with
        // a new place 2 becomes previous 5, current 2; a current of -1 means not ranked yet, and
        // both become 2.
        tx_.update(*found->second, [&](SeasonRecord& r) {
            r.*columns.previous = r.*columns.current == -1 ? place : r.*columns.current;
            r.*columns.current = place;
        });
    }

  private:
    WriteTx& tx_;
    std::unordered_map<std::string, SeasonRecord*> rows_;
};

}  // namespace

void powerRankWriteBody(WriteTx& tx, const PowerOrder& overall, const PowerOrder& offense,
                        const PowerOrder& defense) {
    // Only the position in a list counts, not the score beside it, so clubs with equal scores
    // still get different places. The lists may differ in length.
    const std::size_t n = std::max({overall.size(), offense.size(), defense.size()});
    PlaceRows rows(tx);
    for (std::size_t i = 0; i < n; ++i) {
        const Int place = static_cast<Int>(i) + 1;
        if (i < overall.size()) rows.set(overall[i].first, place, overallColumns);
        if (i < offense.size()) rows.set(offense[i].first, place, offenseColumns);
        if (i < defense.size()) rows.set(defense[i].first, place, defenseColumns);
    }
}

namespace {

// The clubs' idens ordered by a column, equal values in stored order as the store's own sorts
// leave them.
template <class R, class T>
std::vector<std::string> clubsOrderedBy(std::vector<R> rows, T R::*column, bool ascending) {
    // Sorts its own copy of the rows, since the caller orders the same rows by three columns.
    std::stable_sort(rows.begin(), rows.end(), [&](const R& a, const R& b) {
        return ascending ? a.*column < b.*column : a.*column > b.*column;
    });
    return idenOrder(rows);
}

}  // namespace

void updatePowerRankings(WriteTx& tx) {
    // Each table read once, with the few columns the orders use.
    const std::vector<TeamRating> ratings =
        fetchProjected<TeamRating>({}, {"teamIden", "overall", "offense", "defense"});
    const std::vector<SeasonRecord> results =
        fetchProjected<SeasonRecord>(field(&SeasonRecord::season) == gameState().curSeason,
                                     {"teamIden", "seasonScore", "pointsFor", "pointsAgainst"});
    const auto ratingOverall = clubsOrderedBy(ratings, &TeamRating::overall, false);
    const auto ratingOffense = clubsOrderedBy(ratings, &TeamRating::offense, false);
    const auto ratingDefense = clubsOrderedBy(ratings, &TeamRating::defense, false);
    const auto resultOverall = clubsOrderedBy(results, &SeasonRecord::seasonScore, false);
    const auto resultOffense = clubsOrderedBy(results, &SeasonRecord::pointsFor, false);
    // Ascending, unlike the others: the fewest points conceded rank first.
    const auto resultDefense = clubsOrderedBy(results, &SeasonRecord::pointsAgainst, true);

    const double w = resultsWeight();
    PowerOrder overall, offense, defense;
    for (const TeamNew& club : fetchProjected<TeamNew>({}, {"iden"})) {
        const auto blend = [&](const auto& results, const auto& ratings) {
            // With w = 0.25, a club first on results (0) and fifth on ratings (4) scores 0.25 * 0
            // + 0.75 * 4 = 3.
            return w * placeIn(results, club.iden) + (1 - w) * placeIn(ratings, club.iden);
        };
        overall.emplace_back(club.iden, blend(resultOverall, ratingOverall));
        offense.emplace_back(club.iden, blend(resultOffense, ratingOffense));
        defense.emplace_back(club.iden, blend(resultDefense, ratingDefense));
    }
    for (PowerOrder* order : {&overall, &offense, &defense})
        std::stable_sort(order->begin(), order->end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    powerRankWriteBody(tx, overall, offense, defense);
}

void updatePowerRankings() {
    store().write([](WriteTx& tx) { updatePowerRankings(tx); });
}

}  // namespace ostrel
