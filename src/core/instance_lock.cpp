/*
 * Takes an exclusive flock on a file in the data directory and keeps the result as an outcome with
 * a detail text. The constructor does all the locking, and its early returns leave Unwritable
 * unless another holder makes it Busy. Only a holder keeps the descriptor open for later address
 * writes.
 */
#include "core/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ostrel {

InstanceLock::InstanceLock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        detail_ = error.message();
        return;
    }
    const std::string file = (directory / kFileName).string();
    // No O_TRUNC: the lock is not won yet, and truncating would wipe the holder's address.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        detail_ = std::strerror(errno);
        return;
    }
    // A lock of the open file, not of the process: it goes with the process however it ends.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why != EWOULDBLOCK) {
            detail_ = std::strerror(why);
            release();
            return;
        }
        outcome_ = Outcome::Busy;
        char text[512];
        // flock is advisory, so the holder's file can be read without the lock.
        const ssize_t got = ::pread(fd_, text, sizeof text, 0);
        detail_.assign(text, got > 0 ? static_cast<std::size_t>(got) : 0);
        while (!detail_.empty() && detail_.back() == '\n') detail_.pop_back();
        release();
        return;
    }
    // The directory must take a write, or nothing of the game could be kept.
    if (!write("")) {
        detail_ = std::strerror(errno);
        release();
        return;
    }
    outcome_ = Outcome::Held;
}

InstanceLock::~InstanceLock() {
    release();
}

void InstanceLock::release() {
    if (fd_ >= 0) ::close(fd_);
    // The destructor releases again after an early return; -1 prevents a second close.
    fd_ = -1;
}

bool InstanceLock::setAddress(const std::string& address) {
    return outcome_ == Outcome::Held && write(address);
}

bool InstanceLock::write(const std::string& address) {
    const std::string text = address + "\n";
    // Truncating first leaves no tail of a longer old address.
    return ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
           ::fdatasync(fd_) == 0;
}

}  // namespace ostrel
