// Identifiers of new records: time-ordered UUID texts in upper case.
#pragma once

#include <string>

namespace ostrel {

// A time-ordered (version-7) UUID text: the milliseconds since 1970, a counter that keeps the
// thread's identifiers increasing, then random bits. Records added one after another get
// neighbouring identifiers, so adding them touches few pages of the iden index instead of one
// page each. The random bits come from a source of their own, so creating records never
// shifts the game's seeded draws.
std::string newUuid();

}  // namespace ostrel
