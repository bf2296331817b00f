/*
 * Adds the bar's and the spinner's own properties to those View writes; a colour is written only
 * when set.
 */
#include "ui/kit/progress_view.h"

#include <algorithm>

#include "ui/kit/tree_writer.h"

namespace ostrel {

void ProgressView::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    // Clamped in the output alone: 1.3 is sent as 1, while the field keeps 1.3.
    props["progress"] = std::clamp(progress, 0.0, 1.0);
    if (progressTintColor) props["progressTint"] = writer.color(progressTintColor);
    if (trackTintColor) props["trackTint"] = writer.color(trackTintColor);
}

void ActivityIndicator::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["animating"] = animating;
    if (!animating && hidesWhenStopped) props["hidden"] = true;
    if (color) props["color"] = writer.color(color);
}

}  // namespace ostrel
