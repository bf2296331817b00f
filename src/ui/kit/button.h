// A button: a title and/or an image, with a tap action and, for steppers, press, tick and
// release events so a held button can repeat: the page ticks while the button is held.
#pragma once

#include <functional>

#include "ui/kit/font.h"
#include "ui/kit/symbol.h"
#include "ui/kit/view.h"

namespace ostrel {

class Button : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "button"; }

    std::string title;
    std::optional<Color> titleColor;
    Font font = Font::system(15, true);
    Symbol symbol;       // or none
    std::string image;   // a plain image name, or empty
    bool enabled = true;

    std::function<void()> onTap;
    std::function<void()> onPress;          // touch down
    std::function<void(int ticks)> onTick;  // held down by the page for so many 0.1 s
    std::function<void()> onRelease;        // touch up, inside or outside

    // What a tap does in code (a screen "pressing" its own button).
    void sendTap() {
        if (enabled && onTap) onTap();
    }

    void describe(Json& props, TreeWriter& writer) const override;
    bool handleEvent(const Json& event) override;
};

}  // namespace ostrel
