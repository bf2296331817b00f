// Combine drill curves, the combine score and the ranks among this year's class.
#include "players/combine.h"

#include <gtest/gtest.h>

#include "players/college_career.h"
#include "players/combine_curves.h"
#include "records/game_state.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/positions.h"
#include "tables/skills.h"

namespace ostrel {
namespace {

// The drill results are all of type Int, so swapped arguments would still compile: the order is
// forty, bench, cone, shuttle, broad jump, vertical. Position and basePosition are set alike, so
// the grade does not depend on which of them is read.
PlayerNew withDrills(std::string_view position, Int forty, Int bench, Int cone, Int shuttle,
                     Int broad, Int vertical) {
    PlayerNew p;
    p.position = p.basePosition = std::string(position);
    p.forty = forty;
    p.benchPress = bench;
    p.threeCone = cone;
    p.shuttle = shuttle;
    p.broadJump = broad;
    p.vertical = vertical;
    return p;
}

// The weighted mean is (21 x 84.8 + 22 x 50.2 + 23 x 76.2 + 8 x 85.5) / 74 = 71.9, with the forty
// as speed, the bench as power, the shuttle as burst and the cone as agility. The jumps add
// nothing at weight 0. The grade expected from 7.19 is 7.1, so the second decimal is dropped, not
// rounded up to 7.2.
TEST(Combine, QuarterbackWorkedExample) {
    struct Drill {
        CombineDrill drill;
        Int result;
        double score;
    };
    // The expected scores are written to one decimal, hence the tolerance of 0.05.
    for (Drill d :
         {Drill{CombineDrill::forty, 470, 84.8}, Drill{CombineDrill::benchPress, 20, 50.2},
          Drill{CombineDrill::threeCone, 720, 85.5}, Drill{CombineDrill::shuttle, 430, 76.2},
          Drill{CombineDrill::broadJump, 105, 70.7}, Drill{CombineDrill::vertical, 30, 69.9}})
        EXPECT_NEAR(combineDrillScore(d.drill, "QB", d.result), d.score, 0.05) << d.result;
    // Weights burst 23, speed 21, power 22, agility 8, jumping 0: a mean of 71.9.
    EXPECT_DOUBLE_EQ(combineScore(withDrills("QB", 470, 20, 720, 430, 105, 30)), 7.1);
}

// drillCurveValue returns the raw curve, which may leave the scale, and combineDrillScore limits
// it. Both are checked on the same result, so the test proves that the limit was needed: 5 lifts
// fall below 0 and a cone time of 650 rises above 100.
TEST(Combine, CurvesAreClampedToZeroAndAHundred) {
    EXPECT_LT(drillCurveValue(CombineDrill::benchPress, "QB", 5), 0);
    EXPECT_EQ(combineDrillScore(CombineDrill::benchPress, "QB", 5), 0);
    EXPECT_GT(drillCurveValue(CombineDrill::threeCone, "QB", 650), 100);
    EXPECT_EQ(combineDrillScore(CombineDrill::threeCone, "QB", 650), 100);
}

TEST(Combine, KickersAreGradedOnTheirLiftAlone) {
    for (std::string_view position : {"K", "P"}) {
        // The lift stays at 12 in the next two comparisons while the other drills become much
        // better and then much worse, so any weight on them would change the grade.
        const double base = combineScore(withDrills(position, 480, 12, 760, 440, 0, 0));
        EXPECT_EQ(combineScore(withDrills(position, 420, 12, 650, 380, 140, 40)), base);
        EXPECT_EQ(combineScore(withDrills(position, 560, 12, 900, 510, 0, 0)), base);
        // The best lift scores 100; the quarter point on top still grades 9.9, not 10.
        EXPECT_EQ(combineScore(withDrills(position, 480, 22, 760, 440, 0, 0)), 9.9);
        EXPECT_LT(combineScore(withDrills(position, 480, 2, 760, 440, 0, 0)), 0.1);
    }
}

// The results a prospect of the position can draw: skills up to the top of his range and down
// to 30, where the generator's lowering stops, so every band up to the top one.
struct DrillRange {
    Int low, high;
};
// Rebuilds from the band tables the lowest and highest result a position can reach, so the curves
// can be tested against the tables instead of against copied numbers. The forty has no band here
// and must not be asked for.
DrillRange drawableRange(CombineDrill drill, std::string_view position) {
    const bool kicker = position == "K" || position == "P";
    auto top = [&](std::string_view skill) {
        // A position without a range for the skill counts as 0, which leaves only the bands open
        // to a skill of 0.
        const SkillRange* range = skillRangeByPosition(skill, position);
        return range ? range->high : 0;
    };
    // Starts inside out, so the first call of widen sets both ends. If no band matched, low would
    // stay above high and a loop over the range would not run.
    DrillRange out{1 << 30, -(1 << 30)};
    auto widen = [&](Int low, Int high) {
        out.low = std::min(out.low, low);
        out.high = std::max(out.high, high);
    };
    switch (drill) {
        case CombineDrill::benchPress:
            for (const BenchBand& band : benchPressBands)
                if (band.minPower <= top("power")) {
                    // Kickers get half a lift, cut to a whole number: a band of 40 to 45 becomes
                    // 20 to 22.
                    const double share = kicker ? 0.5 : 1;
                    widen(static_cast<Int>(share * band.low), static_cast<Int>(share * band.high));
                }
            break;
        case CombineDrill::threeCone:
        case CombineDrill::shuttle:
            // Either agility or elusiveness can open a band, so the higher of the two tops decides
            // how far up the range goes.
            for (const AgilityDrillBand& band : agilityDrillBands)
                if (band.minSkill <= std::max(top("agility"), top("elusiveness"))) {
                    if (drill == CombineDrill::threeCone)
                        widen(band.coneLow, band.coneHigh);
                    else
                        widen(band.shuttleLow, band.shuttleHigh);
                }
            break;
        default: {
            // A position that is in none of the jump ranges, as for the kickers, keeps the single
            // result 0.
            widen(0, 0);
            for (const VerticalRange& range : verticalJumpRanges)
                if (std::find(range.positions.begin(), range.positions.end(), position) !=
                    range.positions.end()) {
                    // Replaces the 0 to 0 instead of widening it, since otherwise 0 would count as
                    // a jump such a player can have. The broad jump takes the low factor on the
                    // lowest vertical and the high factor on the highest.
                    out = drill == CombineDrill::vertical
                              ? DrillRange{range.low, range.high}
                              : DrillRange{static_cast<Int>(broadJumpLowFactor *
                                                            static_cast<double>(range.low)),
                                           static_cast<Int>(broadJumpHighFactor *
                                                            static_cast<double>(range.high))};
                }
        }
    }
    return out;
}

TEST(Combine, FittedCurvesScoreEveryDrawableResultInOrder) {
    for (CombineDrill drill : combineDrills) {
        if (drill == CombineDrill::forty) continue;
        // For timed drills a smaller number is better, so their curve must fall while the others
        // rise.
        const bool timed = drill == CombineDrill::threeCone || drill == CombineDrill::shuttle;
        for (std::string_view position : positionList) {
            if (position == "QB") continue;  // the quarterback rows are fixed, not fitted
            const DrillRange range = drawableRange(drill, position);
            SCOPED_TRACE(std::string(position) + " drill " +
                         std::to_string(static_cast<int>(drill)) + " over " +
                         std::to_string(range.low) + "..." + std::to_string(range.high));
            // Starting with the value at the low end makes the first comparison trivially true;
            // from then on each result is compared with the one just before it.
            double previous = drillCurveValue(drill, position, range.low);
            for (Int x = range.low; x <= range.high; ++x) {
                const double s = drillCurveValue(drill, position, x);
                ASSERT_GE(s, -1e-6) << x;
                ASSERT_LE(s, 100 + 1e-6) << x;
                if (timed)
                    ASSERT_LE(s, previous + 1e-9) << x;
                else
                    ASSERT_GE(s, previous - 1e-9) << x;
                previous = s;
            }
            // The poorest result scores 0 and the best 100 (the jumps of kickers are flat).
            if (range.low < range.high) {
                // The guard above skips ranges of a single result, which cannot score 0 and 100 at
                // once.
                EXPECT_NEAR(drillCurveValue(drill, position, timed ? range.high : range.low), 0,
                            1e-6);
                EXPECT_NEAR(drillCurveValue(drill, position, timed ? range.low : range.high), 100,
                            1e-6);
            }
        }
    }
}

class CombineRanksTest : public testing::StoreTest {};

TEST_F(CombineRanksTest, RanksInTheClassAtHisPosition) {
    gameState().curSeason = 2030;
    // Weight, bench, shuttle and jumps are the same for everyone, so only height, forty and cone
    // separate the prospects and the weight is a pure tie.
    auto prospect = [](std::string_view position, Int season, Int height, Int forty, Int cone) {
        PlayerNew p = withDrills(position, forty, 20, cone, 430, 110, 35);
        p.draftSeason = season;
        p.height = height;
        p.weight = 200;
        return p;
    };
    const PlayerNew a = prospect("WR", 2030, 74, 440, 700);
    const PlayerNew b = prospect("WR", 2030, 72, 430, 700);
    const PlayerNew c = prospect("WR", 2030, 76, 450, 690);
    // This cornerback and last year's receiver are taller and faster than the three receivers of
    // the class. If either were counted, he would push the others down a place.
    const PlayerNew otherPosition = prospect("CB", 2030, 80, 400, 600);
    const PlayerNew lastYear = prospect("WR", 2029, 80, 400, 600);
    store().write([&](WriteTx& tx) {
        for (const PlayerNew& p : {a, b, c, otherPosition, lastYear}) tx.add(p);
    });

    // Taller is better but a lower time is better: 74 comes second to 76, and 440 second to 430.
    // The cone time of 700 is behind 690 and shared with b, who is stored later and so does not
    // move a down.
    const CombineRanks ranks = combineRanksInPosition(a);
    EXPECT_EQ(ranks["Height"], 2);
    EXPECT_EQ(ranks["Forty"], 2);
    EXPECT_EQ(ranks["Cone"], 2);
    // Equal values take consecutive places in the store's order.
    EXPECT_EQ(ranks["Weight"], 1);
    EXPECT_EQ(combineRanksInPosition(b)["Weight"], 2);
    EXPECT_EQ(combineRanksInPosition(c)["Weight"], 3);
    EXPECT_EQ(combineRanksInPosition(c)["Height"], 1);
    EXPECT_EQ(combineRanksInPosition(b)["Forty"], 1);

    // Last year's prospect is not in this class: every rank stays 0.
    for (std::string_view key : combineRankKeys)
        EXPECT_EQ(combineRanksInPosition(lastYear)[key], 0) << key;
}

}  // namespace
}  // namespace ostrel
