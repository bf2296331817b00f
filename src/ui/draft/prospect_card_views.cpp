/*
 * Adds ready-styled views to a parent and returns a pointer to each, so the card can fill or
 * restyle it. Labels, titles, captions and badges all start from cardLabel, and the special ones
 * then override what it set.
 */
#include "ui/draft/prospect_card_views.h"

namespace ostrel {

View* cardRow(View& parent, const std::string& name) {
    View* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().align = "center";
    row->layout().spacing = 6;
    return row;
}

View* cardColumn(View& parent, const std::string& name) {
    View* column = parent.add<View>(name);
    column->layout().align = "start";
    column->layout().spacing = 2;
    return column;
}

Label* cardLabel(View& parent, const std::string& name, double size, bool bold,
                 const std::string& alignment) {
    auto* label = parent.add<Label>(name);
    label->font = Font::system(size, bold);
    label->textColor = Color::named("CustomBlack");
    label->alignment = alignment;
    return label;
}

Label* cardTitle(View& parent, const std::string& name, const std::string& text) {
    Label* title = cardLabel(parent, name, 13, true);
    title->text = text;
    // Must follow cardLabel, which sets the ordinary text colour.
    title->textColor = Color::named("CustomDarkGray");
    title->layout().margin.top = 4;
    return title;
}

// Returns the figure's label with its text still unset; the caption is reachable through its name
// alone. The caption's grow takes the spare width and pushes the figure to the right edge.
Label* addCaptionedValue(View& row, const std::string& name, const std::string& caption) {
    Label* label = cardLabel(row, name + "Caption", 12, false);
    label->text = caption;
    label->layout().grow = 1;
    return cardLabel(row, name, 14, true, "right");
}

Label* gradeBadge(View& parent, const std::string& name) {
    Label* badge = cardLabel(parent, name, 13, true, "center");
    badge->textColor = Color::white();
    badge->layout().width = 44;
    badge->layout().height = 22;
    badge->layer().cornerRadius = 4;
    badge->layer().masksToBounds = true;
    return badge;
}

}  // namespace ostrel
