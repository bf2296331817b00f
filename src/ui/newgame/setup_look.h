// The look the new-game screens share: the set-up colour in the navigation bar, and labels in
// the screens' type.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/kit/label.h"
#include "ui/kit/navigation_item.h"

namespace ostrel {

class FaceStack;
class ViewController;

// An opaque bar of `background` with a white title, as the set-up screens and the club preview
// show it.
NavigationBarAppearance setupBarAppearance(const Color& background);

// A new-game screen's root: the theme's background, padded, scrolling when it runs long.
std::unique_ptr<View> makeSetupRoot();
// The theme step and the screen's title in the set-up bar.
void showSetupTitle(ViewController& screen, const std::string& title);
// The GM's face on a light disc ("gmImageBg"), its nine layers "gmHead" ... "gmJersey".
FaceStack* addGmFace(View& parent, double size);

Label* addSetupLabel(View& parent, const std::string& name, const std::string& text, double size,
                     bool bold, std::optional<Color> color = Color::white());

}  // namespace ostrel
