/*
 * Holds one flag, false at first, that callers read and set by reference.
 */
#include "ui/seasonend/season_end_flow.h"

namespace ostrel {

bool& seasonEndReviewFlag() {
    static bool raised = false;
    return raised;
}

}  // namespace ostrel
