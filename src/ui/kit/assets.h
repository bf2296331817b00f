// The asset catalogue: named colours with light and dark values, the symbol names we draw
// icons for, and the image names screens may use. Names are keys only, never file paths.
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

// Symbol images: our own icons, one per name.
std::span<const std::string_view> symbolNames();
bool hasSymbol(std::string_view name);

// Plain images: registered by the screens' resources (faces, avatars, headlines).
void registerImageName(std::string name);
bool hasImage(std::string_view name);

}  // namespace ostrel
