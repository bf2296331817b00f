/*
 * Throws the damaged-save failure: its message is fixed, and the check's file, line and words go
 * into the detail.
 */
#include "core/save_check.h"

namespace ostrel {

DamagedSave::DamagedSave(std::string detail)
    : Failure("The save file is damaged.", std::move(detail)) {}

void saveDamage(std::string_view detail, const char* file, int line) {
    throw DamagedSave(std::string(file) + ":" + std::to_string(line) + ": " + std::string(detail));
}

}  // namespace ostrel
