// The three points a new league can start at, and fitting a stored league to the chosen one:
// from draft day the first season's class goes back into the draft pool, and from free agency
// some veterans' contracts have also run out.
#pragma once

#include "store/store.h"

namespace ostrel {

enum StartDate : Int { startFreeAgency = 0, startDraftDay = 1, startRegularSeason = 2 };

// Sets curWeek and curPreSeasonWeek for the start: free agency week 0 stage 2, draft day
// week 0 stage 6, anything else the regular season's first week.
void applyStartDateCalendar(Int startDateSel);

// Inside the caller's write: fits the stored league to the start and sets the calendar.
void adjustLeagueForStartDate(WriteTx& tx, Int startDateSel);

}  // namespace ostrel
