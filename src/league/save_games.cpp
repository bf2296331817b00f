#include "league/save_games.h"

#include "league/era_salaries.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "store/store.h"

namespace ostrel {

SlotLoad loadSlot(int slot, std::string* message) {
    resetGameState();
    StoreOpenResult opened = openSaveSlot(slot);
    if (!opened) {
        if (message) *message = opened.message;
        return SlotLoad::Damaged;
    }
    auto details = firstGameDetails();
    if (!details) return SlotLoad::Empty;
    gameState().initialSeason = details->initialSeasonGame;
    applySalaryCapEra(details->initialSeasonGame);
    gameState().slotLoadFlag = true;
    return details->versionNum > 30 ? SlotLoad::Load : SlotLoad::Update;
}

StoreOpenResult startNewGameInSlot(int slot) {
    resetGameState();
    StoreOpenResult opened = openSaveSlot(slot);
    if (!opened) return opened;
    GameDetails details;
    gameState().initialSeason = details.initialSeasonGame;
    store().write([&](WriteTx& tx) { tx.add(details); });
    applySalaryCapEra(details.initialSeasonGame);
    return {};
}

StoreOpenResult deleteSlot(int slot) {
    resetGameState();
    // The files go whole: nothing runs inside a save that may be damaged.
    return removeStoreFile(slotFile(slot));
}

}  // namespace ostrel
