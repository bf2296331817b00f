// Season labels by the display setting of the game state.
#include "league/season_label.h"

#include <string>

#include "records/game_state.h"

namespace ostrel {

namespace {
// Only mode 0 looks at shortForm, so in the other modes both public functions return the same
// text. For season 2026 mode 0 joins 2025, or 25 when short, with 2026 % 100 = 26.
std::string label(Int season, bool shortForm) {
    const Int previous = season - 1;
    switch (gameState().sznYearDisplaySetting) {
        case 0:
            return std::to_string(shortForm ? previous % 100 : previous) + "/" +
                   std::to_string(season % 100);
        case 1:
            return std::to_string(previous);
        default:
            return std::to_string(season);
    }
}
}  // namespace

std::string sznYearLabel(Int season) {
    return label(season, false);
}
std::string sznYearLabelShort(Int season) {
    return label(season, true);
}

}  // namespace ostrel
