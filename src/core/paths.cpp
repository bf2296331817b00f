/*
 * Settles where the game's files live and replaces whole files by way of a temporary one. The
 * directory is fixed by whichever comes first, an explicit setting or the first call that asks for
 * it, and a later setting still replaces it; one mutex guards it. The throwing writer is a thin
 * layer over the one that returns a bool and passes its words on as the Failure's detail.
 */
#include "core/paths.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

#include "core/failure.h"

namespace ostrel {
namespace {
std::mutex pathMutex;
std::filesystem::path chosenDirectory;

std::filesystem::path defaultDirectory() {
    // A variable that is set but empty counts as unset; it would otherwise give the relative path
    // "ostrel".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ostrel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "ostrel";
}
}  // namespace

std::filesystem::path dataDirectory() {
    std::lock_guard lock(pathMutex);
    if (chosenDirectory.empty()) chosenDirectory = defaultDirectory();
    std::error_code error;
    // Runs on every call, so a directory removed while the game runs is made again.
    std::filesystem::create_directories(chosenDirectory, error);
    return chosenDirectory;
}

void setDataDirectory(const std::filesystem::path& directory) {
    std::lock_guard lock(pathMutex);
    chosenDirectory = directory;
}

bool tryWriteFileAtomically(const std::filesystem::path& file, const std::string& contents,
                            std::string* error) {
    std::filesystem::path temporary = file;
    // Beside the target, so the rename stays within one file system: "a.json" goes through
    // "a.json.tmp".
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        // Pushes the buffer out before the state is read, since a full disk may show only here.
        out.flush();
        if (!out.good()) {
            if (error) *error = "cannot write " + temporary.string();
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(temporary, file, failure);
    if (failure) {
        if (error) *error = "cannot replace " + file.string() + ": " + failure.message();
        std::filesystem::remove(temporary, failure);
        return false;
    }
    return true;
}

void writeFileAtomically(const std::filesystem::path& file, const std::string& contents) {
    std::string error;
    if (!tryWriteFileAtomically(file, contents, &error))
        throw Failure("The game could not write " + file.filename().string() + ".", error);
}

}  // namespace ostrel
