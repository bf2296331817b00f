// Dealing a new league's pool of staff ("Unallocated") to the 32 clubs, role by role, by what
// each club can afford under its owner's staff budget, by rating and, for the coordinators, by
// the head coach's schemes; whoever is left becomes a free agent.
#pragma once

#include "store/store.h"

namespace ostrel {

// Once per new league, inside the build's write.
void allocateSetupStaff(WriteTx& tx);

}  // namespace ostrel
