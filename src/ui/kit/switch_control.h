// An on/off switch; the player's toggle fires onValueChanged, setting it in code does not.
#pragma once

#include <functional>

#include "ui/kit/view.h"

namespace ostrel {

class Switch : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "switch"; }

    bool isOn = false;
    bool enabled = true;
    std::optional<Color> onTintColor;
    std::function<void()> onValueChanged;

    void describe(Json& props, TreeWriter& writer) const override;
    bool handleEvent(const Json& event) override;
};

}  // namespace ostrel
