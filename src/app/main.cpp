// The ostrel program: starts the game for a browser on this machine and prints the address.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "app/services.h"
#include "core/failure.h"
#include "core/instance_lock.h"
#include "core/paths.h"
#include "core/random.h"
#include "ui/kit/run_loop.h"
#include "ui/storyboard/storyboard.h"
#include "ui/web/web_server.h"

namespace {
// Written by the signal handler and polled by the timer in main, so it is atomic: a signal can
// arrive at any point.
std::atomic<bool> stopRequested{false};
// Only sets the flag, since stopping the loop or printing is not allowed inside a signal handler.
void requestStop(int) {
    stopRequested = true;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Ostrel: a management game of a 32-club football league"};
    int port = 8080;
    std::string dataDir;
    app.add_option("--port", port, "Port of the local server (0: any free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", dataDir, "Folder of the save slots and settings");
    std::optional<std::uint64_t> seed;
    app.add_option("--seed", seed,
                   "Seed of the random source, to replay the same league and games");
    // Returns from main on --help or a bad option, before any folder is chosen or locked.
    CLI11_PARSE(app, argc, argv);

    using namespace ostrel;
    installServices();
    if (seed) seedRandom(*seed);
    // Must come before the first dataDirectory() below, so that the lock and the saves use the
    // chosen folder.
    if (!dataDir.empty()) setDataDirectory(dataDir);
    const std::string dataPath = dataDirectory().string();
    // One game per data directory: a second one would write into the first one's saves.
    InstanceLock lock(dataDirectory());
    // The detail is printed as the running game's address; it can be empty, because the holder
    // records its address only after its server has started.
    if (lock.outcome() == InstanceLock::Outcome::Busy) {
        std::fprintf(stderr, "Ostrel is already running on %s: open %s in a browser.\n",
                     dataPath.c_str(),
                     lock.detail().empty() ? "the address it printed" : lock.detail().c_str());
        return 1;
    }
    if (lock.outcome() == InstanceLock::Outcome::Unwritable) {
        std::fprintf(stderr, "Ostrel cannot start: its data directory %s cannot be written (%s).\n",
                     dataPath.c_str(), lock.detail().c_str());
        return 1;
    }
    std::printf("Ostrel keeps its saves in %s\n", dataPath.c_str());

    WebServer server({port, OSTREL_WEB_DIR});
    std::string error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "Ostrel cannot start: %s\n", error.c_str());
        return 1;
    }
    // Taken after start because with --port 0 the port is not known earlier.
    lock.setAddress(server.address());
    RunLoop& loop = mainRunLoop();
    loop.addTurnObserver([&server] { server.publish(); });
    try {
        startGame();
    } catch (const Failure& failure) {
        // The first launch writes the player's defaults; a disk that refuses them refuses the game.
        std::fprintf(stderr, "Ostrel cannot start: %s\n", failure.what());
        return 1;
    }
    std::printf("Ostrel is running: open %s in a browser (Ctrl+C to stop)\n",
                server.address().c_str());
    // Output to a pipe or file is buffered, and the address would otherwise not show while the
    // loop runs.
    std::fflush(stdout);

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // Looks at the flag every 0.2 seconds from within the loop, so a signal ends run() at a later
    // turn and the shutdown below runs normally.
    auto watch = loop.scheduleTimer(0.2, true, [&loop](Timer&) {
        if (stopRequested) loop.stop();
    });
    loop.run();
    watch->invalidate();
    server.stop();
    std::printf("Ostrel stopped.\n");
    return 0;
}
