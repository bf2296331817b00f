#include "ui/kit/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
    return style == InterfaceStyle::Dark ? dark_ : light_;
}

Color Color::withAlpha(double a) const {
    Color c = *this;
    c.name_.clear();
    c.light_.a = a;
    c.dark_.a = a;
    return c;
}

std::string Color::hex(InterfaceStyle style) const {
    ColorComponents v = value(style);
    auto byte = [](double x) {
        return static_cast<unsigned>(std::lround(std::clamp(x, 0.0, 1.0) * 255));
    };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(v.r), byte(v.g), byte(v.b),
                  byte(v.a));
    return text;
}

}  // namespace ostrel
