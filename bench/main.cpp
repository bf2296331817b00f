/*
 * Runs the benchmark program and holds the helpers its commands share. Command objects fill a
 * registry before main starts; main turns each entry into a subcommand, and parsing the arguments
 * only notes which one was chosen. The services are then installed and the chosen function runs,
 * its result becoming the exit code. Helpers that fail report through cannotGoOn, whose false
 * travels back up to the command.
 */
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/services.h"
#include "bench.h"
#include "core/paths.h"
#include "league/save_games.h"
#include "records/game_state.h"
#include "season/season_runner.h"
#include "store/slots.h"
#include "store/sqlite.h"

namespace ostrel::bench {
namespace {
struct Entry {
    const char* name;
    const char* description;
    std::function<std::function<int()>(CLI::App&)> setup;
};
// A function's static is built on first use, so commands in other files can register during static
// initialisation, whatever order the files are initialised in.
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}
std::filesystem::path temporaryDirectory;
// The command being run, for its messages.
std::string commandName = "ostrel-bench";
}  // namespace

std::string calendarPosition() {
    const GameState& state = gameState();
    return "season " + std::to_string(state.curSeason) + ", week " + std::to_string(state.curWeek) +
           ", off-season stage " + std::to_string(state.curPreSeasonWeek);
}

Command::Command(const char* name, const char* description,
                 std::function<std::function<int()>(CLI::App&)> setup) {
    registry().push_back({name, description, std::move(setup)});
}

// Six significant digits, so 1234567 prints as 1.23457e+06. Flushing each line keeps the figures
// already printed if a later step ends the program.
void printFigure(const std::string& name, double value) {
    std::printf("%s: %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

CLI::Validator wholeNumberIn(std::uint64_t low, std::uint64_t high) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, range](std::string& text) {
            // from_chars takes no sign, leading space or prefix and reports overflow as an error;
            // comparing `stop` with `end` refuses trailing text, as in "12k" or "1e3". An empty
            // result tells CLI11 that the value is accepted.
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc{} || stop != end || value < low || value > high)
                return (text.empty() ? std::string("an empty value") : text) +
                       " is not a whole number from " + range;
            return std::string();
        },
        range);
}

CLI::Option* addSeed(CLI::App& app, std::uint64_t& seed) {
    return addWholeNumber(app, "--seed", seed, "Seed of the random source", 0,
                          std::numeric_limits<std::uint64_t>::max());
}

CLI::Option* addPath(CLI::App& app, const std::string& name, std::string& path,
                     const std::string& description) {
    return app.add_option(name, path, description)
        ->check(CLI::Validator(
            [](std::string& text) {
                return text.empty() ? std::string("needs a name, not an empty one") : std::string();
            },
            "a name"));
}

bool cannotGoOn(const std::string& why) {
    // Sends out the figures printed so far first, so they come before the message when both
    // streams go to one place.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", commandName.c_str(), why.c_str());
    return false;
}

bool openSlot(int slot) {
    const StoreOpenResult opened = openSaveSlot(slot);
    return opened.ok ||
           cannotGoOn("slot " + std::to_string(slot) + " cannot be opened: " + opened.message);
}

bool clearSlot(int slot) {
    const StoreOpenResult removed = deleteSlot(slot);
    return removed.ok ||
           cannotGoOn("slot " + std::to_string(slot) + " cannot be removed: " + removed.message);
}

bool playMove() {
    // Taken before the move, since the message must name the place the league was to leave.
    const std::string before = calendarPosition();
    return advanceLeague() || cannotGoOn("the league did not move on from " + before);
}

bool playSeasons(int seasons) {
    // From 2026 with 9 seasons the loop ends on the move that makes the season 2035; with 0 it
    // makes no move and succeeds.
    const Int last = gameState().curSeason + seasons;
    while (gameState().curSeason < last)
        if (!playMove()) return false;
    return true;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t mid = values.size() / 2;
    // 3, 1, 2 gives 2; 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5. The sort works on the function's own
    // copy.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void useTemporaryDataDirectory() {
    // mkdtemp replaces the X's in place, so this must be a writable array; the name is copied into
    // temporaryDirectory before the array goes.
    char pattern[] = "/tmp/ostrel-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        cannotGoOn(std::string("no temporary data directory could be made: ") +
                   std::strerror(errno));
        std::exit(1);
    }
    temporaryDirectory = made;
    setDataDirectory(temporaryDirectory);
    // Registered after temporaryDirectory was constructed, so it runs before that path is
    // destroyed. The error_code form keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(temporaryDirectory, error);
    });
}

void profileStatements(CLI::App& app, std::size_t& top) {
    // The profile starts while the arguments are parsed, before the command runs, and only if the
    // option is given; otherwise `top` keeps the caller's value.
    addWholeNumber(app, "--statements", top, "Print the store's costliest statements", 1, 1000)
        ->each([](const std::string&) { startStatementProfile(); });
}

void printStatements(std::size_t top, const std::vector<StatementCost>& before) {
    std::map<std::string, StatementCost> earlier;
    for (const StatementCost& cost : before) earlier.emplace(cost.sql, cost);
    std::vector<StatementCost> costs;
    for (StatementCost cost : statementProfile()) {
        // Counters are matched by SQL text: 40 runs before and 55 now leave 15. A statement that
        // has not run since drops out below.
        if (auto it = earlier.find(cost.sql); it != earlier.end()) {
            cost.runs -= it->second.runs;
            cost.ms -= it->second.ms;
        }
        if (cost.runs > 0) costs.push_back(std::move(cost));
    }
    std::sort(costs.begin(), costs.end(),
              [](const StatementCost& a, const StatementCost& b) { return a.ms > b.ms; });
    for (std::size_t i = 0; i < std::min(top, costs.size()); ++i) {
        std::string sql = costs[i].sql;
        std::replace(sql.begin(), sql.end(), '\n', ' ');
        // 157 characters and three dots make the limit of 160.
        if (sql.size() > 160) sql = sql.substr(0, 157) + "...";
        std::printf("statement: %.1f ms, %lld runs, %s\n", costs[i].ms,
                    static_cast<long long>(costs[i].runs), sql.c_str());
    }
}

}  // namespace ostrel::bench

int main(int argc, char** argv) {
    using namespace ostrel::bench;
    CLI::App app{"ostrel-bench: measures the game headless"};
    app.require_subcommand(1);
    std::function<int()> chosen;
    for (auto& entry : registry()) {
        CLI::App* sub = app.add_subcommand(entry.name, entry.description);
        // Setup runs for every command, chosen or not, so it should only declare options and leave
        // the work to the function it returns.
        auto run = std::make_shared<std::function<int()>>(entry.setup(*sub));
        sub->callback([run, &chosen, name = std::string(entry.name)] {
            // Only stored here: running it now would put it inside parsing, before the services
            // are installed and outside the try block below.
            chosen = *run;
            commandName = "ostrel-bench " + name;
        });
    }
    // Returns from main on a parse error or a help request. Past this point exactly one subcommand
    // was given, so `chosen` is set.
    CLI11_PARSE(app, argc, argv);
    ostrel::installServices();
    // A command that fails says why on its own; one the game's code stops with an exception says
    // what it was.
    try {
        return chosen();
    } catch (const std::exception& error) {
        cannotGoOn(std::string("stopped by an exception: ") + error.what());
        return 1;
    }
}
