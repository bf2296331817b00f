#include "players/contract_renewal.h"

#include "core/random.h"
#include "league/era_salaries.h"
#include "league/team_cap.h"
#include "league/team_queries.h"
#include "players/player_contracts.h"
#include "records/game_state.h"

namespace ostrel {
namespace {

// The rank a club without last season's standings is judged by.
constexpr Int unknownClubRank = 16;
// Up to this value a non-quarterback is renewed by chance alone; from this value a quarterback
// is decided before everybody else.
constexpr Int ordinaryMaxValue = 75;
constexpr Int topQuarterbackValue = 83;

// Renewed at his expected terms; a player who asks for no years cannot stay on the club
// without a contract, so he is released.
void renewOrRelease(WriteTx& tx, PlayerNew& player) {
    if (player.eLength >= 1)
        applyExpectedContract(tx, player);
    else
        releasePlayerToFreeAgency(tx, player);
}

}  // namespace

void resignExpiringContracts(WriteTx& tx, const TeamNew& team) {
    const GameState& state = gameState();
    const auto expiring = tx.query<PlayerNew>(
        field(&PlayerNew::team) == team.name && field(&PlayerNew::length) == 0 &&
            field(&PlayerNew::retiring) == false && field(&PlayerNew::retireYear) == 0,
        {by(&PlayerNew::curRatingOVR, false)});
    std::vector<PlayerNew*> byChance, topQuarterbacks, byNeed;
    for (PlayerNew* player : expiring) {
        const bool quarterback = player->position == "QB";
        if (!quarterback && player->valRatingOVR <= ordinaryMaxValue)
            byChance.push_back(player);
        else if (quarterback && player->valRatingOVR >= topQuarterbackValue)
            topQuarterbacks.push_back(player);
        else
            byNeed.push_back(player);
    }

    Int rank = unknownClubRank;
    if (auto last =
            tx.store().first<SeasonRecord>(field(&SeasonRecord::season) == state.curSeason - 1 &&
                                           field(&SeasonRecord::teamIden) == team.iden))
        rank = last->rank;

    for (PlayerNew* player : byChance) {
        if (randomBelow(3) != 0)
            renewOrRelease(tx, *player);
        else
            releasePlayerToFreeAgency(tx, *player);
    }
    // Each decision sees the money the renewals before it have taken.
    for (const auto* group : {&topQuarterbacks, &byNeed})
        for (PlayerNew* player : *group) {
            const Int money = projectedCapSpace(team) + positionAllowance(player->basePosition);
            if (playerWillResign(*player, money, rank))
                renewOrRelease(tx, *player);
            else
                releasePlayerToFreeAgency(tx, *player);
        }

    const auto roster = tx.query<PlayerNew>(
        field(&PlayerNew::retiring) == false && field(&PlayerNew::team) == team.name,
        {by(&PlayerNew::curRatingOVR)});
    const auto limit = static_cast<std::size_t>(renewedRosterLimit);
    for (std::size_t i = 0; i + limit < roster.size(); ++i)
        releasePlayerToFreeAgency(tx, *roster[i]);
}

}  // namespace ostrel
