// Loading, starting and deleting the game of a save slot: the slot's store file opened, the
// game state reset and the salary-cap era of the save applied.
#pragma once

#include <string>
#include <vector>

#include "core/clock.h"
#include "store/record.h"
#include "store/slots.h"

namespace ostrel {

// What the slot screen does with a slot. Each resets the game state first.
enum class SlotLoad {
    Load,     // a save at a current data version
    Update,   // a save at data version 30 or below: through the upgrade steps
    Empty,    // no GameDetails: can only be started or deleted
    Damaged,  // the file cannot be opened (damaged, foreign, newer, older beyond bringing up,
              // read-only): the message says why
};
SlotLoad loadSlot(int slot, std::string* message = nullptr);

// What the slot screen shows of a slot's save, read from a file already looked at without
// changing or selecting anything, whatever its schema version.
struct SlotSummary {
    enum class Kind {
        Empty,       // no GameDetails: a slot to start a new game in
        NeverBuilt,  // a new game started and never built (its season 0): wiped
        Save,
    };
    Kind kind = Kind::Empty;
    Int season = 0, week = 0;
    Date date;
    std::string team;                               // the GM's club, "" before he takes one
    std::vector<Int> teamColor;                     // its colours, empty when it has none
    Int wins = 0, losses = 0, ties = 0, rings = 0;  // over every season of the GM's
};
// Throws a StoreError when the file cannot be read.
SlotSummary readSlotSummary(int slot);
// Selects the slot and stores a fresh GameDetails there.
StoreOpenResult startNewGameInSlot(int slot);
// Removes the slot's files, when they are one of our saves or damaged; a file that is not
// ours, or newer, or read-only, is reported and left as it is. No slot is selected afterwards.
StoreOpenResult deleteSlot(int slot);

}  // namespace ostrel
