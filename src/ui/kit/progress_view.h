// A horizontal progress bar (0 to 1) and a spinning activity indicator.
#pragma once

#include "ui/kit/view.h"

namespace ostrel {

// Plain data: the fields are read when describe() runs, so a change shows in the next description.
class ProgressView : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "progress"; }

    double progress = 0;
    std::optional<Color> progressTintColor;
    std::optional<Color> trackTintColor;

    void describe(Json& props, TreeWriter& writer) const override;
};

class ActivityIndicator : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "spinner"; }

    bool animating = false;
    // With this set, a stopped spinner is described as hidden, whatever View wrote; without it,
    // the still spinner keeps View's own hidden state.
    bool hidesWhenStopped = true;
    std::optional<Color> color;
    void startAnimating() { animating = true; }
    void stopAnimating() { animating = false; }

    void describe(Json& props, TreeWriter& writer) const override;
};

}  // namespace ostrel
