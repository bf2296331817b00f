// Bezier paths of shape layers, kept as elements for tests and turned into SVG path data for
// the browser.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/geometry.h"

namespace ostrel {

class Path {
  public:
    enum class Op { Move, Line, Quad, Arc, Close };
    struct Element {
        Op op;
        Point to;                   // Move, Line, Quad: end point; Arc: centre
        Point control;              // Quad
        double radius = 0;          // Arc
        double start = 0, end = 0;  // Arc, radians
        bool clockwise = true;      // Arc, in screen coordinates (y down)
        bool operator==(const Element&) const = default;
    };

    Path& moveTo(Point p);
    Path& lineTo(Point p);
    Path& quadTo(Point control, Point to);
    Path& arc(Point centre, double radius, double start, double end, bool clockwise);
    Path& close();

    bool empty() const { return elements_.empty(); }
    const std::vector<Element>& elements() const { return elements_; }
    // SVG path data ("M 0 0 L 10 0"), numbers with at most three decimals.
    std::string svg() const;
    bool operator==(const Path&) const = default;

  private:
    std::vector<Element> elements_;
};

}  // namespace ostrel
