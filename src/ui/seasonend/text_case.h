// Names in capitals, as the season's-end screens print them.
#pragma once

#include <string>

namespace ostrel {

std::string upperCase(std::string text);

}  // namespace ostrel
