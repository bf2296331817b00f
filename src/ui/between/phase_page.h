// What the between-phase screen says at each point of the calendar: the page chosen, the new
// GM's press conference, the coming season's preview by the club's last finish, the titles of
// the off-season stages and of the week summaries.
#pragma once

#include <optional>
#include <string>

#include "records/gm.h"

namespace ostrel {

enum class PhasePage { Welcome, DraftSummary, Stage, SeasonPreview, WeekSummary };

// By the game state's calendar.
PhasePage choosePhasePage();

struct Headline {
    std::string headline;
    std::string image;  // a catalogue image; empty keeps the one shown
    std::string caption;
    std::string content;
};
Headline welcomeHeadline(const GenMan& gm, const std::string& club);
// `rank`: the club's final rank of its latest season played, none when it has played none.
Headline seasonPreviewHeadline(const std::string& club, std::optional<Int> rank);
// The table's title of an off-season stage (none for stage 1).
std::optional<std::string> stageTitle(Int stage, Int season);
// "WEEK 3 SUMMARY", "WILDCARD SUMMARY" and the other rounds; `week` is the week to come.
std::string weekSummaryTitle(Int week, Int seasonLength);

}  // namespace ostrel
