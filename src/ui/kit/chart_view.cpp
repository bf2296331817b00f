/*
 * Turns the chart's marks and axes into JSON properties on top of those of the base view. Both
 * arrays are written even when empty, while domains, placeholder and most styling of a mark appear
 * only when set, so a reader must supply the defaults for absent keys.
 */
#include "ui/kit/chart_view.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

void ChartView::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    // Indexed by the enum's numeric value, so both lists must keep the order of ChartMark::Type
    // and ChartAxis::Position; a new enumerator needs its name here too, or the index runs past
    // the end.
    static const char* types[] = {"line", "area", "point", "rule"};
    static const char* positions[] = {"bottom", "leading", "trailing"};
    Json m = Json::array();
    for (const auto& mark : marks) {
        Json j = {{"type", types[static_cast<int>(mark.type)]},
                  {"x", mark.x},
                  {"y", mark.y},
                  {"color", writer.color(mark.color)},
                  {"lineWidth", mark.lineWidth}};
        if (mark.type == ChartMark::Type::Area) {
            j["yStart"] = mark.yStart;
            j["yEnd"] = mark.yEnd;
        }
        // From here on a value equal to its default is left out: a mark with "linear"
        // interpolation and symbolSize 0 carries neither key.
        if (!mark.series.empty()) j["series"] = mark.series;
        if (!mark.dash.empty()) j["dash"] = mark.dash;
        if (mark.interpolation != "linear") j["interpolation"] = mark.interpolation;
        if (mark.symbolSize) j["symbolSize"] = mark.symbolSize;
        if (!mark.gradient.empty()) {
            Json stops = Json::array();
            for (const auto& s : mark.gradient)
                stops.push_back({{"color", writer.color(s.color)}, {"opacity", s.opacity}});
            j["gradient"] = std::move(stops);
        }
        m.push_back(std::move(j));
    }
    props["marks"] = std::move(m);
    Json a = Json::array();
    for (const auto& axis : axes)
        a.push_back({{"position", positions[static_cast<int>(axis.position)]},
                     {"values", axis.values},
                     {"labels", axis.labels},
                     {"grid", axis.gridLines},
                     {"strokeWidth", axis.strokeWidth}});
    props["axes"] = std::move(a);
    // A domain becomes a two-number array, first then second: the pair (0, 40) is written as 0 and
    // 40.
    if (xDomain) props["xDomain"] = {xDomain->first, xDomain->second};
    if (yDomain) props["yDomain"] = {yDomain->first, yDomain->second};
    if (!placeholder.empty()) props["placeholder"] = placeholder;
}

}  // namespace ostrel
