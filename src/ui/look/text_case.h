// Names in capitals, as screens print them in titles and headers.
#pragma once

#include <string>

namespace ostrel {

std::string upperCase(std::string text);

}  // namespace ostrel
