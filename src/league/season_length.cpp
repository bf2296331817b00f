/*
 * Finds a season length above 0 to divide by and turns the current week into the share still to
 * play.
 */
#include "league/season_length.h"

#include <algorithm>

#include "records/game_state.h"

namespace ostrel {

Int seasonLengthDivisor() {
    if (gameState().curSeasonLength > 0) return gameState().curSeasonLength;
    if (auto details = firstGameDetails(); details && details->seasonLength > 0)
        return details->seasonLength;
    return regularSeasonWeeks;
}

Int seasonPercentLeft() {
    const Int length = seasonLengthDivisor();
    // The upper bound length + 1 makes later weeks give 0 instead of a negative share.
    const Int week = std::clamp<Int>(gameState().curWeek, 1, length + 1);
    return (length + 1 - week) * 100 / length;
}

}  // namespace ostrel
