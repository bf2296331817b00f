// Finding a seed of the shared random source under which a draw comes out as a test needs.
#pragma once

#include <cstdint>
#include <functional>

#include "core/random.h"

namespace ostrel::testing {

// The first seed from 1 up under which `want` holds; it leaves the source seeded with it.
inline std::uint64_t seedWhere(const std::function<bool()>& want) {
    for (std::uint64_t seed = 1;; ++seed) {
        seedRandom(seed);
        if (want()) return seed;
    }
}

}  // namespace ostrel::testing
