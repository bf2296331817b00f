// How screens show a number: the five-step colour scale shared by ratings, league ranks,
// percentages and scouting grades, the tier label of a rating, and a rating's change.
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
// A rating's change since last season: "-" for none, else an arrow up or down and the amount,
// in light grey, dark green or dark red.
std::string ratingDeltaText(long change);
Color ratingDeltaColor(long change);

}  // namespace ostrel
