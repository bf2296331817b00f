// The game's look at a save as a whole, after the store's look at each of its values. A file
// holding no GameDetails is an empty slot, and one whose season is 0 a new game never built
// (the slot screen wipes it), when it holds nothing only a built league holds. Any other save
// must hold every table and column a built save of its version has, a calendar the game can
// reach, and codes and links that name stored records.
#pragma once

#include <optional>
#include <string>

namespace ostrel {

class Database;

// The first thing found that the game cannot use, as `Record.field of record "iden" holds ...`,
// or nothing. The wiring installs it as the store's saveValueRules.
std::optional<std::string> lookAtSave(Database& db);

}  // namespace ostrel
