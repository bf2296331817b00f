// The look the season's-end screens share: the bar in the user club's colour, a segmented
// control tinted in a club's colour, and labels in the system font.
#pragma once

#include <string>

#include "ui/kit/label.h"
#include "ui/kit/navigation_item.h"
#include "ui/kit/segmented_control.h"

namespace ostrel {

// An opaque bar in the user club's primary colour with white title and buttons.
NavigationBarAppearance userClubBar();
// A light grey control whose chosen segment is `club`, titles at 11 points.
void tintSegments(SegmentedControl& control, const Color& club);
// A label in the system font that wraps as it needs.
Label* addTextLabel(View& parent, const std::string& name, double size, bool bold,
                    const std::string& text = {});

}  // namespace ostrel
