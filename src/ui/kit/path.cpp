/*
 * Collects path elements in call order and turns them into SVG path data. The builders give unused
 * fields fixed values, so the same calls make equal paths. svg() walks the elements once,
 * remembering whether a move or arc has come, which decides how the next arc begins.
 */
#include "ui/kit/path.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace ostrel {

Path& Path::moveTo(Point p) {
    elements_.push_back({Op::Move, p, {}, 0, 0, 0, true});
    return *this;
}
Path& Path::lineTo(Point p) {
    elements_.push_back({Op::Line, p, {}, 0, 0, 0, true});
    return *this;
}
Path& Path::quadTo(Point control, Point to) {
    elements_.push_back({Op::Quad, to, control, 0, 0, 0, true});
    return *this;
}
Path& Path::arc(Point centre, double radius, double start, double end, bool clockwise) {
    elements_.push_back({Op::Arc, centre, {}, radius, start, end, clockwise});
    return *this;
}
Path& Path::close() {
    elements_.push_back({Op::Close, {}, {}, 0, 0, 0, true});
    return *this;
}

namespace {
std::string num(double v) {
    // Values that would round to zero become plain 0, so -0.0002 gives "0" and not "-0"; 12.500
    // ends as "12.5" and 10.000 as "10".
    std::string s = fmt::format("{:.3f}", std::abs(v) < 5e-4 ? 0.0 : v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}
std::string pt(Point p) {
    return num(p.x) + " " + num(p.y);
}
}  // namespace

std::string Path::svg() const {
    std::string out;
    bool started = false;
    auto add = [&](const std::string& part) {
        if (!out.empty()) out += ' ';
        out += part;
    };
    for (const Element& e : elements_) {
        switch (e.op) {
            case Op::Move:
                add("M " + pt(e.to));
                started = true;
                break;
            case Op::Line:
                add("L " + pt(e.to));
                break;
            case Op::Quad:
                add("Q " + pt(e.control) + " " + pt(e.to));
                break;
            case Op::Close:
                add("Z");
                break;
            case Op::Arc: {
                auto at = [&](double angle) {
                    return Point{e.to.x + e.radius * std::cos(angle),
                                 e.to.y + e.radius * std::sin(angle)};
                };
                double sweep = e.clockwise ? e.end - e.start : e.start - e.end;
                // Whole turns are added until the sweep isn't negative: clockwise from 3π/2 to π/2
                // gives -π, which becomes π.
                if (sweep < 0)
                    sweep += 2 * std::numbers::pi * std::ceil(-sweep / (2 * std::numbers::pi));
                // The arc's start is joined to the current point by a line, or opens the path when
                // no move or arc came before.
                add((started ? "L " : "M ") + pt(at(e.start)));
                started = true;
                // SVG cannot draw a whole turn in one arc: split it into pieces of at most half a
                // turn.
                int pieces =
                    std::max(1, static_cast<int>(std::ceil(sweep / std::numbers::pi - 1e-9)));
                // A clockwise circle from 0 to 2π gets two pieces with step π, ending at π and 2π.
                // No piece passes half a turn, so the large-arc flag stays 0.
                double step = sweep / pieces * (e.clockwise ? 1 : -1);
                for (int i = 1; i <= pieces; ++i)
                    add("A " + num(e.radius) + " " + num(e.radius) + " 0 0 " +
                        (e.clockwise ? "1 " : "0 ") + pt(at(e.start + step * i)));
                break;
            }
        }
    }
    return out;
}

}  // namespace ostrel
