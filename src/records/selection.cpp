/*
 * Keeps one shared Selection, built on first use and replaced whole on reset.
 */
#include "records/selection.h"

namespace ostrel {

std::vector<std::string> prospectBrowseIdens;

Selection& selection() {
    static Selection state;
    return state;
}

void resetSelection() {
    selection() = Selection{};
}

}  // namespace ostrel
