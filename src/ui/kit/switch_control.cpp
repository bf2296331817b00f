/*
 * Writes the switch's state for the browser and takes its toggles, storing the new value before
 * the callback runs so that the owner reads it from isOn.
 */
#include "ui/kit/switch_control.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

void Switch::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["on"] = isOn;
    if (!enabled) props["enabled"] = false;
    if (onTintColor) props["onTint"] = writer.color(onTintColor);
}

bool Switch::handleEvent(const Json& event) {
    if (event.at("type") != "switch") return View::handleEvent(event);
    if (!enabled) return true;
    isOn = event.at("on").get<bool>();
    if (onValueChanged) onValueChanged();
    return true;
}

}  // namespace ostrel
