// How the owner judges the GM at his current club: this season against its goal, earlier
// seasons there against theirs, and the two together as job security; each score turns into a
// grade text with a strong and a light colour name.
#pragma once

#include <string>

#include "store/record.h"

namespace ostrel {

struct OfficeScores {
    Int season = 0;
    Int history = 0;
    bool operator==(const OfficeScores&) const = default;
};

// From the GM's seasons at the user's club: the newest season's goal against the club's power
// place, weighted by the weeks played (full from week 17); the finished seasons' goals against
// their final ranks (a title counts 10 more), each divided by its age in seasons. (0, 0) for a
// GM without a season there.
OfficeScores officeGradeScores();

enum class GradeKind { Season = 0, History = 1, JobSecurity = 2 };

struct OfficeGrade {
    std::string text;
    std::string colour;
    std::string lightColour;
    bool operator==(const OfficeGrade&) const = default;
};

// The grade of a score; the season grade and job security also read the calendar (no verdict
// in the first weeks).
OfficeGrade officeGrade(Int score, GradeKind kind);

}  // namespace ostrel
