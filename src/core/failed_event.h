// What the screens' event boundary needs when an event fails part-way through its work: how many
// writes of the save have been committed so far (the store counts each commit), where the save's
// calendar stands in the game's words, whether the save may be played on as it now stands, and
// the game's copy of the save's state read again from what the file kept.
#pragma once

#include <cstdint>
#include <optional>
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
// After a failure: why the selected save cannot be played on as it now stands, judged as its
// slot will show it, in the player's words (what must be done to it first); nothing when its
// slot lets it be loaded, or no save is selected. The judgement reads the whole file.
extern ServiceHook<std::optional<std::string>()> saveCannotGoOnWords;
// After a failure, whose write rolled back: the calendar, settings and club the game keeps in
// memory read again from the selected save, when it holds a league.
extern ServiceHook<void()> gameStateFromSave;

}  // namespace ostrel
