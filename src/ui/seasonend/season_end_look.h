// The look the season's-end screens share: the bar in the user club's colour and labels in the
// system font (their segmented controls take the shared tint of screen_parts.h).
#pragma once

#include <string>

#include "ui/kit/label.h"
#include "ui/kit/navigation_item.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

// An opaque bar in the user club's primary colour with white title and buttons.
NavigationBarAppearance userClubBar();
// A label in the system font that wraps as it needs.
Label* addTextLabel(View& parent, const std::string& name, double size, bool bold,
                    const std::string& text = {});

}  // namespace ostrel
