// The ostrel program: starts the game for a browser on this machine.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "core/paths.h"
#include "news/news_services.h"

int main(int argc, char** argv) {
    CLI::App app{"Ostrel: a management game of a 32-club football league"};
    int port = 8080;
    std::string dataDir;
    app.add_option("--port", port, "Port of the local server")->check(CLI::Range(1, 65535));
    app.add_option("--data-dir", dataDir, "Folder of the save slots and settings");
    CLI11_PARSE(app, argc, argv);

    ostrel::installNewsServices();
    if (!dataDir.empty()) ostrel::setDataDirectory(dataDir);
    std::printf("Ostrel keeps its saves in %s\n", ostrel::dataDirectory().string().c_str());
    std::printf("The game screens are not built yet (port %d is reserved for them).\n", port);
    return 0;
}
