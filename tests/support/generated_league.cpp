#include "support/generated_league.h"

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "core/fatal.h"
#include "core/paths.h"
#include "core/random.h"
#include "league/era_salaries.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "setup/default_league.h"
#include "setup/setup_progress.h"
#include "setup/start_date.h"
#include "store/slots.h"
#include "store/store.h"

namespace ostrel::testing {
namespace {

// Beside the test program, per build of it: every test process of that build shares the
// leagues, and a new build leaves the old ones behind and removes them.
std::filesystem::path cacheFolder() {
    static const std::filesystem::path* folder = [] {
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        OSTREL_CHECK(!error, "cannot find the test program");
        const auto stamp = std::filesystem::last_write_time(program).time_since_epoch().count();
        const std::string prefix = program.filename().string() + "-";
        const std::filesystem::path base = program.parent_path() / "generated-leagues";
        auto* made = new std::filesystem::path(base / (prefix + std::to_string(stamp)));
        std::filesystem::create_directories(base, error);
        for (const auto& entry : std::filesystem::directory_iterator(base, error))
            if (entry.path().filename().string().starts_with(prefix) && entry.path() != *made)
                std::filesystem::remove_all(entry.path(), error);
        std::filesystem::create_directories(*made, error);
        return made;
    }();
    return *folder;
}

void startGameState(Int startDateSel) {
    resetGameState();
    GameState& state = gameState();
    state.initialSeason = state.curSeason = 2026;
    applySalaryCapEra(state.initialSeason);
    applyStartDateCalendar(startDateSel);
    setSetupProgress(0);
    setSetupStage(0);
    setSetupStopped(false);
}

// Builds the league into a file of its own and keeps a compact copy of it. Another test
// process may build the same league at once, with other record ids: the first copy kept stays,
// so every process of a build uses one and the same league.
void buildLeague(const std::filesystem::path& kept, std::uint64_t seed, Int startDateSel) {
    const std::string mine = std::to_string(::getpid()) + "-" + kept.filename().string();
    const std::filesystem::path work = cacheFolder() / ("building-" + mine);
    const std::filesystem::path copy = cacheFolder() / ("copy-" + mine);
    OSTREL_CHECK(openStoreFile(work).ok, "cannot open " + work.string());
    startGameState(startDateSel);
    seedRandom(seed);
    store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
    const LeagueOutcome outcome = buildRandomLeague(startDateSel);
    OSTREL_CHECK(outcome.built(), "the generated league was not built: " + outcome.problem);
    store().write([](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) {
            d.season = gameState().curSeason;
            d.week = gameState().curWeek;
            d.preSeasonWeek = gameState().curPreSeasonWeek;
        });
    });
    // An empty write closes this thread's read snapshot: VACUUM runs outside transactions.
    store().write([](WriteTx&) {});
    store().db().exec("VACUUM INTO '" + copy.string() + "'");
    std::error_code ignored;
    // A hard link fails when the file exists, where a rename would replace another's league.
    std::filesystem::create_hard_link(copy, kept, ignored);
    std::filesystem::remove(copy, ignored);
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(work.string() + suffix, ignored);
}

}  // namespace

void useGeneratedLeague(std::uint64_t seed, Int startDateSel) {
    static std::mutex mutex;
    static int copies = 0;
    std::lock_guard lock(mutex);
    const std::filesystem::path kept = cacheFolder() / ("league-" + std::to_string(seed) + "-" +
                                                        std::to_string(startDateSel) + ".sqlite");
    if (!std::filesystem::exists(kept)) buildLeague(kept, seed, startDateSel);
    const std::filesystem::path copy =
        dataDirectory() / ("generated-league-" + std::to_string(++copies) + ".sqlite");
    std::filesystem::copy_file(kept, copy, std::filesystem::copy_options::overwrite_existing);
    OSTREL_CHECK(openStoreFile(copy).ok, "cannot open " + copy.string());
    startGameState(startDateSel);
    gameState().curSeasonLength = 18;
    seedRandom(seed);
}

std::string useFirstWeekLeagueAtAwayClub() {
    useGeneratedLeague(1, 2);
    const std::string user =
        store()
            .first<GameNew>(field(&GameNew::week) == 1 && field(&GameNew::teamAway) != "Bye")
            ->teamAway;
    store().write([&](WriteTx& tx) {
        GenMan gm;
        gm.team = user;
        tx.add(gm);
    });
    reloadGameState();
    return user;
}

}  // namespace ostrel::testing
