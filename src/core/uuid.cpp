/*
 * Builds each identifier from a clock reading, a counter and random bits, then writes it as text.
 * The clock state and the generator are kept per thread, so no lock is needed, and the increasing
 * order holds within one thread only.
 */
#include "core/uuid.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace ostrel {

namespace {

std::mt19937_64& uuidSource() {
    thread_local std::mt19937_64 gen{[] {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device()};
        return std::mt19937_64(seq);
    }()};
    return gen;
}

// The 8-4-4-4-12 upper-case text of a UUID's two halves.
std::string uuidText(std::uint64_t hi, std::uint64_t lo) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out(36, '-');
    int pos = 0;
    auto put = [&](std::uint64_t word, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) {
            // Steps over the dashes that the string was filled with.
            if (pos == 8 || pos == 13 || pos == 18 || pos == 23) ++pos;
            out[pos++] = digits[(word >> (i * 4)) & 0xF];
        }
    };
    put(hi, 16);
    put(lo, 16);
    return out;
}

// Keeps the low 62 bits and sets the top two to 10, so the fourth group begins with 8, 9, A or B.
constexpr std::uint64_t variantBits(std::uint64_t lo) {
    return (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // variant 1
}

}  // namespace

std::string newUuid() {
    // 48 bits of milliseconds and a 12-bit counter, never going back on this thread.
    thread_local std::uint64_t lastMillis = 0, counter = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::uint64_t millis = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    if (millis > lastMillis) {
        counter = 0;
    } else if (++counter > 0xFFF) {
        // The counter is used up, so the next millisecond is borrowed: after 1000 with 0xFFF comes
        // 1001 with 0. Calls stay at 1001 until the clock passes it.
        millis = lastMillis + 1;
        counter = 0;
    } else {
        millis = lastMillis;
    }
    lastMillis = millis;
    // Time stands above the version digit and the counter, so comparing the texts compares time
    // first, then counter.
    const std::uint64_t hi = ((millis & 0xFFFFFFFFFFFFULL) << 16) | 0x7000ULL | counter;
    return uuidText(hi, variantBits(uuidSource()()));
}

}  // namespace ostrel
