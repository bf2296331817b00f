#include "cpu/draft_choice.h"

#include <algorithm>
#include <string>

#include "cpu/positional_needs.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

// What shuts a position out of the choice.
constexpr Int shutOut = -10000;
// Draft index thresholds: the first round ends after 31, the second after 63; from 64 a
// filled position is weighed with an uncapped gap, from 128 (round five) at half.
constexpr Int lastFirstRoundPick = 31;
constexpr Int lastSecondRoundPick = 63;
constexpr Int firstHalvedPick = 128;
// An open position's gap to its best prospect counts at most this much.
constexpr Int openGapCap = 5;
// A first-round quarterback matters half as much to a club with a young, good one.
constexpr Int youngQuarterbackAge = 31;
constexpr Int goodQuarterbackValue = 82;
// Only the five most urgent positions are drafted from.
constexpr std::size_t positionsConsidered = 5;

enum class RosterCase { open, full, surplus };

// How full the club is at a position (held players against its roster count R) at pick t:
// one over is still open in round one, exactly full is open in the first two rounds.
RosterCase rosterCase(Int held, Int roster, Int t) {
    if (held < roster) return RosterCase::open;
    if (held == roster) return t <= lastSecondRoundPick ? RosterCase::open : RosterCase::full;
    if (held == roster + 1 && t <= lastFirstRoundPick) return RosterCase::open;
    return RosterCase::surplus;
}

// The last pool read, kept while nothing changes the store or while only the computer's picks
// do (keepPoolAfterPick): the draft reads it for each of its 224 picks.
struct KeptPool {
    std::vector<PoolProspect> pool;
    std::string file;
    Int season = 0;
    std::uint64_t generation = 0;
    bool valid = false;
};
thread_local KeptPool keptPool;

}  // namespace

std::vector<PoolProspect> draftPool() {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<PlayerNew>({"iden", "position", "leagueDraftScore"});
    const Int season = gameState().curSeason;
    if (keptPool.valid && keptPool.generation == storeGeneration() && keptPool.season == season &&
        keptPool.file == selectedStoreFile())
        return keptPool.pool;
    std::vector<PoolProspect> pool;
    // Prospects keep "Rookie" until drafted or released: the index on the club finds them.
    selectProjected(field(&PlayerNew::team) == "Rookie" &&
                        field(&PlayerNew::draftSeason) == gameState().curSeason &&
                        field(&PlayerNew::draftNum) == -1,
                    fields, RowOrder::insertion, [&](Statement& row) {
                        pool.push_back({std::string(row.columnText(0)),
                                        std::string(row.columnText(1)), row.columnInt(2)});
                    });
    std::stable_sort(pool.begin(), pool.end(), [](const PoolProspect& a, const PoolProspect& b) {
        return a.leagueDraftScore > b.leagueDraftScore;
    });
    keptPool = {pool, selectedStoreFile(), season, storeGeneration(), true};
    return pool;
}

void keepPoolAfterPick(const std::string& drafted, std::uint64_t chosenAt, std::uint64_t pickedAt) {
    // Only when the choice read the kept pool and nothing but the pick's own commit changed
    // the store since the pick was written; otherwise the next pool is read again.
    if (!keptPool.valid || keptPool.generation != chosenAt || storeGeneration() != pickedAt + 1) {
        keptPool.valid = false;
        return;
    }
    std::erase_if(keptPool.pool, [&](const PoolProspect& p) { return p.iden == drafted; });
    keptPool.generation = storeGeneration();
}

std::optional<PlayerNew> aiChooseDraftee(const TeamNew& team) {
    const Int t = gameState().curDraftPickIndex;
    const std::string off = team.hcOffStyle(), def = team.hcDefStyle();
    const std::vector<PoolProspect> pool = draftPool();
    const std::vector<SquadPlayer> squad = clubSquad(team.name);
    calcDraftStarterValues(squad, off, def);

    auto bestAt = [&](std::string_view position) -> const PoolProspect* {
        for (const PoolProspect& p : pool)
            if (p.position == position) return &p;
        return nullptr;
    };

    std::vector<PositionScore> priorities;
    for (std::string_view position : positionList) {
        const std::string key(position);
        const PoolProspect* best = bestAt(position);
        const Int bestScore =
            best ? static_cast<Int>(scaledDraftScore(best->leagueDraftScore, position)) : 0;
        draftPosBestScore()[key] = bestScore;

        Int held = 0;
        bool youngGoodQuarterback = false;
        for (const SquadPlayer& p : squad) {
            if (p.position != position) continue;
            ++held;
            youngGoodQuarterback |=
                p.age < youngQuarterbackAge && p.valRatingOVR > goodQuarterbackValue;
        }
        const Int roster = rosterCountsByStyle(positionCountStyle(position, off, def), position);
        const Int w = positionValueWeight[position];
        const Int gap = bestScore - draftPosCount()[key];

        Int priority = shutOut;
        switch (rosterCase(held, roster, t)) {
            case RosterCase::open:
                if (!best) break;
                priority = (std::min(gap, openGapCap) * w) / 2 + best->leagueDraftScore;
                if (position == "K" || position == "P") priority /= 3;
                if (position == "QB" && t <= lastFirstRoundPick && youngGoodQuarterback)
                    priority /= 2;
                break;
            case RosterCase::full:
                if (!best) break;
                priority = (gap * w) / 2 + best->leagueDraftScore;
                if (t >= firstHalvedPick) priority /= 2;
                break;
            case RosterCase::surplus:
                break;
        }
        draftPosNeed()[key] = priority;
        priorities.emplace_back(key, priority);
    }
    sortScoresDescending(priorities);

    const PoolProspect* chosen = nullptr;
    for (std::size_t i = 0; i < positionsConsidered && !chosen; ++i)
        chosen = bestAt(priorities[i].first);
    if (!chosen && !pool.empty()) chosen = &pool.front();
    if (!chosen) return std::nullopt;
    return store().find<PlayerNew>(chosen->iden);
}

}  // namespace ostrel
