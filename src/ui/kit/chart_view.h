// A chart as a model of marks (line, area, point and rule) over numeric axes; the browser draws
// it as SVG.
#pragma once

#include <vector>

#include "ui/kit/view.h"

namespace ostrel {

struct GradientStop {
    Color color;
    double opacity = 1;
};

struct ChartMark {
    enum class Type { Line, Area, Point, Rule };
    Type type = Type::Line;
    double x = 0;
    double y = 0;       // Line, Point, Rule (a rule is horizontal, across the plot)
    double yStart = 0;  // Area
    double yEnd = 0;    // Area
    std::string series;
    std::optional<Color> color;
    std::vector<GradientStop> gradient;  // Area fill, top to bottom
    double lineWidth = 2;
    std::vector<double> dash;
    std::string interpolation = "linear";  // or "catmullRom"
    double symbolSize = 0;                 // Point: the dot's width
};

struct ChartAxis {
    enum class Position { Bottom, Leading, Trailing };
    Position position = Position::Bottom;
    std::vector<double> values;       // empty: chosen by the browser
    std::vector<std::string> labels;  // one per value, or empty for the plain numbers
    bool gridLines = true;
    double strokeWidth = 1;
};

class ChartView : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "chart"; }

    std::vector<ChartMark> marks;
    std::vector<ChartAxis> axes;
    std::optional<std::pair<double, double>> xDomain;
    std::optional<std::pair<double, double>> yDomain;
    std::string placeholder;  // shown instead of an empty chart

    void describe(Json& props, TreeWriter& writer) const override;
};

}  // namespace ostrel
