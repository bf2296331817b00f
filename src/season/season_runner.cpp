#include "season/season_runner.h"

#include <chrono>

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
#include "season/post_game.h"
#include "season/season_driver.h"
#include "sim/game_engine.h"
#include "staff/staff_hiring.h"
#include "staff/staff_season_end.h"

namespace ostrel {
namespace {

// ---- Stand-in for the season's awards, not in the game yet: when they land this becomes
// assignSeasonAwards(curSeason).
void assignSeasonAwardsStandIn() {}
// ---- End of the stand-in.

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
    assignSeasonAwardsStandIn();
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
    const GameState& state = gameState();
    store().write([&](WriteTx& tx) { aiValidateRoster(tx, state.userTeam); });
    const std::vector<GameNew> games = store().fetch<GameNew>(
        field(&GameNew::season) == state.curSeason && field(&GameNew::week) == state.curWeek &&
        field(&GameNew::complete) == false && field(&GameNew::teamAway) != byeTeamName);
    GameEngine engine;
    for (const GameNew& game : games) storeGameResult(engine.playGame(GameSetup::of(game)));
}

bool advanceLeague(const WeekPlayed& weekPlayed) {
    GameState& state = gameState();
    const Int season = state.curSeason;
    const Int week = state.curWeek;
    const auto start = std::chrono::steady_clock::now();
    bool moved = true;
    bool regularWeek = false;
    if (week == 0) {
        moved = offSeasonMove();
    } else if (week <= state.curSeasonLength + 4) {
        playWeekGames();
        regularWeek = week <= state.curSeasonLength;
        if (week == state.curSeasonLength + 4)
            endSeason();
        else
            moved = finishWeekAdvance();
    } else {
        // The roll-over due and not done (an interrupted pass): the pass below resumes it.
        moved = false;
    }
    runSeasonDriver();
    if (regularWeek && weekPlayed)
        weekPlayed(season, week,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return moved || state.curSeason != season || state.curWeek != week;
}

bool runSeasons(Int seasons, const WeekPlayed& weekPlayed) {
    const Int last = gameState().curSeason + seasons;
    while (gameState().curSeason < last)
        if (!advanceLeague(weekPlayed)) return false;
    return true;
}

}  // namespace ostrel
