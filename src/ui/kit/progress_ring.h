// A rating ring: a value on a circle, an inner ring colour, a value formatter for the text in
// its middle, and an animated run from the current value to a new one.
#pragma once

#include <functional>

#include "ui/kit/font.h"
#include "ui/kit/view.h"

namespace ostrel {

class ProgressRing : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "ring"; }

    double value() const { return value_; }
    void setValue(double value);
    double maxValue = 100;
    std::optional<Color> innerRingColor;
    std::optional<Color> outerRingColor;
    double innerRingWidth = 8;
    double outerRingWidth = 8;
    Font valueFont = Font::system(16, true);
    std::optional<Color> fontColor;
    // The text shown for a value; unset shows the whole number.
    std::function<std::string(double)> valueFormatter;

    // Runs from the current value to `to` over `duration` seconds.
    void startProgress(double to, double duration);
    double animationFrom() const { return from_; }
    double animationDuration() const { return duration_; }

    void describe(Json& props, TreeWriter& writer) const override;

  private:
    double value_ = 0;
    double from_ = 0;
    double begin_ = 0;
    double duration_ = 0;
};

}  // namespace ostrel
