/*
 * Looks up catalogue colours and turns any colour into hex text for a style. A colour carries both
 * its light and dark values from the start, so choosing a style later needs no second lookup.
 */
#include "ui/kit/color.h"

#include <algorithm>
#include <cmath>

#include "core/fatal.h"
#include "ui/kit/assets.h"

namespace ostrel {

std::optional<Color> Color::find(const std::string& name) {
    const NamedColorRow* row = findNamedColor(name);
    if (!row) return std::nullopt;
    Color c;
    c.name_ = name;
    c.light_ = row->light;
    c.dark_ = row->dark;
    return c;
}

Color Color::named(const std::string& name) {
    auto c = find(name);
    if (!c) OSTREL_FATAL("no colour named " + name + " in the catalogue");
    return *c;
}

ColorComponents Color::value(InterfaceStyle style) const {
    // Unspecified gives the light value.
    return style == InterfaceStyle::Dark ? dark_ : light_;
}

Color Color::withAlpha(double a) const {
    Color c = *this;
    // With another alpha it is no longer the catalogue's colour, so it becomes a plain one that
    // still differs by style.
    c.name_.clear();
    c.light_.a = a;
    c.dark_.a = a;
    return c;
}

std::string Color::hex(InterfaceStyle style) const {
    ColorComponents v = value(style);
    auto byte = [](double x) {
        // Clamped, then rounded: 0.8 gives 204, written "CC".
        return static_cast<unsigned>(std::lround(std::clamp(x, 0.0, 1.0) * 255));
    };
    // "#RRGGBBAA", written by hand: every coloured view of the tree asks for it.
    static constexpr char digits[] = "0123456789ABCDEF";
    // The first '#' stays; the other eight are overwritten with digits.
    std::string text(9, '#');
    std::size_t at = 1;
    for (double x : {v.r, v.g, v.b, v.a}) {
        const unsigned b = byte(x);
        text[at++] = digits[b >> 4];
        text[at++] = digits[b & 15];
    }
    return text;
}

}  // namespace ostrel
