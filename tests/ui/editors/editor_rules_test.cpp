// The rules both editors derive alike: typed numbers, value colours, money and years, and the
// development curve drawn after an edit.
#include "ui/editors/editor_rules.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/random.h"
#include "records/game_state.h"

namespace ostrel::testing {
namespace {

TEST(EditorRules, TypedNumbersColoursMoneyAndYears) {
    EXPECT_EQ(parseWholeNumber("42"), 42);
    EXPECT_EQ(parseWholeNumber("-3"), -3);
    EXPECT_EQ(parseWholeNumber("+7"), 7);
    for (const char* bad : {"", "7a", " 7", "+", "+-1", "1.5", "99999999999999999999"})
        EXPECT_EQ(parseWholeNumber(bad), std::nullopt) << bad;
    // Potential boxes: 73 + 2 x the points.
    EXPECT_EQ(editorValueColor("0", 2, 73), Color::named("RatRed"));
    EXPECT_EQ(editorValueColor("1", 2, 73), Color::named("RatAmber"));
    EXPECT_EQ(editorValueColor("4", 2, 73), Color::named("RatGreen"));
    EXPECT_EQ(editorValueColor("7", 2, 73), Color::named("RatDarkGreen"));
    EXPECT_EQ(editorValueColor("", 2, 73), Color::clear());
    EXPECT_EQ(editorMoney(1'250'000), "$1.2m");
    EXPECT_EQ(editorMoney(700'000), "$0.7m");
    EXPECT_EQ(editorMoney(1'505'000), "$1.5m");
    EXPECT_EQ(editorYears(0), "0 Year");
    EXPECT_EQ(editorYears(1), "1 Year");
    EXPECT_EQ(editorYearsShort(3), "3 Yrs");
    EXPECT_EQ(editorYearsShort(1), "1 Yr");
}

TEST(EditorRules, GrowthAheadSkipsEntriesOutsideTheCurve) {
    const std::vector<Int> curve = {10, 20, 30, -5, 40};
    EXPECT_EQ(growthAhead(0, curve, 0), 50);   // 20 + 30, the decline not counted
    EXPECT_EQ(growthAhead(5, curve, 3), 45);   // 5 + 40, past the end skipped
    EXPECT_EQ(growthAhead(0, curve, -3), 10);  // before the start skipped: only entry 0
    EXPECT_EQ(growthAhead(0, {}, 2), 0);
}

TEST(EditorRules, TheCurveIsDrawnWithinItsLengthWhateverTheSeasons) {
    GameState& s = gameState();
    s.curSeasonLength = 18;
    s.curWeek = 0;
    seedRandom(3);
    // 70 to 80: 500 points, this season's share the whole draw in week 0.
    const EditedDevelopment d = drawEditedDevelopment(70, 80, 2, 20, 31);
    ASSERT_EQ(d.curve.size(), 31u);
    EXPECT_EQ(d.curve[0], 0);
    EXPECT_GE(d.curve[2], 166);
    EXPECT_LE(d.curve[2], 500);
    EXPECT_EQ(d.curve[2] + d.curve[3] + d.curve[4], 500);
    EXPECT_EQ(d.seasonPoints, d.curve[2]);
    EXPECT_EQ(d.valueRating, 70 + d.curve[2] / 50);
    EXPECT_LT(d.curve[30], 0) << "the decline toward the end";
    // No growth to come: the three entries are 0.
    const EditedDevelopment none = drawEditedDevelopment(80, 80, 0, 20, 31);
    EXPECT_EQ(none.curve[0] + none.curve[1] + none.curve[2], 0);
    // A prospect of a later class (seasons before his first are negative) and a decline that
    // starts before the curve does: every index outside the curve is skipped.
    for (auto [since, declineAt] : {std::pair<Int, Int>{-3, 20}, {0, 1}, {-2, -10}, {40, 50}}) {
        const EditedDevelopment odd = drawEditedDevelopment(60, 75, since, declineAt, 31);
        EXPECT_EQ(odd.curve.size(), 31u) << since << " " << declineAt;
        EXPECT_LE(odd.valueRating, 99);
    }
    // In the playoffs (week past the season's length) this season's share is negative and the
    // three entries still sum to the whole.
    s.curWeek = 20;
    const EditedDevelopment late = drawEditedDevelopment(70, 80, 0, 20, 31);
    EXPECT_LT(late.curve[0], 0);
    EXPECT_EQ(late.curve[0] + late.curve[1] + late.curve[2], 500);
}

}  // namespace
}  // namespace ostrel::testing
