#include "league/season_length.h"

#include "records/game_state.h"

namespace ostrel {

Int seasonLengthDivisor() {
    if (gameState().curSeasonLength > 0) return gameState().curSeasonLength;
    if (auto details = firstGameDetails(); details && details->seasonLength > 0)
        return details->seasonLength;
    return regularSeasonWeeks;
}

}  // namespace ostrel
