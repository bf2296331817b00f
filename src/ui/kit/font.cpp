#include "ui/kit/font.h"

#include <string_view>

namespace ostrel {
namespace {

struct BundledFont {
    std::string_view name;
    std::string_view family;
    bool bold;
};

// The faces the browser client ships (web/fonts); any other name is missing.
constexpr BundledFont kFonts[] = {
    {"Jost-Bold", "Jost", true},
};

}  // namespace

std::optional<Font> Font::named(const std::string& name, double size) {
    for (const auto& f : kFonts)
        if (f.name == name) return Font{std::string(f.family), size, f.bold};
    return std::nullopt;
}

}  // namespace ostrel
