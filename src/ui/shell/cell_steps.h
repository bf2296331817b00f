// Steps the rows of the shared list cell have in common: row shading, money texts, the club
// shirt, the rating colour, the development arrows and the rating change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/team.h"
#include "ui/kit/color.h"
#include "ui/shell/staff_players_cell_vc.h"

namespace ostrel {

// "ThemeVeryLightGray" for an even row, "CustomWhite" for an odd one.
Color rowShade(int row);

// Money between "$" and "M": rounded to a tenth of a million (halves away from zero), cut to a
// tenth, or cut to whole millions.
std::string dollarsRounded(Int dollars);
std::string dollarsCut(Int dollars);
std::string dollarsWhole(Int dollars);
// Money of contract rows: "$" and the millions with the tenth cut toward zero, then "m".
std::string contractMoney(Int dollars);
// Room left under a cap or budget: "$1.2m" in "CustomBlack", or "($1.2m)" in "RatRed" when short.
void showMoneyRoom(Label& label, Int room);
// Entry `index` of a yearly money list, 0 past its end.
Int yearEntry(const std::vector<Int>& list, int index);
// The per cent of this season's salary still to be paid: all of it before week 1, none from
// the playoffs on.
Int salaryShareLeft();

// "1 YEAR", "3 YEARS".
std::string yearsText(Int years);

// The first club of that name, if any.
std::optional<TeamNew> clubNamed(const std::string& name);
// The rating figure on its circle in the rating's colour.
void showRating(StaffPlayersCellVC& cell, Int rating);

// Development arrows of a label list ("SUPER DEV"; "DECLINE", "FAST"). A staff member declining
// shows three arrows whatever follows. A cleared arrow loses its image and keeps its tint.
void showDevArrows(StaffPlayersCellVC& cell, const std::vector<std::string>& label,
                   bool staffDecline);
// "+3" in dark green, "-2" in dark red, nothing (colour kept) for 0.
void showRatingChange(Label& label, Int change);

}  // namespace ostrel
