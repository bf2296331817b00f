/*
 * Turns a drill result into a score for a position by evaluating a cubic. The drill picks a table
 * of curves, the position picks the row, and the scoring function clamps the cubic's value.
 */
#include "players/combine_curves.h"

#include <algorithm>

#include "core/fatal.h"
#include "tables/keyed_table.h"

namespace ostrel {

// clang-format off
const std::array<DrillCurve, 15> fortyCurves{{
    {"QB",  {0.00010953229649743, -0.16593381295064, 82.5310272507344, -13421.9325233702}},
    {"RB",  {0.000368831575090203, -0.519886099945593, 242.349764075527, -37308.3259434346}},
    {"WR",  {0.000394907704310207, -0.553242813557311, 256.391923711804, -39251.0221646757}},
    {"TE",  {0.000343195985749986, -0.506413300746119, 247.268297518623, -39895.7600512797}},
    {"OT",  {0.000184823986373019, -0.293530582696407, 153.860654541245, -26557.2446352646}},
    {"OG",  {0.000225523263334575, -0.359899209965583, 189.881130630533, -33063.085647996}},
    {"C",   {0.000249310629447027, -0.398564113334437, 210.777576298692, -36817.9487153404}},
    {"DT",  {0.000150024573535774, -0.231560183768812, 117.628973072313, -19599.2644967673}},
    {"DE",  {0.000165691337657502, -0.244331270427559, 118.625434190684, -18902.1176546085}},
    {"OLB", {0.000210622493379265, -0.305507697751365, 146.092257413143, -22971.0762840744}},
    {"MLB", {0.000217465185531767, -0.314135652127449, 149.674122335285, -23467.8127813299}},
    {"CB",  {0.000504828928143036, -0.700608267817034, 321.993893562928, -48955.3296928837}},
    {"S",   {0.00034791511149342, -0.486885017350837, 225.301898245179, -34419.3578903901}},
    {"K",   {-0.00046875873162859, 0.693542392594167, -343.960669922719, 57225.1584022397}},
    {"P",   {-0.000169542945657707, 0.248922799511808, -123.121630175729, 20562.1087222015}},
}};
// clang-format on

std::span<const DrillCurve> combineDrillCurves(CombineDrill drill) {
    // There is no default case, so a value outside the enum falls through to the fatal stop below.
    switch (drill) {
        case CombineDrill::forty:
            return fortyCurves;
        case CombineDrill::benchPress:
            return benchPressCurves;
        case CombineDrill::threeCone:
            return threeConeCurves;
        case CombineDrill::shuttle:
            return shuttleCurves;
        case CombineDrill::vertical:
            return verticalCurves;
        case CombineDrill::broadJump:
            return broadJumpCurves;
    }
    OSTREL_FATAL("unknown combine drill");
}

double drillCurveValue(CombineDrill drill, std::string_view position, Int result) {
    // Coefficients are stored from the highest power down, and swapping two would still compile.
    const auto& [a, b, c, d] =
        keyedRow<DrillCurve>(combineDrillCurves(drill), position, "combineDrillCurves")
            .coefficients;
    const auto x = static_cast<double>(result);
    // Large terms nearly cancel, so the coefficients need their full digits. A receiver's forty of
    // 440 scores about 93.4 and one of 460 about 61.8; rounding b to four decimals would shift the
    // first by about 8 points.
    return d + c * x + (b * x * x + a * x * x * x);
}

double combineDrillScore(CombineDrill drill, std::string_view position, Int result) {
    // The cubics run past the scale at extreme results: a receiver's forty of 430 comes to about
    // 100.8 and is held at 100.
    return std::clamp(drillCurveValue(drill, position, result), 0.0, 100.0);
}

}  // namespace ostrel
