// What the screens' event boundary needs when an event fails part-way through its work: how many
// writes of the save have been committed so far (the store counts each commit), and where the
// save's calendar stands in the game's words.
#pragma once

#include <cstdint>
#include <string>

#include "core/service_hook.h"

namespace ostrel {

// Called by the store at each commit of a write, on any thread.
void countCommittedWrite();
// The commits counted since the program started.
std::uint64_t committedWrites();

// Where the selected save's calendar stands, as the file holds it ("week 4 of the 2026
// season"); empty when it holds no league.
extern ServiceHook<std::string()> calendarPositionWords;

}  // namespace ostrel
