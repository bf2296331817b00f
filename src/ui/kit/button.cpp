#include "ui/kit/button.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

void Button::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["title"] = title;
    if (titleColor) props["titleColor"] = writer.color(titleColor);
    props["font"] = TreeWriter::font(font);
    if (!symbol.empty()) props["symbol"] = symbol.name();
    if (!image.empty()) props["image"] = image;
    if (!enabled) props["enabled"] = false;
    if (onPress || onTick || onRelease) props["holdable"] = true;
    // A button given nothing to show is how a screen hides one (a bar button's title blanked):
    // the page keeps its place but neither shows it nor lets it be touched. One whose symbol
    // cannot be drawn is not: it shows as the empty box it is.
    if (title.empty() && symbol.empty() && image.empty() && !backgroundColor) props["blank"] = true;
}

bool Button::handleEvent(const Json& event) {
    if (!enabled) return true;  // a disabled button swallows the touch
    const std::string type = event.at("type").get<std::string>();
    if (type == "tap") {
        if (onTap)
            onTap();
        else
            View::handleEvent(event);
        return true;
    }
    if (type == "press") {
        if (onPress) onPress();
        return true;
    }
    if (type == "tick") {
        if (onTick) onTick(event.at("ticks").get<int>());
        return true;
    }
    if (type == "release") {
        if (onRelease) onRelease();
        return true;
    }
    return View::handleEvent(event);
}

}  // namespace ostrel
