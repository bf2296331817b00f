// The store's look at the values of a file before it is opened. The store writes numbers and
// UTF-8 text only: a blob, or text that is not UTF-8, was put there by something else, and
// would be read as text that no screen can show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

class Database;

// The first value the store would not have written, as "Table.column holds ...", or nothing.
// Reads every row of every table.
std::optional<std::string> findForeignValue(Database& db);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool isUtf8(std::string_view text);

}  // namespace ostrel
