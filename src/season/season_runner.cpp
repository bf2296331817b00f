#include "season/season_runner.h"

#include <algorithm>

#include "core/stopwatch.h"
#include "cpu/draft_picks.h"
#include "cpu/free_agent_offers.h"
#include "cpu/roster_legality.h"
#include "players/contract_renewal.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/team.h"
#include "season/calendar_moves.h"
#include "season/draft_order.h"
#include "season/season_awards.h"
#include "season/season_driver.h"
#include "season/week_games.h"
#include "staff/staff_hiring.h"
#include "staff/staff_season_end.h"

namespace ostrel {
namespace {

void delegateStaffToBoard(WriteTx& tx) {
    reviewAiStaffContracts(tx, gameState().userTeam);
    aiHireStaff(tx, gameState().userTeam);
}

void delegatePlayerReSigning(WriteTx& tx) {
    resignExpiringContracts(tx, gameState().userTeam);
}

void delegateFreeAgency(WriteTx& tx) {
    aiMakeFreeAgentOffersOnAdvance(tx);
    gameState().curPreSeasonWeek += 1;
}

// The draft made whole by the computer's choice, the user's picks included, then its end.
bool finishDraft() {
    while (gameState().curDraftPickIndex < picksPerDraft) makeComputerDraftPick();
    return endDraft();
}

bool offSeasonMove() {
    switch (gameState().curPreSeasonWeek) {
        case 1:
            advanceOffSeasonStage(delegateStaffToBoard);
            return true;
        case 2:
            advanceOffSeasonStage(delegatePlayerReSigning);
            return true;
        case 3:
        case 4:
        case 5:
            writeStageAdvance(delegateFreeAgency);
            return true;
        case 6:
            return finishDraft();
        default:
            advanceOffSeasonStage();
            return true;
    }
}

// The season summary: final ranks and the next draft's order, the awards, the GM staying
// with his club, then the new season.
void endSeason() {
    setFinalRanksAndDraftOrder();
    assignSeasonAwards(gameState().curSeason);
    gameState().gmNewTeamName = gameState().userTeam.name;
    startNewSeason();
}

}  // namespace

void appointHeadlessGm(WriteTx& tx) {
    if (tx.first<GenMan>()) return;
    GenMan gm = createGenMan("Headless", "Manager", "", {"Head1a"});
    gm.team = tx.first<TeamNew>()->name;
    GenManSeason record;
    record.team = gm.team;
    record.season = gameState().curSeason;
    gm.seasonRecord.append(tx.add(std::move(record)));
    tx.add(std::move(gm));
}

void playWeekGames() {
    store().write([&](WriteTx& tx) { aiValidateRoster(tx, gameState().userTeam); });
    playOpenGames();
}

std::size_t playOpenGames(std::size_t limit) {
    const GameState& state = gameState();
    const std::vector<GameNew> games = store().fetch<GameNew>(
        field(&GameNew::season) == state.curSeason && field(&GameNew::week) == state.curWeek &&
        field(&GameNew::complete) == false && field(&GameNew::teamAway) != byeTeamName);
    const std::size_t played = std::min(limit, games.size());
    std::vector<GameSetup> setups;
    setups.reserve(played);
    for (std::size_t i = 0; i < played; ++i) setups.push_back(GameSetup::of(games[i]));
    playGamesSideBySide(setups);
    return played;
}

bool makeUserMove() {
    GameState& state = gameState();
    const Int week = state.curWeek;
    if (week == 0) return offSeasonMove();
    // Past the final: the roll-over due and not done (an interrupted pass) is the pass's.
    if (week > state.curSeasonLength + 4) return false;
    playWeekGames();
    if (week < state.curSeasonLength + 4) return finishWeekAdvance();
    endSeason();
    return true;
}

bool advanceLeague(const MovePlayed& played) {
    GameState& state = gameState();
    const Int season = state.curSeason;
    const Int week = state.curWeek;
    MoveSeconds seconds;
    const Stopwatch move;
    const bool moved = makeUserMove();
    seconds.move = move.seconds();
    // The between-phase screen reloads the game state from the save each time it comes back,
    // before its pass: values the save moves alone (a new draft's first pick) follow then.
    reloadGameState();
    const Stopwatch pass;
    runSeasonDriver(&seconds.pass);
    seconds.passTotal = pass.seconds();
    if (played)
        played(season, week,
               week >= 1 && week <= state.curSeasonLength && state.curSeason == season, seconds);
    return moved || state.curSeason != season || state.curWeek != week;
}

bool runSeasons(Int seasons, const MovePlayed& played) {
    const Int last = gameState().curSeason + seasons;
    while (gameState().curSeason < last)
        if (!advanceLeague(played)) return false;
    return true;
}

}  // namespace ostrel
