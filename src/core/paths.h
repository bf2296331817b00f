// Where the game keeps its files: --data-dir, else $XDG_DATA_HOME/ostrel,
// else ~/.local/share/ostrel.
#pragma once

#include <filesystem>

namespace ostrel {

std::filesystem::path dataDirectory();  // created on first use
void setDataDirectory(const std::filesystem::path& directory);

// Writes a whole file through a temporary file and a rename, so a crash leaves the old one. A
// file that cannot be written throws a Failure and leaves the old one as it was.
void writeFileAtomically(const std::filesystem::path& file, const std::string& contents);
// The same, with a failure told in words and the old file left as it was (files the player
// asks for, such as an export).
bool tryWriteFileAtomically(const std::filesystem::path& file, const std::string& contents,
                            std::string* error);

}  // namespace ostrel
