// Club colours of the records as colours of the view layer.
#pragma once

#include "records/team.h"
#include "ui/kit/color.h"

namespace ostrel {

inline Color uiColor(const Rgba& c) {
    return Color::rgb(c.red, c.green, c.blue, c.alpha);
}

}  // namespace ostrel
