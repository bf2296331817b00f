// The keys a save's records must hold for the game's tables to read them: a position, a staff
// role, a coach's schemes. The rules that look such a key up stop the program on one the tables
// do not know, so a save holding one (a damaged or hand-edited file) is refused when the slot is
// looked at, before anything reads it.
#pragma once

#include <optional>
#include <string>

namespace ostrel {

class Database;

// The first record field holding a key the tables do not know, as `Record.field holds "99",
// which is not a position`, or nothing. Tables and fields the file does not have yet (an older
// save) are passed over. The wiring installs it as the store's saveValueRules.
std::optional<std::string> findUnknownSaveKey(Database& db);

}  // namespace ostrel
