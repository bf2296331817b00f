/*
 * Capitalises a copy of the text byte by byte.
 */
#include "ui/look/text_case.h"

#include <cctype>

namespace ostrel {

std::string upperCase(std::string text) {
    // The unsigned char cast matters: toupper is undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace ostrel
