// Season labels in each display mode.
#include "league/season_label.h"

#include <gtest/gtest.h>

#include "records/game_state.h"

namespace ostrel {
namespace {

// Checks the long and short season labels in each display mode. Mode 0 joins the year before and
// the season without padding, so 2101 gives 2100/1 and 0/1; mode 1 shows the year before, modes 2
// and 7 the season.
TEST(SeasonLabel, EachModeWritesTheSeasonItsWay) {
    struct Case {
        Int mode, season;
        const char* label;
        const char* shortLabel;
    };
    const Case cases[] = {
        {0, 2026, "2025/26", "25/26"}, {0, 2101, "2100/1", "0/1"}, {0, 2010, "2009/10", "9/10"},
        {1, 2026, "2025", "2025"},     {2, 2026, "2026", "2026"},  {7, 2031, "2031", "2031"},
    };
    for (const Case& c : cases) {
        resetGameState();
        gameState().sznYearDisplaySetting = c.mode;
        EXPECT_EQ(sznYearLabel(c.season), c.label) << c.mode << " " << c.season;
        EXPECT_EQ(sznYearLabelShort(c.season), c.shortLabel) << c.mode << " " << c.season;
    }
    resetGameState();
}

}  // namespace
}  // namespace ostrel
