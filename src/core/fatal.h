// Stops the program on a programming error, naming the source file and line.
#pragma once

#include <string_view>

namespace ostrel {

[[noreturn]] void fatalStop(std::string_view message, const char* file, int line);

}  // namespace ostrel

#define OSTREL_FATAL(message) ::ostrel::fatalStop((message), __FILE__, __LINE__)
#define OSTREL_CHECK(condition, message)  \
    do {                                  \
        if (!(condition)) OSTREL_FATAL(message); \
    } while (0)
