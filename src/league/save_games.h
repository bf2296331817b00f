// Loading, starting and deleting the game of a save slot: the slot's store file opened, the
// game state reset and the salary-cap era of the save applied.
#pragma once

#include <string>

#include "store/slots.h"

namespace ostrel {

// What the slot screen does with a slot. Each resets the game state first.
enum class SlotLoad {
    Load,     // a save at a current data version
    Update,   // a save at data version 30 or below: through the upgrade steps
    Empty,    // no GameDetails: can only be started or deleted
    Damaged,  // the file cannot be opened (damaged, foreign, newer, read-only): the message says
              // why
};
SlotLoad loadSlot(int slot, std::string* message = nullptr);
// Selects the slot and stores a fresh GameDetails there.
StoreOpenResult startNewGameInSlot(int slot);
// Removes the slot's files, when they are one of our saves or damaged; a file that is not
// ours, or newer, or read-only, is reported and left as it is. No slot is selected afterwards.
StoreOpenResult deleteSlot(int slot);

}  // namespace ostrel
