// ostrel-bench draft: the computer makes all 224 picks of a league's draft, each choice with
// its write, and the time of the whole draft is printed. The league is the small one the draft
// tests build: 32 clubs with coaches and full rosters, the picks and a class of 320.
#include <cstdint>
#include <memory>
#include <string>

#include "bench.h"
#include "core/random.h"
#include "cpu/draft_league.h"
#include "cpu/draft_picks.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "store/slots.h"

namespace ostrel::bench {
namespace {

int runDraft(std::uint64_t seed) {
    useTemporaryDataDirectory();
    if (!openSlot(1)) return 1;
    seedRandom(seed);
    resetGameState();
    testing::buildDraftLeague();

    Stopwatch clock;
    int made = 0;
    while (gameState().curDraftPickIndex < picksPerDraft) made += makeComputerDraftPick() ? 1 : 0;
    printFigure("ms_full_draft", clock.seconds() * 1000);
    printFigure("picks_made", made);
    if (made != picksPerDraft) {
        cannotGoOn("the computer made " + std::to_string(made) + " of the draft's " +
                   std::to_string(picksPerDraft) + " picks");
        return 1;
    }
    return 0;
}

Command draftCommand("draft", "the computer's 224 draft picks with their writes",
                     [](CLI::App& app) {
                         auto seed = std::make_shared<std::uint64_t>(7);
                         addSeed(app, *seed);
                         return [seed] { return runDraft(*seed); };
                     });

}  // namespace
}  // namespace ostrel::bench
