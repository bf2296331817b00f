// Colours of the view layer: plain RGBA values or named colours of the asset catalogue, which
// have a light and a dark value and are resolved when a screen is drawn in its style.
#pragma once

#include <optional>
#include <string>

namespace ostrel {

enum class InterfaceStyle { Unspecified, Light, Dark };

struct ColorComponents {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const ColorComponents&) const = default;
};

class Color {
  public:
    Color() = default;  // clear
    static Color rgb(double r, double g, double b, double a = 1) {
        return Color(ColorComponents{r, g, b, a});
    }
    // Red, green and blue from 0 to 255, as the league's team colours are kept.
    static Color rgb255(long r, long g, long b) { return rgb(r / 255.0, g / 255.0, b / 255.0); }
    // A named colour of the catalogue; a name it lacks is a programming error.
    static Color named(const std::string& name);
    // Nullopt when the catalogue has no colour of that name.
    static std::optional<Color> find(const std::string& name);

    static Color clear() { return Color(); }
    static Color white() { return rgb(1, 1, 1); }
    static Color black() { return rgb(0, 0, 0); }
    static Color systemYellow() { return rgb(1, 0.8, 0); }
    static Color systemDarkGray() { return rgb(0.333, 0.333, 0.333); }
    static Color systemLightGray() { return rgb(0.667, 0.667, 0.667); }

    const std::string& name() const { return name_; }  // empty for a plain colour
    bool isNamed() const { return !name_.empty(); }
    ColorComponents value(InterfaceStyle style) const;
    Color withAlpha(double a) const;
    // "#RRGGBBAA" in the given style.
    std::string hex(InterfaceStyle style) const;
    bool operator==(const Color&) const = default;

  private:
    explicit Color(ColorComponents value) : light_(value), dark_(value) {}
    std::string name_;
    ColorComponents light_{0, 0, 0, 0};
    ColorComponents dark_{0, 0, 0, 0};
};

}  // namespace ostrel
