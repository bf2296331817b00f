// The one shared random source every chance event draws from. Seeded from the system;
// tests and the bench seed it to replay the same draws. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/fatal.h"
#include "core/save_check.h"

namespace ostrel {

// The bounds of a draw come from stored counts and ratings: a bound no save of the game holds
// (n below 1, lo above hi, an empty list) is a damaged save (DamagedSave), not a stop.

// Uniform whole number in 0 ... n-1 (no modulo bias). n must be at least 1.
std::int64_t randomBelow(std::int64_t n);
// Uniform whole number in lo ... hi, both ends included.
std::int64_t randomInRange(std::int64_t lo, std::int64_t hi);
// Uniform real number in lo ... hi, both ends included.
double randomFraction(double lo, double hi);
// One raw 64-bit draw, read as signed (a fair coin is "not negative").
std::int64_t randomInt64();

// Reseeds the shared source: same seed, same draws.
void seedRandom(std::uint64_t seed);
// Back to a seed taken from the system.
void seedRandomFromSystem();

// A source of its own for work that runs beside other work (a game of the week on the pool):
// while a RandomScope of it lives on a thread, every draw of that thread comes from it, so the
// work draws the same whatever runs beside it and in whatever order. Seed it from the shared
// source in a fixed order and one seed still gives one league.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed);
    std::uint64_t next();

  private:
    std::uint64_t s_[4]{};
};

class RandomScope {
  public:
    explicit RandomScope(RandomSource& source);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

  private:
    RandomSource* previous_;
};

template <class C>
auto& randomElement(C& items) {
    OSTREL_SAVE_CHECK(!items.empty(), "a random element of an empty list");
    return items[static_cast<std::size_t>(randomBelow(static_cast<std::int64_t>(items.size())))];
}

template <class C>
void randomShuffle(C& items) {
    const auto n = static_cast<std::int64_t>(items.size());
    for (std::int64_t i = 0; i + 1 < n; ++i) {
        std::int64_t j = i + randomBelow(n - i);
        if (j != i) std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
}

}  // namespace ostrel
