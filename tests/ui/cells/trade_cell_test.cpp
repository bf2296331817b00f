// The trade row cell's row of the roster's pick list: the draft's season, the round with the
// pick's number (final, projected, or only where in the round it falls) and the club it came
// from, shaded by the draft's season.
#include <gtest/gtest.h>

#include "records/draft_pick.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

using TradeCell = LeagueScreenTest;

TEST_F(TradeCell, RosterPickRowsBySeasonAndWhereThePickCameFrom) {
    const TeamNew user = teamNamed(userCode), first = teamNamed("KPT");
    gameState().sznYearDisplaySetting = 0;
    struct Case {
        Int week, stage;  // the calendar: a regular-season week, or 0 and the off-season's stage
        Int season, round, pickNum;
        bool traded;
        std::string year, head, from, shade;
    };
    const Case cases[] = {
        // This season's draft, numbered for good until the draft has been held.
        {0, 6, season, 2, 17, false, "27/28", "Round 2 - Pick 17", "", "ThemeVeryLightGray"},
        {0, 7, season, 2, 17, false, "27/28", "Round 2 (Mid Pick)", "", "ThemeVeryLightGray"},
        // Next season's: numbered from the standings.
        {5, 0, season + 1, 1, 5, true, "28/29", "Round 1 - Pick 5 (Proj)", "(From KPT)",
         "CustomWhite"},
        {0, 3, season + 1, 4, 30, false, "28/29", "Round 4 - Pick 30 (Proj)", "", "CustomWhite"},
        // Later drafts: only where in the round.
        {5, 0, season + 2, 3, 9, false, "29/30", "Round 3 (Early Pick)", "", "ThemeVeryLightGray"},
        {5, 0, season + 2, 3, 10, true, "29/30", "Round 3 (Mid Pick)", "(From KPT)",
         "ThemeVeryLightGray"},
        {5, 0, season + 2, 3, 22, false, "29/30", "Round 3 (Mid Pick)", "", "ThemeVeryLightGray"},
        {5, 0, season + 2, 3, 23, false, "29/30", "Round 3 (Late Pick)", "", "ThemeVeryLightGray"},
        {5, 0, season + 3, 7, 1, false, "30/31", "Round 7 (Early Pick)", "", "CustomWhite"},
    };
    TradeCellVC cell(TradeCellVC::Prototype::RosterPick);
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        gameState().curPreSeasonWeek = c.stage;
        DraftPickNew pick;
        pick.season = c.season;
        pick.round = c.round;
        pick.pickNum = c.pickNum;
        pick.curTmIden = user.iden;
        pick.origTmIden = c.traded ? first.iden : user.iden;
        cell.configureRosterPick(pick);
        SCOPED_TRACE(c.head);
        EXPECT_EQ(cell.labelOne->text, c.year);
        EXPECT_EQ(cell.labelTwoHead->text, c.head);
        EXPECT_EQ(cell.labelThreeHead->text, c.from);
        EXPECT_EQ(colourName(cell.backgroundColor), c.shade);
    }
}

}  // namespace
}  // namespace ostrel::testing
