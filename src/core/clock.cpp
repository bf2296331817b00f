/*
 * Gives the current time from the system clock, or the fixed moment while one is set; a mutex
 * guards that moment, so threads can read it during a change.
 */
#include "core/clock.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace ostrel {
namespace {
std::mutex clockMutex;
std::optional<Date> fixedMoment;
}  // namespace

Date currentDate() {
    {
        std::lock_guard lock(clockMutex);
        if (fixedMoment) return *fixedMoment;
    }
    using namespace std::chrono;
    auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return Date{static_cast<double>(micros) / 1e6};
}

void setFixedClock(std::optional<Date> moment) {
    std::lock_guard lock(clockMutex);
    fixedMoment = moment;
}

}  // namespace ostrel
