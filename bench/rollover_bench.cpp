// ostrel-bench rollover: a new league plays its regular season through the engine (each game
// stored as the season stores games), the final ranks are set, and the new-season roll-over
// that follows is timed. The signature of the league afterwards shows a change that alters
// what the roll-over does.
#include <cstdio>
#include <memory>

#include "bench.h"
#include "core/random.h"
#include "league/save_games.h"
#include "league_signature.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "season/draft_order.h"
#include "season/new_season_rollover.h"
#include "season/post_game.h"
#include "season/standings.h"
#include "setup/league_commit.h"
#include "setup/random_league.h"
#include "setup/setup_progress.h"
#include "setup/start_date.h"
#include "sim/game_engine.h"
#include "store/store.h"

namespace ostrel::bench {
namespace {

void playRegularSeason() {
    GameEngine engine;
    const Int season = gameState().curSeason;
    for (Int week = 1; week <= gameState().curSeasonLength; ++week) {
        gameState().curWeek = week;
        for (const GameNew& game : store().fetch<GameNew>(field(&GameNew::season) == season &&
                                                          field(&GameNew::week) == week &&
                                                          field(&GameNew::teamAway) != byeTeamName))
            storeGameResult(engine.playGame(GameSetup::of(game)));
        gameState().curWeek = week + 1;
        updateStandings();
    }
}

// The GM of the first club, with his season row, and the save marked for the roll-over.
void endSeason() {
    gameState().curWeek = gameState().curSeasonLength + 5;
    setFinalRanksAndDraftOrder();
    store().write([](WriteTx& tx) {
        if (!tx.first<GenMan>()) {
            GenMan gm;
            gm.team = tx.first<TeamNew>()->name;
            GenManSeason season;
            season.team = gm.team;
            season.season = gameState().curSeason;
            gm.seasonRecord.append(tx.add(season));
            tx.add(gm);
        }
        updateGameDetails(tx, [](GameDetails& d) {
            d.season = gameState().curSeason;
            d.week = gameState().curWeek;
            d.seasonProgress = true;
            d.seasonProgressStage = 0;
        });
    });
    reloadGameState();
}

int runRollover(std::uint64_t seed) {
    useTemporaryDataDirectory();
    seedRandom(seed);
    if (!startGame(1)) return 1;
    applyStartDateCalendar(startRegularSeason);
    setSetupStopped(false);
    const SetupRosters league = generateRandomLeague();
    if (!leagueBuilt(commitLeague(league.players, league.teams, league.staff), 1)) return 1;
    Stopwatch played;
    playRegularSeason();
    const double seasonSeconds = played.seconds();
    endSeason();

    Stopwatch rolled;
    runNewSeasonRollover();
    printFigure("ms_rollover", rolled.seconds() * 1000);
    printFigure("s_regular_season", seasonSeconds);
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(leagueSignature()));
    return 0;
}

Command rolloverCommand("rollover",
                        "the new-season roll-over after a regular season played through the engine",
                        [](CLI::App& app) {
                            auto seed = std::make_shared<std::uint64_t>(1);
                            addSeed(app, *seed);
                            return [seed] { return runRollover(*seed); };
                        });

}  // namespace
}  // namespace ostrel::bench
