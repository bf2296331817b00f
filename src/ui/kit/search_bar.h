// A search bar: a search field (reachable as the subview "searchField" for its colour and
// font), text-changed and cancel events, and a cancel button while editing.
#pragma once

#include <functional>

#include "ui/kit/text_field.h"

namespace ostrel {

class SearchBar : public View {
  public:
    explicit SearchBar(std::string name = {});
    std::string_view kind() const override { return "searchBar"; }

    TextField& searchField() { return *field_; }
    const std::string& text() const { return field_->text; }
    void setText(std::string text) { field_->text = std::move(text); }
    std::string placeholder;
    bool showsCancelButton = true;

    std::function<void(const std::string&)> onTextChanged;
    std::function<void()> onCancel;
    std::function<void()> onSearch;

    bool scopesChildren() const override { return true; }
    void describe(Json& props, TreeWriter& writer) const override;
    bool handleEvent(const Json& event) override;

  private:
    TextField* field_;
};

}  // namespace ostrel
