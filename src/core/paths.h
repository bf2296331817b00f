// Where the game keeps its files: --data-dir, else $XDG_DATA_HOME/ostrel,
// else ~/.local/share/ostrel.
#pragma once

#include <filesystem>

namespace ostrel {

std::filesystem::path dataDirectory();  // created on first use
void setDataDirectory(const std::filesystem::path& directory);

// Writes a whole file through a temporary file and a rename, so a crash leaves the old one.
void writeFileAtomically(const std::filesystem::path& file, const std::string& contents);

}  // namespace ostrel
