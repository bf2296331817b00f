// The scheme count tables and play mix held to their sums and cross-references.
#include "tables/schemes.h"

#include <gtest/gtest.h>

#include "core/save_check.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using CountFn = Int (*)(std::string_view, std::string_view);

// Asks only for the positions the style lists, because the count functions stop the program on
// others. Taking the function as a parameter lets one loop serve the roster, starter and rotation
// counts.
Int total(CountFn counts, std::string_view style) {
    Int n = 0;
    for (auto position : styleCountPositions(style)) n += counts(style, position);
    return n;
}

// A whole club is one offensive style, one defensive style and the special teams, which both sides
// leave out of their own totals.
Int club(CountFn counts, std::string_view off, std::string_view def) {
    return total(counts, off) + total(counts, def) + total(counts, specialTeamsStyle);
}

TEST(RefSchemes, UnitTotals) {
    for (auto s : offSchemeList) {
        EXPECT_EQ(total(rosterCountsByStyle, s), 23) << s;
        EXPECT_EQ(total(starterCountsByStyle, s), s == "West Coast" ? 13 : 12) << s;
        EXPECT_EQ(total(rotationCountsByStyle, s), 15) << s;
        EXPECT_EQ(rotationCountsByStyle(s, "QB"), 1);
    }
    for (auto s : defSchemeList) {
        EXPECT_EQ(total(rosterCountsByStyle, s), 21) << s;
        EXPECT_EQ(total(starterCountsByStyle, s), 11) << s;
        EXPECT_EQ(total(rotationCountsByStyle, s), s.starts_with("Hybrid") ? 19 : 17) << s;
    }
    // Traced through: 23 on offence, 21 on defence and 2 on special teams make 46. The starters
    // are 13, 11 and 2, the rotation 15, 17 and 2.
    EXPECT_EQ(club(rosterCountsByStyle, "West Coast", "3-4 Zone"), 46);
    EXPECT_EQ(club(starterCountsByStyle, "West Coast", "3-4 Zone"), 26);
    EXPECT_EQ(club(rotationCountsByStyle, "West Coast", "3-4 Zone"), 34);
    // The default pair comes to 36, two more than the club above, because the default defence has
    // the 19-man Hybrid rotation.
    EXPECT_EQ(club(rotationCountsByStyle, defaultOffScheme, defaultDefScheme), 36);
}

TEST(RefSchemes, StartersWithinRotationWithinRosterSaveWestCoastReceivers) {
    std::vector<std::string_view> styles(offSchemeList.begin(), offSchemeList.end());
    styles.insert(styles.end(), defSchemeList.begin(), defSchemeList.end());
    styles.push_back(specialTeamsStyle);
    for (auto s : styles)
        for (auto p : styleCountPositions(s)) {
            Int starters = starterCountsByStyle(s, p), rotation = rotationCountsByStyle(s, p),
                roster = rosterCountsByStyle(s, p);
            // A listed position always has a starter; one that a style does not use is left out of
            // its list, not given 0.
            EXPECT_GT(starters, 0);
            EXPECT_LE(starters, rotation) << s << " " << p;
            EXPECT_LE(rotation, 5);
            if (s == "West Coast" && p == "WR") {
                // Here the rotation is one man larger than the roster count. Pinning the exact
                // difference makes a change to either table show up.
                EXPECT_EQ(rotation - roster, 1);
            } else {
                EXPECT_LE(rotation, roster) << s << " " << p;
            }
        }
    // Man and Zone variants of a front are alike.
    for (auto p : styleCountPositions("4-2 Man")) {
        EXPECT_EQ(rotationCountsByStyle("4-2 Man", p), rotationCountsByStyle("4-2 Zone", p));
        // The Hybrid lookups use the position list of 4-2 Man, so this also relies on both fronts
        // having the same positions.
        EXPECT_EQ(starterCountsByStyle("Hybrid Man", p), starterCountsByStyle("Hybrid Zone", p));
    }
    EXPECT_EQ(starterCountsByStyle("Spread", "RB"), 1);
    EXPECT_EQ(rosterCountsByStyle("3-4 Man", "DT"), 2);
    EXPECT_EQ(starterCountsByStyle("4-2 Zone", "CB"), 3);
}

TEST(RefSchemes, PlayMixIsCumulativeForEveryOffensiveScheme) {
    for (auto s : offSchemeList) {
        // Entries 0 to 3 are cumulative percentages. For West Coast, 0, 53, 58 and 100 mean parts
        // of 53, 5 and 42.
        const auto& mix = playbookPlayMix(s);
        EXPECT_EQ(mix[0], 0);
        EXPECT_LT(mix[1], mix[2]);
        EXPECT_EQ(mix[3], 100);
        // The last entry is no percentage but a small signed number from -1 to 1.
        EXPECT_GE(mix[6], -1);
        EXPECT_LE(mix[6], 1);
    }
    EXPECT_EQ(playbookPlayMix("West Coast"), (std::array<Int, 7>{0, 53, 58, 100, 100, 100, -1}));
    EXPECT_EQ(playbookPlayMix("Air Raid")[2], 62);
}

TEST(RefSchemesDeath, KickersOnlyUnderSpecial) {
    EXPECT_EQ(rosterCountsByStyle("Special", "K"), 1);
    // A known style asked for a position it does not list ends the program, while an unknown style
    // throws.
    EXPECT_DEATH(rosterCountsByStyle("West Coast", "K"), "No count of K");
    EXPECT_DEATH(starterCountsByStyle("4-3 Man", "P"), "No count of P");
    // A coach's scheme is read from a save.
    EXPECT_THROW(rotationCountsByStyle("Pistol", "QB"), DamagedSave);
    // A defensive scheme is refused here although the count tables know it, because only offensive
    // schemes have a play mix.
    EXPECT_THROW(playbookPlayMix("4-3 Man"), DamagedSave);
}

}  // namespace
}  // namespace ostrel
