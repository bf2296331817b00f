// The combine drill curves: per drill and position a cubic a x^3 + b x^2 + c x + d that scores a
// drill result from 0 (poor for the position) to 100 (elite). The forty rows are written by
// hand; the other five drills are fitted by scripts/fit-combine-curves.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "store/record.h"

namespace ostrel {

enum class CombineDrill { forty, benchPress, threeCone, shuttle, vertical, broadJump };
inline constexpr std::array<CombineDrill, 6> combineDrills{
    CombineDrill::forty,   CombineDrill::benchPress, CombineDrill::threeCone,
    CombineDrill::shuttle, CombineDrill::vertical,   CombineDrill::broadJump};

struct DrillCurve {
    std::string_view key;                // position
    std::array<double, 4> coefficients;  // a, b, c, d
};

extern const std::array<DrillCurve, 15> fortyCurves;
extern const std::array<DrillCurve, 15> benchPressCurves;
extern const std::array<DrillCurve, 15> threeConeCurves;
extern const std::array<DrillCurve, 15> shuttleCurves;
extern const std::array<DrillCurve, 15> verticalCurves;
extern const std::array<DrillCurve, 15> broadJumpCurves;

std::span<const DrillCurve> combineDrillCurves(CombineDrill drill);

// The cubic of the position's row at a result, unclamped; an unknown position stops the
// program.
double drillCurveValue(CombineDrill drill, std::string_view position, Int result);
// The same, clamped to 0 ... 100: the drill's score.
double combineDrillScore(CombineDrill drill, std::string_view position, Int result);

}  // namespace ostrel
