// A failure of the world, not of the program: a full disk, a damaged or read-only save, a failed
// download. What it interrupted is undone, it travels up to the screens' event boundary, and the
// player reads its message there; the game goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace ostrel {

class Failure : public std::runtime_error {
  public:
    // `message` is a plain sentence for the player; `detail` is for the log.
    explicit Failure(const std::string& message, std::string detail = {})
        : std::runtime_error(message), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

  private:
    std::string detail_;
};

}  // namespace ostrel
