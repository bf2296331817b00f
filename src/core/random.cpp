/*
 * Turns raw 64-bit words into whole numbers and fractions without favouring any value. Draws end
 * in nextRaw, which takes the source a RandomScope has set on the thread, or else the shared
 * generator under its spin lock. Both kinds of source run the same algorithm on four words of
 * state, so equal seeds give equal sequences in either.
 */
#include "core/random.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "core/save_check.h"

namespace ostrel {
namespace {

// xoshiro256**: fast, well tested, and small enough to reseed cheaply.
struct Xoshiro {
    // The four words belong to a Source or a RandomSource; a temporary Xoshiro therefore still
    // advances its owner's state.
    std::uint64_t* s;

    static std::uint64_t splitmix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // splitmix steps its counter and mixes it one-to-one, so the four words all differ. They
    // cannot all be zero, a state the generator would never leave.
    void seed(std::uint64_t value) {
        for (int i = 0; i < 4; ++i) s[i] = splitmix(value);
    }
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

std::uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Draws take a few instructions, so a spin lock guards the generator: it costs a fraction of
// a mutex when, as nearly always, one thread draws at a time.
struct Source {
    std::atomic_flag busy;
    std::uint64_t state[4]{};
    // Points into this same object, which holds because the atomic_flag keeps a Source from being
    // copied or moved.
    Xoshiro gen{state};
    Source() { gen.seed(systemSeed()); }
};

Source& source() {
    static Source instance;
    return instance;
}

class Hold {
  public:
    explicit Hold(Source& src) : src_(src) {
        while (src_.busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    // Pairs with the acquire in the constructor, so the next holder sees the state words this one
    // wrote.
    ~Hold() { src_.busy.clear(std::memory_order_release); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

  private:
    Source& src_;
};

// Draws from this source take no lock, so one RandomSource must not be in use on two threads at
// once.
thread_local RandomSource* ownSource = nullptr;

std::uint64_t nextRaw() {
    if (ownSource) return ownSource->next();
    Source& src = source();
    Hold hold(src);
    return src.gen.next();
}

// Uniform in 0 ... bound-1 for an unsigned bound >= 1, by rejection.
std::uint64_t belowUnsigned(std::uint64_t bound) {
    // The limit is a multiple of bound, so below it every remainder comes equally often. With
    // words of 0 to 255 and a bound of 10 it would be 255 - 5 = 250, and 250 to 255 would be drawn
    // again.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % bound;
    for (;;) {
        std::uint64_t x = nextRaw();
        if (x < limit) return x % bound;
    }
}

}  // namespace

std::int64_t randomBelow(std::int64_t n) {
    OSTREL_SAVE_CHECK(n >= 1, "a random draw below " + std::to_string(n));
    return static_cast<std::int64_t>(belowUnsigned(static_cast<std::uint64_t>(n)));
}

std::int64_t randomInRange(std::int64_t lo, std::int64_t hi) {
    OSTREL_SAVE_CHECK(lo <= hi,
                      "a random draw in " + std::to_string(lo) + " ... " + std::to_string(hi));
    // Unsigned, as hi - lo can overflow a signed number: -3 ... 4 gives a span of 7, hence eight
    // values. Over the full range span + 1 would wrap to 0, so a raw word is taken as it is.
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    if (span == std::numeric_limits<std::uint64_t>::max())
        return static_cast<std::int64_t>(nextRaw());
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + belowUnsigned(span + 1));
}

double randomFraction(double lo, double hi) {
    OSTREL_SAVE_CHECK(lo <= hi && std::isfinite(hi - lo),
                      "a random fraction in " + std::to_string(lo) + " ... " + std::to_string(hi));
    constexpr std::uint64_t kSteps = 1ULL << 53;
    // One more than kSteps, so that k can reach kSteps itself; hi is then returned as given, free
    // of rounding.
    const std::uint64_t k = belowUnsigned(kSteps + 1);
    if (k == kSteps) return hi;
    return lo + (hi - lo) * static_cast<double>(k) / static_cast<double>(kSteps);
}

std::int64_t randomInt64() {
    return static_cast<std::int64_t>(nextRaw());
}

// Touches the shared generator only: a thread inside a RandomScope goes on with its own sequence.
void seedRandom(std::uint64_t seed) {
    Source& src = source();
    Hold hold(src);
    src.gen.seed(seed);
}

void seedRandomFromSystem() {
    seedRandom(systemSeed());
}

RandomSource::RandomSource(std::uint64_t seed) { Xoshiro{s_}.seed(seed); }

std::uint64_t RandomSource::next() { return Xoshiro{s_}.next(); }

// Remembers the source before it, so scopes nest. They must end in reverse order on the thread
// that began them, and the source must outlive its scope.
RandomScope::RandomScope(RandomSource& source) : previous_(ownSource) { ownSource = &source; }

RandomScope::~RandomScope() { ownSource = previous_; }

}  // namespace ostrel
