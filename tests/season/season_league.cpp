/*
 * Builds the generated league, appoints the headless GM and stores an 18-week season in one write,
 * then reloads the game state from it.
 */
#include "season_league.h"

#include "records/game_state.h"
#include "season/season_runner.h"
#include "support/generated_league.h"

namespace ostrel::testing {

void useSeasonLeague(std::uint64_t seed, Int startDateSel) {
    useGeneratedLeague(seed, startDateSel);
    store().write([](WriteTx& tx) {
        appointHeadlessGm(tx);
        updateGameDetails(tx, [](GameDetails& d) { d.seasonLength = 18; });
    });
    reloadGameState();
}

}  // namespace ostrel::testing
