// Small builders of the prospect cards' views, in the cards' type: rows and columns, labels, a
// section title, a captioned figure and a grade on a coloured badge.
#pragma once

#include <string>

#include "ui/kit/label.h"

namespace ostrel {

// A horizontal stack that centres its children across, and a vertical one that starts them.
View* cardRow(View& parent, const std::string& name);
View* cardColumn(View& parent, const std::string& name);
// A label in the system font, in the card's text colour.
Label* cardLabel(View& parent, const std::string& name, double size, bool bold,
                 const std::string& alignment = "left");
// A section's title in small capitals.
Label* cardTitle(View& parent, const std::string& name, const std::string& text);
// A caption (`name` + "Caption") that fills the row, then the figure `name` at its right.
Label* addCaptionedValue(View& row, const std::string& name, const std::string& caption);
// A short text in white on a rounded badge whose colour the card sets.
Label* gradeBadge(View& parent, const std::string& name);

}  // namespace ostrel
