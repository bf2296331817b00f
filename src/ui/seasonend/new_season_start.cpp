/*
 * Each call moves the week on by one, so it must run once per season change; week and details
 * share one store write.
 */
#include "ui/seasonend/new_season_start.h"

#include "core/clock.h"
#include "records/game_state.h"

namespace ostrel {

void startNewSeason() {
    GameState& gs = gameState();
    store().write([&](WriteTx& tx) {
        setCurWeek(tx, gs.curWeek + 1);
        updateGameDetails(tx, [&](GameDetails& d) {
            d.date = currentDate();
            d.weekProgress = false;
            d.seasonProgress = true;
            d.gmNewTeamName = gs.gmNewTeamName;
        });
    });
}

}  // namespace ostrel
