// The owner's word at the end of a season: the stage a final rank reached, the goal badge, the
// verdict on the season, whether the GM keeps his job, the goal for the coming season, and the
// clubs that offer the GM a job. A final rank of 0 (no rank yet) reads "-" wherever it is shown.
#pragma once

#include <string>
#include <vector>

#include "records/team.h"

namespace ostrel {

// "Champions", "Runners Up", "Conference", "Divisional", "Wildcard" or "Missed"; "-" for 0.
std::string playoffStageText(Int rank);

// The goal badge of the season summary: its text and its background colour's name ("" for the
// system light grey of a season without a goal).
struct GoalBadge {
    std::string text;
    std::string colour;
};
GoalBadge goalBadge(Int goal, Int rank);

// What the owner says of a final rank against the goal he set (0: no goal).
std::string ownerVerdictText(Int rank, Int goal);

// Whether the owner keeps the GM: his seasons at the user's club, the recent ones weighing most.
bool ownerKeepsGM();

// The goal the owner sets a retained GM for the coming season (one of 1, 2, 4, 8, 14, 23, 32).
std::string nextSeasonGoalText(Int goal);

// The first candidate a GM of this standing (reputation plus the season's score) is offered:
// the better the standing, the stronger the clubs that want him.
std::size_t firstOfferedCandidate(Int standing);

// The clubs that offer the GM a job: his own first when the owner keeps him, then those of the
// most disappointed owners his standing reaches, best-rated first.
std::vector<TeamNew> buildJobOffers(bool keepsGM);

}  // namespace ostrel
