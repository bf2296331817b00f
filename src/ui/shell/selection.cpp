/*
 * Keeps one Selection for the whole program, reset in place so references to it stay valid.
 */
#include "ui/shell/selection.h"

namespace ostrel {

Selection& selection() {
    static Selection state;
    return state;
}

void resetSelection() {
    selection() = Selection{};
}

}  // namespace ostrel
