/*
 * Closes the GM's finished season and opens the next one inside the caller's write. An accepted
 * offer is applied first, because the move rewrites both the new season's row and the in-memory
 * user club that later steps read. The finished season's figures follow, then the new row is
 * stored and attached to the GM, and the calendar and stage number go into the save last.
 */
#include "season/gm_season_update.h"

#include "players/scouting.h"
#include "records/game_state.h"
#include "records/players.h"
#include "season/new_season_rollover.h"

namespace ostrel {
namespace {

constexpr double topDepthOrder = 99;

// Staying names his own club too: it counts no new club, but the depth order is set afresh by
// rating all the same.
void moveToClub(WriteTx& tx, GenMan& gm, GenManSeason& newSeason, const std::string& club) {
    tx.update(gm, [&](GenMan& g) {
        if (g.team != club) ++g.teamsManaged;
        g.team = club;
    });
    newSeason.team = club;
    if (const TeamNew* team = tx.first<TeamNew>(field(&TeamNew::name) == club))
        gameState().userTeam = *team;
    // Positive orders are reset across the whole league, not just at the new club, so players of
    // the club left behind keep none. The new club's players then get 99, 98, 97 and so on, from
    // the highest curRatingOVR down.
    for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::posOrder) > 0.0))
        tx.update(*p, [](PlayerNew& q) { q.posOrder = 0; });
    double order = topDepthOrder;
    for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == gameState().userTeam.name,
                                            {by(&PlayerNew::curRatingOVR, false)})) {
        tx.update(*p, [&](PlayerNew& q) { q.posOrder = order; });
        --order;
    }
    rescoutDraftProspects(tx);
}

}  // namespace

Int clubCapCommitments(WriteTx& tx, const TeamNew& club) {
    Int total = club.deadCap;
    // A player lacking either list adds nothing, even if the other has an entry; the check also
    // keeps [0] off an empty list.
    for (const PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == club.name))
        if (!p->salary.empty() && !p->guarantee.empty()) total += p->salary[0] + p->guarantee[0];
    return total;
}

void updateGMForNewSeason(WriteTx& tx, GenMan& gm, GenManSeason newSeason,
                          const SeasonRecord& finishedClubSeason, GenManSeason* finishedSeason,
                          GameDetails& details, Int& stage) {
    GameState& state = gameState();
    // The accepted offer lives in the save too, so a restart before this write keeps it.
    const std::string newClub =
        !state.gmNewTeamName.empty() ? state.gmNewTeamName : details.gmNewTeamName;
    if (!newClub.empty()) moveToClub(tx, gm, newSeason, newClub);

    tx.update(gm, [&](GenMan& g) {
        g.reputation += gmSeasonScore(finishedClubSeason);
        g.sznTag = false;
    });
    const TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == state.userTeam.name);
    const Int capUsed = club ? clubCapCommitments(tx, *club) : 0;
    if (finishedSeason)
        tx.update(*finishedSeason, [&](GenManSeason& s) {
            s.rank = finishedClubSeason.rank;
            s.capUsed = capUsed;
        });
    // newSeason is moved from here, so whatever changes it must come earlier; the GM is given the
    // stored row.
    const GenManSeason& added = tx.add(std::move(newSeason));
    tx.update(gm, [&](GenMan& g) { g.seasonRecord.append(added); });

    tx.update(details, [&](GameDetails& d) {
        d.season = state.curSeason;
        d.week = state.curWeek;
        d.preSeasonWeek = state.curPreSeasonWeek;
        d.firedStaffHC = d.firedStaffOC = d.firedStaffDC = false;
        d.firedStaffScout = d.firedStaffPhysio = false;
        d.gmNewTeamName.clear();
    });
    // Both copies of the offer are emptied: with either left, the next call would run the move
    // again.
    state.gmNewTeamName.clear();
    for (auto& [role, fired] : state.firedStaffFlags) fired = false;
    recordRolloverStage(tx, stage, details, rolloverStageGm);
}

}  // namespace ostrel
