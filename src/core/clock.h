// Points in time and the one clock that gives the current time (tests can fix it).
#pragma once

#include <compare>
#include <optional>

namespace ostrel {

// A moment as seconds since 1970-01-01 UTC, the way saves store it.
struct Date {
    double secondsSince1970 = 0;
    auto operator<=>(const Date&) const = default;
};

Date currentDate();
// Fixes the clock at a moment (tests); nullopt returns to the system clock.
void setFixedClock(std::optional<Date> moment);

}  // namespace ostrel
