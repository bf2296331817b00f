/*
 * Keeps the segment titles and the chosen index: a browser event goes through handleEvent to
 * choose, which stores the index before telling the owner, so the callback already reads the new
 * choice.
 */
#include "ui/kit/segmented_control.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

void SegmentedControl::setTitle(std::string title, int index) {
    // Reaching past the end fills the gap with empty titles: with two titles, index 4 makes five,
    // and 2 and 3 stay blank.
    if (index >= count()) titles_.resize(static_cast<std::size_t>(index) + 1);
    titles_[static_cast<std::size_t>(index)] = std::move(title);
}

void SegmentedControl::choose(int index) {
    // Only the range is checked, so choosing the segment already selected fires the callback
    // again.
    if (!enabled || index < 0 || index >= count()) return;
    selected_ = index;
    if (onValueChanged) onValueChanged();
}

void SegmentedControl::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["titles"] = titles_;
    props["selected"] = selected_;
    if (!enabled) props["enabled"] = false;
    if (selectedSegmentTintColor) props["selectedTint"] = writer.color(selectedSegmentTintColor);
    props["titleColor"] = writer.color(normalTitle.color);
    props["selectedTitleColor"] = writer.color(selectedTitle.color);
    props["font"] = TreeWriter::font(normalTitle.font);
    props["selectedFont"] = TreeWriter::font(selectedTitle.font);
}

bool SegmentedControl::handleEvent(const Json& event) {
    if (event.at("type") != "segment") return View::handleEvent(event);
    if (!enabled) return true;  // a disabled control swallows the touch
    choose(event.at("index").get<int>());
    return true;
}

}  // namespace ostrel
