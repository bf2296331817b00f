/*
 * Moves players off club rosters, into free agency or into retirement. Both kinds of release and
 * the expiry of contracts go through leaveRoster and differ in what they add to it: dead money,
 * morale, new asking terms. Retirement takes two steps joined by the retiring flag:
 * retireFreeAgents just sets it, and a later processRetirements turns flagged players into retired
 * ones and decides on the Hall of Fame. A retireYear of 0 marks a player who has not retired yet.
 */
#include "players/roster_exits.h"

#include <string>
#include <vector>

#include "league/team_cap.h"
#include "players/contract_offers.h"
#include "players/hall_of_fame.h"
#include "players/player_contracts.h"
#include "records/game_state.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

constexpr Int releasedMorale = 30;
constexpr Int releaseGreed = 50;

// Unsigned free agents kept per base position before the weakest are retired.
struct FreeAgentPool {
    std::string_view position;
    Int kept;
};
constexpr FreeAgentPool smallFreeAgentPools[] = {{"K", 16}, {"P", 16}};
constexpr Int freeAgentPoolSize = 32;

Int keptFreeAgents(std::string_view position) {
    for (const FreeAgentPool& pool : smallFreeAgentPools)
        if (pool.position == position) return pool.kept;
    return freeAgentPoolSize;
}

// What every move off a roster does: no contract, "Free Agent" (on this season's sheet too),
// his own position, no depth place, off the trade block and out of a holdout.
void leaveRoster(WriteTx& tx, PlayerNew& player) {
    releasePlayerToFreeAgency(tx, player);
    tx.update(player, [](PlayerNew& p) {
        p.posOrder = 0;
        p.position = p.basePosition;
        p.tagHoldout = false;
        p.tradeBlockReq = false;
    });
}

// One week 0 row under the club's name is enough. An empty club name answers false without a
// query, so rows with a blank team cannot match it.
bool playedForClub(const std::string& playerIden, const std::string& club) {
    return !club.empty() && store().count<GameStat>(field(&GameStat::playerIden) == playerIden &&
                                                    field(&GameStat::week) == 0 &&
                                                    field(&GameStat::team) == club) > 0;
}

}  // namespace

void releasePlayerWithDeadCap(WriteTx& tx, PlayerNew& player, Int week) {
    // Only a rostered player leaves dead money; there is no club to charge for anyone else.
    if (TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == player.team)) {
        // Worked out while the contract and the club name are still on his record; leaveRoster
        // below takes both away.
        const Int deadMoney = playerDeadCap(player, week);
        tx.update(*club, [&](TeamNew& t) { t.deadCap += deadMoney; });
    }
    leaveRoster(tx, player);
    // Priced with the fixed releaseGreed and his base position, not the place he was playing in.
    const ExpectedContract terms =
        freeAgentContractAsk(player.age, player.draftSeason, player.valRatingOVR, releaseGreed, 0,
                             player.basePosition, "Free Agent", false);
    tx.update(player, [&](PlayerNew& p) {
        p.morale = releasedMorale;
        p.chemistry = 0;
        p.teamNum = 0;
        p.tagFlag = false;
        setExpectedContract(p, terms);
    });
    closeOpenPlayerOffers(tx, player.iden);
}

void releasePlayerWithoutDeadCap(WriteTx& tx, PlayerNew& player) {
    leaveRoster(tx, player);
    tx.update(player, [](PlayerNew& p) { p.morale = releasedMorale; });
}

void moveExpiredContractsToFreeAgency(WriteTx& tx) {
    auto expired = store().fetch<PlayerNew>(field(&PlayerNew::length) == 0 &&
                                            field(&PlayerNew::retireYear) == 0 &&
                                            field(&PlayerNew::team) == gameState().userTeam.name);
    for (PlayerNew& player : expired) leaveRoster(tx, player);
}

void retireFreeAgents(WriteTx& tx) {
    for (std::string_view position : positionList) {
        // Players already marked still count in the pool, so a second run before
        // processRetirements does not reach further up the list.
        const auto pool = tx.query<PlayerNew>(
            field(&PlayerNew::retireYear) == 0 && field(&PlayerNew::team) == "Free Agent" &&
                field(&PlayerNew::basePosition) == std::string(position),
            {by(&PlayerNew::valRatingOVR)});
        const auto kept = static_cast<std::size_t>(keptFreeAgents(position));
        // The pool runs from the lowest rating up, so the weakest come first: with 40 quarterbacks
        // and 32 kept, indexes 0 to 7 are marked. Adding kept to i, instead of subtracting it from
        // the unsigned size, keeps a pool smaller than kept from wrapping round.
        for (std::size_t i = 0; i + kept < pool.size(); ++i)
            tx.update(*pool[i], [](PlayerNew& p) { p.retiring = true; });
    }
}

void processRetirements(WriteTx& tx, std::string_view scope) {
    const GameState& state = gameState();
    const auto marked = field(&PlayerNew::retiring) == true && field(&PlayerNew::retireYear) == 0;
    // The "NonUser" branch does not look at deferRetire, and the other branch does not look at the
    // club. A man passed over because he deferred this season keeps his retiring mark, so he comes
    // up again once curSeason has moved on.
    auto retiring =
        scope == "NonUser"
            ? store().fetch<PlayerNew>(marked && field(&PlayerNew::team) != state.userTeam.name)
            : store().fetch<PlayerNew>(marked && field(&PlayerNew::deferRetire) != state.curSeason);
    for (PlayerNew& player : retiring) {
        tx.update(player, [&](PlayerNew& p) {
            p.team = "Retired";
            p.retireYear = state.curSeason;
            p.retiring = false;
        });
        if (Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                           field(&Skill::season) == state.curSeason))
            tx.update(*sheet, [](Skill& s) { s.playerTeam = "Retired"; });
        closeOpenPlayerOffers(tx, player.iden);

        const double points = calcHofPoints(player);
        if (!reachesHallOfFame(player.basePosition, points)) continue;
        // Asks whether he ever has a row for the user's club, not where he finished; his team
        // already reads "Retired" here.
        const bool userPlayer = playedForClub(player.iden, state.userTeam.name);
        tx.update(player, [&](PlayerNew& p) {
            p.hofInductYear = state.curSeason;
            p.hofPoints = points;
            p.hofUser = userPlayer;
        });
    }
}

}  // namespace ostrel
