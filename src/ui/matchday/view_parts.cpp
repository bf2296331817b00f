/*
 * Adds a named label or row to the parent it is given, styles it and returns the pointer so the
 * caller can go on adjusting it.
 */
#include "ui/matchday/view_parts.h"

namespace ostrel {

Label* addCentredLabel(View& parent, const std::string& name, double size, bool bold) {
    auto* label = parent.add<Label>(name);
    label->font = Font::system(size, bold);
    label->alignment = "center";
    return label;
}

View* addCentredRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().spacing = 6;
    row->layout().align = "center";
    return row;
}

}  // namespace ostrel
