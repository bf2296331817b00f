// How screens show a number: the five-step colour scale shared by ratings, league ranks,
// percentages and scouting grades, and the tier label of a rating.
#pragma once

#include <string>

#include "ui/kit/color.h"

namespace ostrel {

std::string ratingColorName(long rating);
Color leagueRankColor(long rank);
Color percentColor(long percent);
std::string gradeColorName(double grade);
std::string ratingTierLabel(long rating);
std::string ratingTierShortLabel(long rating);

}  // namespace ostrel
