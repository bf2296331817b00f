// The figures of the club overview's dashboard, each from what the store holds: a power rank
// with its movement, the cap space and the staff budget as money, the staff's star scores and
// cost, and the playoff outlook.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/staff.h"
#include "records/team.h"
#include "ui/kit/symbol.h"

namespace ostrel {

// A power rank: its number, its background colour, and its movement since the last ranking
// (an arrow symbol, empty when unchanged, and the places moved, "-" when unchanged); "-" in
// grey before the club's first ranking of the season.
struct PowerRankFigure {
    std::string number;
    std::string colour;
    Symbol arrow;
    std::string change;
};
PowerRankFigure powerRankFigure(Int rank, Int previous);

// A money figure and its colour name; no colour: the system dark grey of a setting switched off.
struct MoneyFigure {
    std::string text;
    std::optional<std::string> colour;
};
// Cap space rounded to a tenth of a million, green only when that shows above nothing.
MoneyFigure capSpaceFigure(Int space, bool capOn);
// The staff budget left, cut to a tenth of a million, red once nothing is left.
MoneyFigure staffBudgetFigure(Int remaining, bool staffCapOn);

// The club's staff scores of this season (0 to 100) and what the staff cost this year.
struct DashboardStaff {
    Int coaching = 0, scouting = 0, medical = 0;
    Int cost = 0;
};
DashboardStaff dashboardStaff(const std::vector<StaffNew>& staff, Int season);

// The playoff outlook line: its text and colour name (none: the system dark grey).
struct OutlookText {
    std::string text;
    std::optional<std::string> colour;
};
OutlookText playoffOutlook(const TeamNew& club);

}  // namespace ostrel
