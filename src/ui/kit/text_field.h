// A one-line text field. Typing in the browser changes the text and fires onEditingChanged;
// ending editing (return, or a tap elsewhere that dismisses the keyboard) clears `editing`.
#pragma once

#include <functional>

#include "ui/kit/font.h"
#include "ui/kit/view.h"

namespace ostrel {

class TextField : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "textField"; }

    std::string text;
    std::string placeholder;
    std::optional<Color> textColor;
    Font font = Font::system(15);
    std::string keyboard = "default";  // "default", "number", "url"
    bool editing = false;              // has the keyboard

    std::function<void()> onEditingChanged;
    std::function<void()> onReturn;
    std::function<void()> onEndEditing;

    void becomeFirstResponder() { editing = true; }
    void endEditing() override;

    void describe(Json& props, TreeWriter& writer) const override;
    bool handleEvent(const Json& event) override;
};

}  // namespace ostrel
