// One running game per data directory: a lock file there, held for the life of the process and
// holding the running game's address, so a second start names where the first one is.
#pragma once

#include <filesystem>
#include <string>

namespace ostrel {

class InstanceLock {
  public:
    enum class Outcome {
        Held,        // this process runs the directory
        Busy,        // another process does; `detail` is its address (empty while it starts)
        Unwritable,  // the directory cannot be made or written; `detail` says why
    };

    // Makes the directory when missing and takes its lock.
    explicit InstanceLock(const std::filesystem::path& directory);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Outcome outcome() const { return outcome_; }
    const std::string& detail() const { return detail_; }
    // Records the address a second start will name; false when it cannot be written.
    bool setAddress(const std::string& address);

    static constexpr const char* kFileName = "ostrel.lock";

  private:
    bool write(const std::string& address);
    void release();
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unwritable;
    std::string detail_;
};

}  // namespace ostrel
