// ostrel-bench taps: a player's taps in headless Chromium at 375 × 667 on a league as made (a
// new league at the start of its regular season), served by this build's ostrel: each tab of the
// club's tab bar, each panel of the roster and each list of the league tab. Each tap is timed
// from the press to the page's last change drawn, beside the game's own answer time (the time
// to the first byte of the tap's event answer, as Chromium's resource timing gives it); median
// and worst over the rounds, in ms, after a round untimed (none before a single round). With
// --baseline another build's ostrel (with the web folder it was built with) serves a copy of the
// same save, timed in the same run, tap by tap in turn with this build's: its figures end in
// "_baseline". The browser's part is bench/taps.mjs, run by node with the browser client's
// packages.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "core/paths.h"
#include "core/random.h"
#include "store/slots.h"
#include "store/store.h"

extern char** environ;

namespace ostrel::bench {
namespace {

struct TapsOptions {
    int rounds = 10;
    std::uint64_t seed = 3;
    std::string baseline;
};

bool runnable(const std::filesystem::path& path) {
    return ::access(path.c_str(), X_OK) == 0 && !std::filesystem::is_directory(path);
}

// Runs a program with these arguments, its output and errors going where ours go; its exit
// status, or -1 when it cannot be started.
int runProgram(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What the command needs beside itself, or says which is missing.
bool haveWhatItNeeds(const TapsOptions& options) {
    const std::filesystem::path node = OSTREL_NODE, web = OSTREL_WEB_DIR;
    if (!runnable(node) || !std::filesystem::is_directory(web / "node_modules" / "playwright-core"))
        return cannotGoOn("needs node (" + node.string() +
                          ") and the browser client's packages in " +
                          (web / "node_modules").string() + ": run scripts/setup");
    if (!runnable("/usr/bin/chromium"))
        return cannotGoOn("needs Chromium at /usr/bin/chromium: run scripts/setup");
    if (!runnable(OSTREL_PROGRAM))
        return cannotGoOn(std::string("this build's ostrel is missing: ") + OSTREL_PROGRAM);
    if (!options.baseline.empty() && !runnable(options.baseline))
        return cannotGoOn("--baseline names no program that can be run: " + options.baseline);
    return true;
}

int runTaps(const TapsOptions& options) {
    if (!haveWhatItNeeds(options)) return 1;
    useTemporaryDataDirectory();
    seedRandom(options.seed);
    Stopwatch made;
    if (!clearSlot(1) || !newHeadlessLeague(1)) return 1;
    // Closed here, so that each server reads the whole save from a copy of its own.
    releaseStoreFile(slotFile(1).string());
    printFigure("s_taps_league", made.seconds());

    std::vector<std::string> words{OSTREL_NODE, std::string(OSTREL_BENCH_DIR) + "/taps.mjs",
                                   "--ostrel",  OSTREL_PROGRAM,
                                   "--web",     OSTREL_WEB_DIR,
                                   "--save",    dataDirectory().string(),
                                   "--seed",    std::to_string(options.seed),
                                   "--rounds",  std::to_string(options.rounds)};
    if (!options.baseline.empty()) {
        words.push_back("--baseline");
        words.push_back(std::filesystem::absolute(options.baseline).string());
    }
    const int status = runProgram(words);
    if (status < 0) cannotGoOn(std::string("node cannot be started: ") + OSTREL_NODE);
    // Otherwise the browser's part has said why it stopped.
    return status == 0 ? 0 : 1;
}

Command tapsCommand(
    "taps",
    "taps on the club's tabs, the roster's panels and the league's lists in headless Chromium, "
    "from the press to the page drawn, beside the game's answer time",
    [](CLI::App& app) {
        auto options = std::make_shared<TapsOptions>();
        addWholeNumber(app, "--rounds", options->rounds, "Timed rounds of every tap", 1, 100);
        addSeed(app, options->seed);
        addPath(app, "--baseline", options->baseline,
                "Another build's ostrel, timed on a copy of the same save in the same run");
        return [options] { return runTaps(*options); };
    });

}  // namespace
}  // namespace ostrel::bench
