// ostrel-bench setup: builds new leagues headless as the roster screen does: the random league
// made in memory, then committed into a new save (the clubs, players, staff, five college
// intakes, schedule and picks), and prints the time of each, averaged over the runs.
#include <memory>

#include "bench.h"
#include "core/random.h"
#include "league/save_games.h"
#include "records/game_state.h"
#include "records/players.h"
#include "setup/league_commit.h"
#include "setup/random_league.h"
#include "setup/setup_progress.h"
#include "setup/start_date.h"
#include "store/store.h"

namespace ostrel::bench {
namespace {

int runSetup(int runs, std::uint64_t seed) {
    useTemporaryDataDirectory();
    seedRandom(seed);
    double generating = 0, committing = 0;
    Int players = 0;
    for (int run = 0; run < runs; ++run) {
        const int slot = 1 + run % 3;
        if (!startGame(slot)) return 1;
        applyStartDateCalendar(startRegularSeason);
        setSetupStopped(false);
        Stopwatch made;
        const SetupRosters league = generateRandomLeague();
        generating += made.seconds();
        Stopwatch stored;
        const LeagueOutcome outcome = commitLeague(league.players, league.teams, league.staff);
        committing += stored.seconds();
        if (!leagueBuilt(outcome, slot)) return 1;
        players = store().count<PlayerNew>();
    }
    printFigure("ms_random_league", generating * 1000 / runs);
    printFigure("ms_commit_league", committing * 1000 / runs);
    printFigure("players_stored", static_cast<double>(players));
    return 0;
}

Command setupCommand("setup", "new leagues: a random league made, then committed to a save",
                     [](CLI::App& app) {
                         auto runs = std::make_shared<int>(3);
                         auto seed = std::make_shared<std::uint64_t>(1);
                         addWholeNumber(app, "--runs", *runs, "Leagues to build", 1, 100);
                         addSeed(app, *seed);
                         return [runs, seed] { return runSetup(*runs, *seed); };
                     });

}  // namespace
}  // namespace ostrel::bench
