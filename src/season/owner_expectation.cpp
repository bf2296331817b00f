/*
 * Sets the goals that owners give their clubs, and the staff money tied to them. The expected
 * finish starts from the better of the club's record and rating places, loses a random allowance,
 * and is rounded to a rung of the goal ladder. Because of that draw, the result is remembered per
 * club and later calls return it unchanged. The ladder functions move a goal one step, and
 * setOwnerGoal stores a chosen goal together with its budget.
 */
#include "season/owner_expectation.h"

#include <algorithm>
#include <limits>

#include "core/random.h"
#include "league/team_queries.h"
#include "records/game_state.h"
#include "store/store.h"

namespace ostrel {
namespace {

constexpr Int noLimit = std::numeric_limits<Int>::max();

// The better a club's standing, the less room for a lower expectation.
struct Allowance {
    Int maxBase;
    Int spread;
};
constexpr Allowance allowances[] = {{4, 3}, {14, 5}, {23, 9}, {noLimit, 13}};

struct Expectation {
    Int maxScore;
    Int rank;
};
constexpr Expectation expectations[] = {{1, 1},   {2, 2},   {4, 4},       {8, 8},
                                        {14, 14}, {23, 23}, {noLimit, 32}};

Int ratingRank(const TeamRating& rating) {
    auto rows = store().fetch<TeamRating>({}, {by(&TeamRating::overall, false)});
    std::optional<Int> index = teamRatingIndex(rows, rating.teamName);
    // A club missing from the ratings ranks one place behind the last of them.
    return index ? *index + 1 : static_cast<Int>(rows.size()) + 1;
}

}  // namespace

Int computeOwnerExpectRank(const TeamRating& rating) {
    auto& cache = gameState().teamRankCache;
    // An empty remembered list counts as no answer, so the goal is drawn again.
    if (auto known = cache.find(rating.teamName); known != cache.end() && !known->second.empty())
        return known->second.front();

    const GameState& state = gameState();
    const Int byRating = ratingRank(rating);
    // Until week 2 the record consulted is last season's.
    const Int season = state.curWeek < 2 ? state.curSeason - 1 : state.curSeason;
    auto row = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == rating.teamName &&
                                           field(&SeasonRecord::season) == season);
    // A final rank of 0 is not yet known: the rating alone counts then.
    const Int byRecord = row && row->rank > 0 ? row->rank : byRating;
    const Int base = std::min(byRecord, byRating);

    Int spread = 1;
    for (const Allowance& step : allowances)
        if (base <= step.maxBase) {
            spread = step.spread;
            break;
        }
    // The score can fall to 0 or below, which the first rung takes as 1. With base 10 the spread
    // is 5; a draw of 3 gives 7, so the goal is 8.
    const Int score = base - randomBelow(spread);
    Int expected = 32;
    for (const Expectation& step : expectations)
        if (score <= step.maxScore) {
            expected = step.rank;
            break;
        }
    cache[rating.teamName] = {expected};
    return expected;
}

Int ownerStaffBudget(Int expectedRank) {
    const auto share = static_cast<Int>(static_cast<double>(33 - expectedRank) / 32 * 10'000'000);
    // Dividing and multiplying by 100,000 drops the remainder: goal 8 gives 7,812,500 +
    // 10,000,000, stored as 17,800,000.
    return (share + 10'000'000) / 100'000 * 100'000;
}

Int lessAmbitiousGoal(Int rank, Int minimum) {
    const Int next = rank == 1    ? 2
                     : rank == 2  ? 4
                     : rank < 5   ? 8
                     : rank <= 8  ? 14
                     : rank <= 14 ? 23
                                  : 32;
    // The cap can land between rungs: from 8 with a minimum of 10, the next rung 14 becomes 10.
    return minimum > 0 ? std::min(minimum, next) : next;
}

Int moreAmbitiousGoal(Int rank) {
    return rank <= 2 ? 1 : rank <= 4 ? 2 : rank <= 8 ? 4 : rank <= 14 ? 8 : rank <= 23 ? 14 : 23;
}

bool setOwnerGoal(const std::string& teamName, Int season, Int rank) {
    bool written = false;
    store().write([&](WriteTx& tx) {
        // An early return leaves `written` false and the record as it was.
        if (gameState().curWeek > 1 || rank < 1) return;
        SeasonRecord* record = tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == teamName &&
                                                      field(&SeasonRecord::season) == season);
        if (!record) return;
        // A record without a minimum (0) holds the GM to none.
        if (record->ownerExpectRankMin > 0 && rank > record->ownerExpectRankMin) return;
        // Goal and budget change in the same update, so the stored budget matches the goal just
        // set.
        tx.update(*record, [&](SeasonRecord& r) {
            r.ownerExpectRank = rank;
            r.ownerStfBudget = ownerStaffBudget(rank);
        });
        written = true;
    });
    return written;
}

}  // namespace ostrel
