// Fonts: the system font at a size and weight, or a named font of our bundle. A name we do
// not bundle falls back to our bold face instead of stopping the program.
#pragma once

#include <optional>
#include <string>

namespace ostrel {

struct Font {
    std::string family = "system";  // "system" or a bundled family ("Jost")
    double size = 17;
    bool bold = false;
    bool operator==(const Font&) const = default;

    static Font system(double size, bool bold = false) { return {"system", size, bold}; }
    // Nullopt when the bundle has no font of that name.
    static std::optional<Font> named(const std::string& name, double size);
    // Our bundled bold face, the stand-in for any display font that is missing.
    static Font bundledBold(double size) { return {"Jost", size, true}; }
    static Font namedOrFallback(const std::string& name, double size) {
        return named(name, size).value_or(bundledBold(size));
    }
};

}  // namespace ostrel
