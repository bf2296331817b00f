// What a screen shows in the navigation bar: its title, bar buttons, and its own bar look,
// over the look shared by every bar.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/kit/button.h"

namespace ostrel {

struct NavigationBarAppearance {
    std::optional<Color> backgroundColor;
    std::optional<Color> titleColor;
    std::optional<Color> tintColor;
    std::optional<Font> titleFont;
    bool opaque = true;
};

// The look every navigation bar starts from (set at launch and by the tab bar).
NavigationBarAppearance& sharedNavigationBarAppearance();

class NavigationItem {
  public:
    std::string title;
    bool hidesBackButton = false;
    std::optional<NavigationBarAppearance> standardAppearance;

    Button* addRightButton(std::string name);
    Button* addLeftButton(std::string name);
    const std::vector<std::unique_ptr<Button>>& rightButtons() const { return right_; }
    const std::vector<std::unique_ptr<Button>>& leftButtons() const { return left_; }

  private:
    std::vector<std::unique_ptr<Button>> right_, left_;
};

}  // namespace ostrel
