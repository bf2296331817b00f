// The GM's career in figures and words: the totals of his seasons, the percentages and the
// playoff rate of his office's summary, the catalogue of achievements his office lists with the
// ones he holds, and the name of a week as the holiday's panel shows it.
#pragma once

#include <string>
#include <vector>

#include "records/gm.h"

namespace ostrel {

struct GmCareerTotals {
    Int regWin = 0, regLoss = 0, regTie = 0;
    Int postWin = 0, postLoss = 0;
    Int rings = 0;
    Int pointsFor = 0, pointsAgainst = 0;
    Int playoffsReached = 0;  // seasons ranked 1 to 14
    Int seasons = 0;
};
GmCareerTotals careerTotals(const std::vector<GenManSeason>& seasons);

// "0.583": wins and half the ties over the games (one when none), three decimals.
std::string careerPctText(Int wins, Int losses, Int ties);
// "50%": the share of seasons in the playoff places, "0%" while the save's first regular
// season is still being played.
std::string playoffRateText(const GmCareerTotals& totals);

// The achievement list's sections: title and rows, each row a key of achievementTexts.
struct AchievementSection {
    std::string title;
    std::vector<std::string> keys;
};
const std::vector<AchievementSection>& achievementSections();
// Whether the GM holds the achievement of the row.
bool achievementHeld(const GenMan& gm, int section, int row);
// How many of the section's achievements he holds.
int heldInSection(const GenMan& gm, int section);

// "Week 7" (with "To Week " or "Week " as the prefix) within the regular season, the playoff
// round's name after it; past the last round, the last.
std::string holidayWeekText(const std::string& prefix, Int week, Int seasonLength);

}  // namespace ostrel
