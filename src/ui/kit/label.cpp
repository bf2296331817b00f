#include "ui/kit/label.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

void Label::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["text"] = text;
    if (textColor) props["textColor"] = writer.color(textColor);
    props["font"] = TreeWriter::font(font);
    if (alignment != "left") props["alignment"] = alignment;
    if (numberOfLines != 1) props["lines"] = numberOfLines;
    if (minimumScaleFactor > 0 && minimumScaleFactor < 1) props["minScale"] = minimumScaleFactor;
}

}  // namespace ostrel
