// ostrel-bench weekly: the weekly processing of a league at week 5 (the count-down, the trading
// window's steps, offer expiry, player and staff development, the clubs' ratings, roster repair
// and discipline), timed whole and step by step. The league is the one the weekly tests build:
// 32 clubs with full rosters and backrooms, free agents and the user's club. The signature
// of the league afterwards shows a change that alters what the week does.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "core/random.h"
#include "league_signature.h"
#include "records/game_state.h"
#include "season/weekly_league.h"
#include "season/weekly_processing.h"
#include "store/slots.h"

namespace ostrel::bench {
namespace {

int runWeekly(std::uint64_t seed, std::size_t statements) {
    useTemporaryDataDirectory();
    if (!openSlot(1)) return 1;
    seedRandom(seed);
    resetGameState();
    testing::buildWeeklyLeague(5);
    // The profile shows the week alone, not the league's build.
    const std::vector<StatementCost> built =
        statements > 0 ? statementProfile() : std::vector<StatementCost>{};

    const auto steps = weeklySteps(gameState().curWeek);
    Stopwatch whole;
    for (const WeeklyStep& step : steps) {
        Stopwatch clock;
        runWeeklySteps(1);
        printFigure("ms_step_" + std::string(step.name), clock.seconds() * 1000);
    }
    printFigure("ms_weekly_processing", whole.seconds() * 1000);
    printStatements(statements, built);
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(leagueSignature()));
    if (weeklyStepsDone() != steps.size()) {
        cannotGoOn("the week stopped after " + std::to_string(weeklyStepsDone()) + " of its " +
                   std::to_string(steps.size()) + " steps");
        return 1;
    }
    return 0;
}

Command weeklyCommand("weekly", "the weekly processing of a 32-club league at week 5",
                      [](CLI::App& app) {
                          auto seed = std::make_shared<std::uint64_t>(7);
                          auto statements = std::make_shared<std::size_t>(0);
                          profileStatements(app, *statements);
                          addSeed(app, *seed);
                          return [seed, statements] { return runWeekly(*seed, *statements); };
                      });

}  // namespace
}  // namespace ostrel::bench
