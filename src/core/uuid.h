// Identifiers of new records: UUID texts in upper case, random or time-ordered.
#pragma once

#include <string>

namespace ostrel {

// Drawn from a source of its own, so creating records never shifts the game's seeded draws.
std::string newUuid();

// A time-ordered (version-7) UUID text: the milliseconds since 1970, a counter that keeps the
// thread's identifiers increasing, then random bits. Records added in bulk get neighbouring
// identifiers, so a write that adds hundreds of them touches few pages of the iden index.
std::string newOrderedUuid();

}  // namespace ostrel
