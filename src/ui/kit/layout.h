// The small layout vocabulary the browser maps onto CSS flexbox: every view lays out its
// children as a vertical or horizontal stack, or lays them over each other; sizes are fixed or
// flexible; a view can scroll its content.
#pragma once

#include <optional>
#include <string>

namespace ostrel {

enum class Axis { Vertical, Horizontal, Overlay };

struct Insets {
    double top = 0, left = 0, bottom = 0, right = 0;
    static Insets all(double v) { return {v, v, v, v}; }
    static Insets symmetric(double vertical, double horizontal) {
        return {vertical, horizontal, vertical, horizontal};
    }
    bool operator==(const Insets&) const = default;
};

struct Layout {
    Axis axis = Axis::Vertical;
    double spacing = 0;
    Insets padding;
    Insets margin;
    std::string align = "stretch";  // cross axis: "start", "center", "end", "stretch"
    std::string justify = "start";  // main axis: "start", "center", "end", "between"
    std::optional<double> width;
    std::optional<double> height;
    double grow = 0;  // share of the free space along the parent's axis
    bool scroll = false;
    bool wrap = false;  // a horizontal stack that wraps into rows (grids)
    // Growing children start from their own sizes and share what is left, rather than sharing
    // all the room: a strip of titles of unequal length where equal shares would cut the longest.
    bool byContent = false;
};

}  // namespace ostrel
