// Seconds passed since a moment, on the steady clock: for the figures the bench prints.
#pragma once

#include <chrono>

namespace ostrel {

class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace ostrel
