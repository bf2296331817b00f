/*
 * Passes edits and the return key of one inner text field up to the bar's owner, and handles the
 * browser's cancel event itself.
 */
#include "ui/kit/search_bar.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

SearchBar::SearchBar(std::string name) : View(std::move(name)) {
    field_ = add<TextField>("searchField");
    // The owner's callback is looked up at each edit, so it may be set after construction.
    field_->onEditingChanged = [this] {
        if (onTextChanged) onTextChanged(field_->text);
    };
    field_->onReturn = [this] {
        if (onSearch) onSearch();
    };
}

void SearchBar::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["placeholder"] = placeholder;
    props["cancel"] = showsCancelButton;
}

bool SearchBar::handleEvent(const Json& event) {
    if (event.at("type") == "cancel") {
        if (onCancel) onCancel();
        return true;
    }
    return View::handleEvent(event);
}

}  // namespace ostrel
