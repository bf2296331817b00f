// What the trade screens share: the tab of the club's tab bar a screen keeps its records
// under, and the navigation bar in a club's colour.
#pragma once

#include "records/team.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

// The tab bar's chosen tab, or -1 outside a tab bar.
int tradeTabIndex(const ViewController& screen);

// An opaque bar in the club's primary colour with white title text.
void showClubBar(ViewController& screen, const TeamNew& club);

}  // namespace ostrel
