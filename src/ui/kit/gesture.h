// Tap and swipe gestures attached to a view; the front end reports them as events.
#pragma once

#include <functional>
#include <string>

namespace ostrel {

enum class SwipeDirection { Left, Right, Up, Down };

std::string swipeDirectionName(SwipeDirection direction);

struct TapGesture {
    std::function<void()> onTap;
    bool cancelsTouchesInView = true;  // false lets taps reach the rows and buttons beneath
};

struct SwipeGesture {
    SwipeDirection direction = SwipeDirection::Right;
    std::function<void(SwipeDirection)> onSwipe;
};

}  // namespace ostrel
