// Saves as the game leaves them, for the slot screen's tests: a built league whose GM has taken
// his club, copied into a slot, the means to change a slot's file behind the game's back and to
// read it whole, and the slot screen shown over them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "shell_fixture.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::testing {

// The slot screen's tests: the screen shown anew, as the player opens it.
class SlotScreenTest : public ShellTest {
  protected:
    SlotsVC& show() {
        screen = std::make_shared<SlotsVC>();
        application().setRootViewController(screen);
        return *screen;
    }
    std::shared_ptr<SlotsVC> screen;
};

// Copies into the slot's file a league as a new game leaves it once the GM takes his club in
// its last write: the generated league of seed 1 at the start of its regular season, the GM at
// the away club of its first game. Made once a test. Returns that club.
std::string putBuiltSave(int slot);

// Copies into the slot's file a save the game's previous version wrote (schema 36): a new game at
// the start of its regular season, its first week played, the GM at "ASP".
void putSchema36Save(int slot);

// SQL that gives a save of this version the shape of an older one's: every class's counters
// back in its own table, and the schema version `version`.
std::string asAnOlderVersion(int version);

// Leaves the slot's save as another program leaves it when it stops in the middle of `sql`, run
// in rollback-journal mode: the file partly written, the journal of the change beside it.
void cutShort(int slot, const std::string& sql);

// Runs SQL in a file behind the store's back, as a hand or another program would.
void craft(const std::filesystem::path& file, const std::string& sql);

// The iden of a table's first record in a file, read behind the store's back.
std::string firstIden(const std::filesystem::path& file, const std::string& table);

// The files of a slot (its file and any beside it), each with its size and a digest of its bytes.
std::map<std::string, std::string> slotFiles(int slot);

}  // namespace ostrel::testing
