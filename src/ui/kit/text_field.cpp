/*
 * Turns browser events into a field's text and editing state, fires the callbacks, and describes
 * that state for the tree.
 */
#include "ui/kit/text_field.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

// The flag is cleared before the callback, so a nested call returns at once.
void TextField::endEditing() {
    if (!editing) return;
    editing = false;
    if (onEndEditing) onEndEditing();
}

void TextField::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["text"] = text;
    props["placeholder"] = placeholder;
    if (textColor) props["textColor"] = writer.color(textColor);
    props["font"] = TreeWriter::font(font);
    if (keyboard != "default") props["keyboard"] = keyboard;
    props["editing"] = editing;
}

bool TextField::handleEvent(const Json& event) {
    const std::string type = event.at("type").get<std::string>();
    if (type == "type") {
        editing = true;
        text = event.at("text").get<std::string>();
        if (onEditingChanged) onEditingChanged();
        return true;
    }
    if (type == "focus") {
        editing = true;
        return true;
    }
    if (type == "return") {
        // Runs while `editing` is still true; if the handler ends editing itself, the call below
        // does nothing.
        if (onReturn) onReturn();
        endEditing();
        return true;
    }
    if (type == "blur") {
        endEditing();
        return true;
    }
    return View::handleEvent(event);
}

}  // namespace ostrel
