// A new league for the commands that play on headless before they measure.
#include "bench.h"
#include "league/save_games.h"
#include "records/game_state.h"
#include "season/season_runner.h"
#include "setup/default_league.h"
#include "setup/start_date.h"
#include "store/slots.h"
#include "store/store.h"

namespace ostrel::bench {

bool newHeadlessLeague(int slot) {
    // The new slot holds its GameDetails and the cap era of its first season.
    if (!startNewGameInSlot(slot)) return false;
    GameState& state = gameState();
    state.initialSeason = state.curSeason = 2026;
    if (!buildRandomLeague(startRegularSeason).built()) return false;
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
