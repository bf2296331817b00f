/*
 * Names swipe directions by enum value, so the array must keep SwipeDirection's order.
 */
#include "ui/kit/gesture.h"

namespace ostrel {

std::string swipeDirectionName(SwipeDirection direction) {
    static const char* names[] = {"left", "right", "up", "down"};
    return names[static_cast<int>(direction)];
}

}  // namespace ostrel
