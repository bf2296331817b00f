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
    Damaged,  // the file cannot be opened: can only be deleted
};
SlotLoad loadSlot(int slot, std::string* message = nullptr);
// Selects the slot and stores a fresh GameDetails there.
StoreOpenResult startNewGameInSlot(int slot);
// Empties the slot in one write; a damaged file is removed instead.
StoreOpenResult deleteSlot(int slot);

}  // namespace ostrel
