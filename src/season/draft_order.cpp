#include "season/draft_order.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/season_length.h"
#include "league/team_queries.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/team.h"
#include "store/projected_reads.h"
#include "store/store.h"

namespace ostrel {

namespace {

const std::vector<SortKey> byScore{by(&SeasonRecord::seasonScore, false)};

Query<SeasonRecord> currentRows() {
    return field(&SeasonRecord::season) == gameState().curSeason;
}

// How much the standings count against the ratings: 0 until week 1, 1 from the playoffs on.
double standingsWeight() {
    const Int length = seasonLengthDivisor();
    const double x = static_cast<double>(gameState().curWeek - 1) / static_cast<double>(length);
    return std::clamp(x, 0.0, 1.0);
}

}  // namespace

void updateProjectedDraftOrder(Int draftSeason) {
    store().write([&](WriteTx& tx) { projectedDraftOrderWriteBody(tx, draftSeason); });
}

void projectedDraftOrderWriteBody(WriteTx& tx, Int draftSeason) {
    // Only the columns the places use, sorted here: the store's sorts end on the row order,
    // which a stable sort of rows read in that order keeps too.
    std::vector<TeamRating> ratings = fetchProjected<TeamRating>({}, {"teamName", "overall"});
    std::ranges::stable_sort(ratings, std::greater{}, &TeamRating::overall);
    std::vector<SeasonRecord> standings =
        fetchProjected<SeasonRecord>(currentRows(), {"iden", "seasonScore"});
    std::ranges::stable_sort(standings, std::greater{}, &SeasonRecord::seasonScore);
    const double x = standingsWeight();
    // The order below reads the scores this sets, inside the same transaction.
    std::vector<SeasonRecord*> rows = tx.query<SeasonRecord>(currentRows());
    for (SeasonRecord* row : rows) {
        // A club without a rating row counts as the weakest.
        const auto ratingPlace =
            teamRatingIndex(ratings, row->teamName).value_or(static_cast<Int>(ratings.size())) + 1;
        const auto seasonPlace =
            std::find_if(standings.begin(), standings.end(),
                         [&](const SeasonRecord& r) { return r.iden == row->iden; }) -
            standings.begin() + 1;
        tx.update(*row, [&](SeasonRecord& r) {
            r.pickScore =
                x * static_cast<double>(seasonPlace) + (1 - x) * static_cast<double>(ratingPlace);
        });
    }
    std::ranges::stable_sort(rows, std::less{}, &SeasonRecord::pickScore);
    // The draft's picks by first owner and round, the first stored of each, read at once.
    std::map<std::pair<std::string, Int>, DraftPickNew*> picks;
    for (DraftPickNew* pick : tx.query<DraftPickNew>(field(&DraftPickNew::season) == draftSeason))
        picks.try_emplace({pick->origTmIden, pick->round}, pick);
    std::set<std::string> clubs;
    for (const TeamNew& club : fetchProjected<TeamNew>({}, {"iden"})) clubs.insert(club.iden);
    Int k = 0;
    for (SeasonRecord* row : rows) {
        const Int number = picksPerRound - k++;
        if (!clubs.contains(row->teamIden)) continue;
        for (Int round = 1; round <= draftRounds; ++round) {
            const auto pick = picks.find({row->teamIden, round});
            if (pick != picks.end())
                tx.update(*pick->second, [&](DraftPickNew& p) { p.pickNum = number; });
        }
    }
}

void setFinalRanksAndDraftOrder() {
    const Int season = gameState().curSeason;
    const Int length = seasonLengthDivisor();
    auto gamesOfWeek = [&](Int week, Int limit) {
        return store().fetch<GameNew>(
            field(&GameNew::season) == season && field(&GameNew::week) == week, {}, limit);
    };
    std::vector<std::string> order;
    auto append = [&](std::vector<std::string> clubs) {
        auto rows = store().fetch<SeasonRecord>(
            currentRows() && field(&SeasonRecord::teamName).in(clubs), byScore);
        for (const SeasonRecord& r : rows)
            if (std::find(order.begin(), order.end(), r.teamName) == order.end())
                order.push_back(r.teamName);
    };
    // A drawn playoff game has no loser to place; its clubs fall to the standings below.
    for (const GameNew& final : gamesOfWeek(length + 4, 1)) {
        append({final.winnerName()});
        append({final.loserName()});
    }
    const std::pair<Int, Int> rounds[] = {{3, 2}, {2, 4}, {1, 6}};
    for (auto [round, games] : rounds) {
        std::vector<std::string> losers;
        for (const GameNew& g : gamesOfWeek(length + round, games)) losers.push_back(g.loserName());
        append(losers);
    }
    for (const SeasonRecord& r : store().fetch<SeasonRecord>(
             currentRows() && !field(&SeasonRecord::teamName).in(order), byScore))
        order.push_back(r.teamName);

    store().write([&](WriteTx& tx) {
        Int place = 1;
        for (const std::string& club : order) {
            SeasonRecord* row =
                tx.first<SeasonRecord>(currentRows() && field(&SeasonRecord::teamName) == club);
            if (!row) continue;
            const Int rank = place++;
            tx.update(*row, [&](SeasonRecord& r) { r.rank = rank; });
            for (DraftPickNew* pick :
                 tx.query<DraftPickNew>(field(&DraftPickNew::season) == season + 1 &&
                                        field(&DraftPickNew::origTmIden) == row->teamIden))
                tx.update(*pick, [&](DraftPickNew& p) { p.pickNum = picksPerRound + 1 - rank; });
        }
    });
}

}  // namespace ostrel
