// A line or block of text.
#pragma once

#include "ui/kit/font.h"
#include "ui/kit/view.h"

namespace ostrel {

// The smallest size, in points, a label that shrinks to fit draws its text at: below it a
// name no longer reads on a phone.
inline constexpr double kSmallestShrunkSize = 9;

class Label : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "label"; }

    std::string text;
    std::optional<Color> textColor;  // unset: the style's text colour
    Font font = Font::system(17);
    std::string alignment = "left";  // "left", "center", "right"
    int numberOfLines = 1;           // 0: as many as needed
    // Above 0: a text too long for the label at its size shrinks, down to this share of it,
    // before it is cut short; never below kSmallestShrunkSize.
    double minimumScaleFactor = 0;

    void describe(Json& props, TreeWriter& writer) const override;
};

}  // namespace ostrel
