// Identifiers of new records: random version-4 UUID texts in upper case.
#pragma once

#include <string>

namespace ostrel {

// Drawn from a source of its own, so creating records never shifts the game's seeded draws.
std::string newUuid();

}  // namespace ostrel
