/*
 * Small builders that each add a named child to a parent view, give it the look list rows share
 * and return a raw pointer, so the caller can go on adjusting it. circleBadge is made from the
 * others: an overlay stack holding a square circle symbol with a bold white figure.
 */
#include "ui/shell/cell_layout.h"

namespace ostrel {

Label* cellLabel(View& parent, const std::string& name, double size, bool bold,
                 const std::string& alignment) {
    auto* l = parent.add<Label>(name);
    l->font = Font::system(size, bold);
    l->textColor = Color::named("CustomDarkGray");
    l->alignment = alignment;
    return l;
}

View* cellStack(View& parent, const std::string& name, Axis axis) {
    auto* v = parent.add<View>(name);
    v->layout().axis = axis;
    v->layout().align = "center";
    v->layout().justify = "center";
    return v;
}

ImageView* squareImage(View& parent, const std::string& name, double side) {
    auto* image = parent.add<ImageView>(name);
    image->layout().width = side;
    image->layout().height = side;
    return image;
}

std::pair<ImageView*, Label*> circleBadge(View& parent, const std::string& circleName,
                                          const std::string& labelName, double side) {
    View* badge = cellStack(parent, "", Axis::Overlay);
    badge->layout().width = side;
    badge->layout().height = side;
    auto* circle = squareImage(*badge, circleName, side);
    circle->setSymbol("circle.fill");
    // The figure's size follows the badge: a side of 36 gets 15 points, while 32 or less gets 12.
    Label* figure = cellLabel(*badge, labelName, side > 32 ? 15 : 12, true, "center");
    figure->textColor = Color::white();
    return {circle, figure};
}

}  // namespace ostrel
