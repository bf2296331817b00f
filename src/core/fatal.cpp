/*
 * Prints the place and message to stderr, then aborts, so neither destructors nor exit handlers
 * run.
 */
#include "core/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ostrel {

void fatalStop(std::string_view message, const char* file, int line) {
    std::string text = std::string(file) + ":" + std::to_string(line) + ": " + std::string(message);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace ostrel
