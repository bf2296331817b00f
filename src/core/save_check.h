// Checks on values read from a save. The save is looked at before it is opened, but a file
// changed since, or a value the look cannot judge, still reaches the rules: such a value is
// damage of the file, not a fault of the program. It ends the action with the damaged-save
// alert (the write under way rolls back) where OSTREL_CHECK would stop the program.
#pragma once

#include <string>
#include <string_view>

#include "core/failure.h"

namespace ostrel {

// Reads as the store's own damaged-file failure: "The save file is damaged."
class DamagedSave : public Failure {
  public:
    explicit DamagedSave(std::string detail);
};

// Throws DamagedSave, naming the source file and line in its detail.
[[noreturn]] void saveDamage(std::string_view detail, const char* file, int line);

}  // namespace ostrel

#define OSTREL_SAVE_DAMAGE(detail) ::ostrel::saveDamage((detail), __FILE__, __LINE__)
// For a condition on a value read from a save; the program's own invariants keep OSTREL_CHECK.
#define OSTREL_SAVE_CHECK(condition, detail)          \
    do {                                              \
        if (!(condition)) OSTREL_SAVE_DAMAGE(detail); \
    } while (0)
