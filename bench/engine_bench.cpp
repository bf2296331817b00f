// ostrel-bench engine: plays exhibition games between two generated clubs through the
// engine's steps, optionally storing each one, and prints the speed, the mean plays and points
// and a signature of every game's play-by-play (the same seed gives the same signature).
#include "bench.h"
#include "core/random.h"
#include "records/game_state.h"
#include "season/exhibition.h"
#include "store/slots.h"

namespace ostrel::bench {
namespace {

// The data directory is switched before slot 1 is opened, so the slot is made in the folder that
// is removed at exit.
int runEngine(Int games, std::uint64_t seed, bool save, std::size_t statements) {
    useTemporaryDataDirectory();
    if (!openSlot(1)) return 1;
    // Seeded before the league is created as well as before the games, so the clubs and the play
    // both follow from the seed.
    seedRandom(seed);
    resetGameState();
    GameState& state = gameState();
    state.curSeason = 2026;
    state.curWeek = 1;
    state.curSeasonLength = 18;
    state.injurySetting = 2;
    const ExhibitionLeague league = createExhibitionLeague(games);

    GameEngine engine;
    const ExhibitionResult result = playExhibitionGames(engine, league, save);
    // Time measured by the run itself; creating the league above is not in it. With 200 games in
    // 0.5 s the figures are 400 games_per_s and 2.5 ms_per_game.
    const double seconds = result.seconds;

    printFigure("games_per_s", static_cast<double>(result.games) / seconds);
    printFigure("ms_per_game", 1000.0 * seconds / static_cast<double>(result.games));
    printFigure("mean_plays",
                static_cast<double>(result.plays) / static_cast<double>(result.games));
    // Points per club, not per game: 9,000 points in 200 games are shared by 400 sides, which
    // gives 22.5.
    printFigure("mean_points",
                static_cast<double>(result.points) / static_cast<double>(2 * result.games));
    // Printed apart from printFigure, whose double and six significant digits would lose part of a
    // 64-bit value.
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(result.signature));
    printStatements(statements);
    return 0;
}

Command engineCommand("engine", "plays exhibition games through the game engine",
                      [](CLI::App& app) {
                          // The options write into these values during parsing, after this setup
                          // has returned; the returned function shares ownership and so keeps them
                          // alive until the run.
                          auto games = std::make_shared<Int>(200);
                          auto seed = std::make_shared<std::uint64_t>(1);
                          auto save = std::make_shared<bool>(false);
                          auto statements = std::make_shared<std::size_t>(0);
                          profileStatements(app, *statements);
                          addWholeNumber(app, "--games", *games, "Number of games", 1, 10'000);
                          addSeed(app, *seed);
                          app.add_flag("--save", *save, "Store every game (the post-game write)");
                          return [games, seed, save, statements] {
                              return runEngine(*games, *seed, *save, *statements);
                          };
                      });

}  // namespace
}  // namespace ostrel::bench
