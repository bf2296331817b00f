// Texts and shades that list rows and panels share: the row shading, money between "$" and "M"
// or "m", the room left under a cap, a year's entry of a money list, the share of this season's
// salary still to pay, year counts and the club of a name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/team.h"
#include "ui/kit/color.h"
#include "ui/kit/label.h"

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

}  // namespace ostrel
