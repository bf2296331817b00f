/*
 * Writes a label's text and font, and its other properties only where they differ from the
 * defaults.
 */
#include "ui/kit/label.h"

#include <algorithm>

#include "ui/kit/tree_writer.h"

namespace ostrel {

void Label::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["text"] = text;
    if (textColor) props["textColor"] = writer.color(textColor);
    props["font"] = TreeWriter::font(font);
    if (alignment != "left") props["alignment"] = alignment;
    if (numberOfLines != 1) props["lines"] = numberOfLines;
    if (minimumScaleFactor > 0) {
        // At size 12 a factor of 0.5 becomes 9 / 12 = 0.75; at size 9 or less nothing is left to
        // shrink.
        const double smallest = std::max(minimumScaleFactor, kSmallestShrunkSize / font.size);
        if (smallest < 1) props["minScale"] = smallest;
    }
}

}  // namespace ostrel
