// ostrel-bench: each command measures one part of the game headless and prints one figure per
// line as "name: value". Commands register themselves from their own files.
#pragma once

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace ostrel::bench {

// Adds a command to the program; `setup` declares its options and returns what runs it.
struct Command {
    Command(const char* name, const char* description,
            std::function<std::function<int()>(CLI::App&)> setup);
};

void printFigure(const std::string& name, double value);

// A temporary data directory for the command's slot, removed at exit.
void useTemporaryDataDirectory();

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace ostrel::bench
