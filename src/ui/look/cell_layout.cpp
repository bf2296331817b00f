/*
 * Builds the small view groups that list cells are made of. Each function adds its views to the
 * given parent and returns pointers to those the caller will fill or adjust later; the larger
 * builders are put together from the stack, label and image ones.
 */
#include "ui/look/cell_layout.h"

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

// The tap sits on the row that holds both box and label, which is why either one answers. Nothing
// here changes the symbol after a tap: `act` or the caller has to do that through the returned
// box.
std::pair<ImageView*, Label*> addCheckToggle(View& parent, const std::string& check,
                                             const std::string& label, std::function<void()> act) {
    View* toggle = parent.add<View>(check + "Row");
    toggle->layout().axis = Axis::Horizontal;
    toggle->layout().align = "center";
    toggle->layout().spacing = 6;
    auto* box = toggle->add<ImageView>(check);
    box->setSymbol("square");
    box->tintColor = Color::named("CustomDarkGray");
    box->layout().width = 20;
    box->layout().height = 20;
    auto* text = toggle->add<Label>(label);
    text->font = Font::system(13, true);
    text->textColor = Color::named("CustomDarkGray");
    toggle->addTapGesture({std::move(act)});
    return {box, text};
}

std::array<ImageView*, 5> addStarRow(View& parent, const std::string& name) {
    View* stack = cellStack(parent, name + "s", Axis::Horizontal);
    std::array<ImageView*, 5> row{};
    // Names count from 1 and the array from 0, so the image ending in "1" is row[0].
    for (int s = 1; s <= 5; ++s)
        row[static_cast<std::size_t>(s - 1)] = squareImage(*stack, name + std::to_string(s), 10);
    return row;
}

// The circle is added before the label so that the figure lies over it. A side of 32 still takes
// the 12 point figure; anything larger takes 15.
std::pair<ImageView*, Label*> circleBadge(View& parent, const std::string& circleName,
                                          const std::string& labelName, double side) {
    View* badge = cellStack(parent, "", Axis::Overlay);
    badge->layout().width = side;
    badge->layout().height = side;
    auto* circle = squareImage(*badge, circleName, side);
    circle->setSymbol("circle.fill");
    Label* figure = cellLabel(*badge, labelName, side > 32 ? 15 : 12, true, "center");
    figure->textColor = Color::white();
    return {circle, figure};
}

}  // namespace ostrel
