// The fields of the events the browser sends (tap, select row, change segment, swipe, type,
// press, release, answer an alert, ...) with their kinds, and the fields each kind of event must
// carry, checked before any event reaches a control, so a crafted event is refused in words
// instead of failing inside one or acting on a guessed field. Besides its own fields, an event
// from the browser names the screen or alert it was made on ("screen") and the page that sent
// it ("page").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"

namespace ostrel {

// The most ticks of a held button one "tick" event carries: a page holds its ticks back while
// the game has not answered the last, and sends them together, at most a minute's at a time.
constexpr int kMostTicks = 600;

// Why the event cannot be taken, or nothing when every field it has is of its kind and it
// carries every field its kind needs. An event of a type the kit does not know passes: it is
// ignored, not refused.
std::optional<std::string> eventProblem(const Json& event);

// Whether the kit takes events of this type.
bool knownEventType(std::string_view type);

// What an event does to a text field being edited that it is not aimed at. Keeps: nothing (a
// scroll, a release, the system style). Leaves: the field is left first, as a click elsewhere
// leaves it, so what the player typed counts before the event acts. Own: one of a field's own
// editing events (focus, type, return, blur), which leaves another field being edited first.
enum class FieldEdit { Keeps, Leaves, Own };
FieldEdit eventFieldEdit(std::string_view type);

}  // namespace ostrel
