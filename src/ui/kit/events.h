// The fields of the events the browser sends (tap, select row, change segment, swipe, type,
// press, release, answer an alert, ...) with their kinds, checked before any event reaches a
// control, so a crafted event is refused in words instead of failing inside one.
#pragma once

#include <optional>
#include <string>

#include "core/json.h"

namespace ostrel {

// Why the event cannot be taken, or nothing when every field it has is of its kind.
std::optional<std::string> eventProblem(const Json& event);

}  // namespace ostrel
