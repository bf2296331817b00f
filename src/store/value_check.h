// The store's look at the values of a file before it is opened. The store writes numbers and
// UTF-8 text only, its lists of numbers in the form it reads them: a blob, text that is not
// UTF-8 or a list of numbers that does not read was put there by something else, and would
// fail the screen or week that reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

class Database;

// The first value the store would not have written, as "Table.column holds ...", or nothing.
// Reads every row of every table; the lists of numbers are known by the record classes' fields.
std::optional<std::string> findForeignValue(Database& db);

// A value as a message about it quotes it: a long one is cut short.
std::string quotedValue(std::string_view value);

}  // namespace ostrel
