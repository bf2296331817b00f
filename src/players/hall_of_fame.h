// A player's Hall-of-Fame points from his awards and career statistics, and the points a
// retiring player needs to be inducted.
#pragma once

#include <string_view>

#include "records/players.h"

namespace ostrel {

// 75 an All-Pro season, 50 a conference bowl, 20 a ring, 20 a most-valuable-player award and
// 20 once a season for any player-of-the-year or rookie-of-the-year award; then his career
// statistics by base position (linemen, kickers and punters by awards alone). Reads only.
double calcHofPoints(const PlayerNew& player);

// Whether a player of the base position with these points enters the Hall of Fame:
// quarterbacks above 1499.9, everybody else above 899.9.
bool reachesHallOfFame(std::string_view basePosition, double points);

}  // namespace ostrel
