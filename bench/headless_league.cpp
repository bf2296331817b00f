// A new league for the commands that play on headless before they measure.
#include <string>

#include "bench.h"
#include "league/save_games.h"
#include "records/game_state.h"
#include "season/season_runner.h"
#include "setup/default_league.h"
#include "setup/league_commit.h"
#include "setup/start_date.h"
#include "store/slots.h"
#include "store/store.h"

namespace ostrel::bench {

// On failure cannotGoOn prints the reason and its false becomes the result; on success the message
// is never built.
bool startGame(int slot) {
    const StoreOpenResult opened = startNewGameInSlot(slot);
    return opened.ok || cannotGoOn("no new game can start in slot " + std::to_string(slot) + ": " +
                                   opened.message);
}

// A stopped build gets a fixed wording; every other failure is worded as a refusal and carries the
// outcome's own problem text.
bool leagueBuilt(const LeagueOutcome& outcome, int slot) {
    if (outcome.built()) return true;
    return cannotGoOn("the new league of slot " + std::to_string(slot) +
                      (outcome.kind == LeagueOutcome::Kind::Stopped
                           ? std::string(" stopped while it was built")
                           : " was refused: " + outcome.problem));
}

bool newHeadlessLeague(int slot) {
    // The new slot holds its GameDetails and the cap era of its first season.
    if (!startGame(slot)) return false;
    GameState& state = gameState();
    // Both seasons are set before the build, so the league starts with its first and current
    // season equal.
    state.initialSeason = state.curSeason = 2026;
    if (!leagueBuilt(buildRandomLeague(startRegularSeason), slot)) return false;
    // The GM and the calendar go into one write. The calendar fields are copied from the game
    // state into the stored GameDetails here, ahead of the reload that follows the write.
    store().write([](WriteTx& tx) {
        appointHeadlessGm(tx);
        updateGameDetails(tx, [](GameDetails& d) {
            d.season = gameState().curSeason;
            d.week = gameState().curWeek;
            d.preSeasonWeek = gameState().curPreSeasonWeek;
            d.seasonLength = 18;
        });
    });
    reloadGameState();
    return true;
}

}  // namespace ostrel::bench
