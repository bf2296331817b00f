// The ostrel program: starts the game for a browser on this machine and prints the address.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/services.h"
#include "core/paths.h"
#include "ui/kit/run_loop.h"
#include "ui/storyboard/storyboard.h"
#include "ui/web/web_server.h"

namespace {
std::atomic<bool> stopRequested{false};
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
    CLI11_PARSE(app, argc, argv);

    using namespace ostrel;
    installServices();
    if (!dataDir.empty()) setDataDirectory(dataDir);
    std::printf("Ostrel keeps its saves in %s\n", dataDirectory().string().c_str());

    WebServer server({port, OSTREL_WEB_DIR});
    std::string error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "Ostrel cannot start: %s\n", error.c_str());
        return 1;
    }
    RunLoop& loop = mainRunLoop();
    loop.addTurnObserver([&server] { server.publish(); });
    startGame();
    std::printf("Ostrel is running: open %s in a browser (Ctrl+C to stop)\n",
                server.address().c_str());
    std::fflush(stdout);

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    auto watch = loop.scheduleTimer(0.2, true, [&loop](Timer&) {
        if (stopRequested) loop.stop();
    });
    loop.run();
    watch->invalidate();
    server.stop();
    std::printf("Ostrel stopped.\n");
    return 0;
}
