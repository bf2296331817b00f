// ostrel-league-data: makes the default league the game carries, a random league of our own
// drawn with a fixed seed, and writes its clubs, players and staff as the three JSON arrays
// of resources/ (one element a line, so a change reads well in a diff).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/paths.h"
#include "core/random.h"
#include "league/era_salaries.h"
#include "records/game_state.h"
#include "setup/random_league.h"

namespace {

template <class T, class Encode>
std::string arrayText(const std::vector<T>& items, Encode encode) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += encode(items[i]).dump() + (i + 1 < items.size() ? ",\n" : "\n");
    return text + "]\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ostrel-league-data: writes the default league into resources/"};
    std::string out = "resources";
    std::uint64_t seed = 2026;
    app.add_option("--out", out, "Folder of the three files");
    app.add_option("--seed", seed, "Seed of the random league");
    CLI11_PARSE(app, argc, argv);

    using namespace ostrel;
    resetGameState();
    applySalaryCapEra(gameState().initialSeason);
    seedRandom(seed);
    const SetupRosters league = generateRandomLeague();
    const std::filesystem::path folder(out);
    const std::pair<const char*, std::string> files[] = {
        {"simpleTeamArray.json", arrayText(league.teams, encodeTeamSimple)},
        {"simplePlayerArray.json", arrayText(league.players, encodePlayerSimple)},
        {"simpleStaffArray.json", arrayText(league.staff, staffSimpleToJson)},
    };
    for (const auto& [name, text] : files) {
        std::string error;
        if (!tryWriteFileAtomically(folder / name, text, &error)) {
            std::fprintf(stderr, "ostrel-league-data: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("Wrote %zu clubs, %zu players and %zu staff to %s\n", league.teams.size(),
                league.players.size(), league.staff.size(), folder.string().c_str());
    return 0;
}
