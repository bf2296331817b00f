// The asset catalogue: named colours with light and dark values and the image names screens may
// use (the symbols are in symbol.h). Names are keys only, never file paths.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/kit/color.h"

namespace ostrel {

struct NamedColorRow {
    std::string_view name;
    ColorComponents light;
    ColorComponents dark;
};

std::span<const NamedColorRow> namedColorTable();
const NamedColorRow* findNamedColor(std::string_view name);

// Plain images: registered by the screens' resources (faces, avatars, headlines).
void registerImageName(std::string name);
bool hasImage(std::string_view name);

}  // namespace ostrel
