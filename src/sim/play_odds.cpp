// The odds of sacks, interceptions, field goals and punt lengths.
#include "sim/play_odds.h"

#include <algorithm>
#include <array>

namespace ostrel {

Int adjustedRoll(Int roll, Int edge) {
    const Int middle = std::min(roll, 100 - roll);
    return std::clamp<Int>(roll + middle * edge / 50, 1, 100);
}

Int sackChancePercent(Int passRush, Int passBlock, Int down, bool deepPass) {
    static constexpr std::array<Int, 4> downTerm{0, 0, 3, 0};
    const Int line = std::clamp<Int>(passRush - passBlock, -20, 20);
    return line / 4 + 5 + downTerm[static_cast<std::size_t>(down - 1)] + (deepPass ? 1 : 0);
}

double interceptionChancePercent(Int qbIntRating, bool deepPass) {
    const double base = qbIntRating == 0 ? 15.0 : static_cast<double>(100 - qbIntRating) * 0.06 + 1;
    return base * (deepPass ? 1.25 : 1.0);
}

FieldGoalRoll fieldGoalRoll(Int fieldGoalRating) {
    // A stronger kicker widens the good range downwards, a weaker one the whole range.
    const Int h = 75 - fieldGoalRating;
    const Int low = std::min<Int>(h, 0);
    return {low, 100 + std::max<Int>(h / 3, 0) - low};
}

PuntRange puntRange(Int kickPower, Int kickAccuracy, Int yardsToGoal) {
    const Int accuracy = (kickAccuracy - 80) / 4;
    const Int power = (kickPower - 80) / 4;
    const Int longest = std::min(55 + power, yardsToGoal + 10 - accuracy);
    return {longest, std::max<Int>(std::min(longest - 10 + accuracy, 40 + accuracy), 10)};
}

}  // namespace ostrel
