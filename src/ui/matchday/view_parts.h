// Views the match-day screens build alike: a centred label in the system font, and a
// horizontal row of views centred across.
#pragma once

#include <string>

#include "ui/kit/label.h"

namespace ostrel {

Label* addCentredLabel(View& parent, const std::string& name, double size, bool bold = true);
View* addCentredRow(View& parent, const std::string& name);

}  // namespace ostrel
