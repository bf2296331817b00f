// ostrel-bench trades: computer-to-computer trade rounds at the trade deadline over a league
// of 32 clubs with full rosters, coaches and two drafts of picks, the blocks built as the
// season's first week builds them. Prints the mean time of one round (one attempt with its
// trade, writes and roster repairs) and how many trades the rounds made.
#include <cstdint>
#include <memory>

#include "bench.h"
#include "core/random.h"
#include "cpu/computer_trades.h"
#include "cpu/trade_blocks.h"
#include "cpu/trade_league.h"
#include "records/game_state.h"
#include "store/slots.h"

namespace ostrel::bench {
namespace {

// The week with the most rounds before the deadline.
constexpr std::int64_t deadlineWeek = 8;

int runTrades(std::uint64_t seed, int rounds) {
    useTemporaryDataDirectory();
    if (!openSaveSlot(1)) return 1;
    seedRandom(seed);
    resetGameState();
    testing::buildTradeLeague(deadlineWeek);
    aiSetTradeBlocks();

    Stopwatch clock;
    int made = 0;
    for (int i = 0; i < rounds; ++i) made += aiMakeTrades() ? 1 : 0;
    printFigure("ms_trade_round", clock.seconds() * 1000 / rounds);
    printFigure("rounds", rounds);
    printFigure("trades_made", made);
    return 0;
}

Command tradesCommand(
    "trades", "computer-to-computer trade rounds at the trade deadline", [](CLI::App& app) {
        auto seed = std::make_shared<std::uint64_t>(7);
        auto rounds = std::make_shared<int>(10);
        app.add_option("--seed", *seed, "Seed of the random source");
        app.add_option("--rounds", *rounds, "Trade rounds to run")->check(CLI::PositiveNumber);
        return [seed, rounds] { return runTrades(*seed, *rounds); };
    });

}  // namespace
}  // namespace ostrel::bench
