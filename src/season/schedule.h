// The regular season: 18 weeks of fixtures built from rotation tables chosen by the season
// year, with every club's bye in week 10 until assignByeWeeks spreads them over the middle weeks.
#pragma once

#include "store/record.h"
#include "store/store.h"

namespace ostrel {

inline constexpr Int scheduleSeasonLength = 18;
inline constexpr Int defaultByeWeek = 10;

// Adds the 272 games and 32 bye rows of `curSeason` and sets the season length to 18, in one
// write of its own or inside the caller's. A season that already has games is left as it is.
void createSeasonSchedule();
void createSeasonSchedule(WriteTx& tx);

// Pulls up to 15 games of weeks 6-9 and 11-14 into week 10; the clubs of each moved game take
// their byes in the week it left, in one write of its own or inside the caller's. A season whose
// byes were already spread is left as it is.
void assignByeWeeks();
void assignByeWeeks(WriteTx& tx);

}  // namespace ostrel
