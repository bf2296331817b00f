// ostrel-bench: each command measures one part of the game headless and prints one figure per
// line as "name: value". Commands register themselves from their own files.
#pragma once

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/stopwatch.h"
#include "store/sqlite.h"

namespace ostrel {
struct LeagueOutcome;
}

namespace ostrel::bench {

// Adds a command to the program; `setup` declares its options and returns what runs it.
struct Command {
    Command(const char* name, const char* description,
            std::function<std::function<int()>(CLI::App&)> setup);
};

void printFigure(const std::string& name, double value);

// The options of every command, each refused in words before anything runs: a whole number from
// `low` to `high` (the range a run finishes within), written plainly; a seed of the random
// source, any 64-bit whole number; the name of a file or folder, not empty.
CLI::Validator wholeNumberIn(std::uint64_t low, std::uint64_t high);
template <class Number>
CLI::Option* addWholeNumber(CLI::App& app, const std::string& name, Number& value,
                            const std::string& description, std::uint64_t low, std::uint64_t high) {
    return app.add_option(name, value, description)->check(wholeNumberIn(low, high));
}
CLI::Option* addSeed(CLI::App& app, std::uint64_t& seed);
CLI::Option* addPath(CLI::App& app, const std::string& name, std::string& path,
                     const std::string& description);

// Says on standard error why the command cannot go on, as "ostrel-bench COMMAND: why", and
// returns false; the command then exits with 1.
bool cannotGoOn(const std::string& why);

// Selects the slot's save (made when missing), or says why it cannot.
bool openSlot(int slot);

// Removes the slot's save, or says why it cannot.
bool clearSlot(int slot);

// Where the league's calendar stands ("season 2027, week 3, off-season stage 0"), for a message.
std::string calendarPosition();

// The league played on headless by `seasons` seasons, or by one move of the calendar; or says
// where it stopped.
bool playSeasons(int seasons);
bool playMove();

// A new game started in the slot (startNewGameInSlot), or says why it cannot.
bool startGame(int slot);

// Whether a league was built into the slot; when not, says why.
bool leagueBuilt(const LeagueOutcome& outcome, int slot);

// A new league in `slot` at the start of its regular season, the user's GM in charge of its
// first club, ready to be played on headless; or says why it cannot be made.
bool newHeadlessLeague(int slot);

// A temporary data directory for the command's slots, removed at exit.
void useTemporaryDataDirectory();

// The middle sample (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);

// With a count above 0: starts the store's statement profile now, and printStatements prints
// that many of its costliest statements ("statement: ms, runs, SQL"); with `before`, a profile
// taken earlier, only what ran since.
void profileStatements(CLI::App& app, std::size_t& top);
void printStatements(std::size_t top, const std::vector<StatementCost>& before = {});

}  // namespace ostrel::bench
