// The club codes and links a built save's records must name, for the rules that follow them
// without a check: the league's 32 clubs, one row each in its division; the clubs of every
// fixture, of the GM, the players and the staff; each club's rating and every other link; the
// season's record of each club and the season's sheet of everyone on a club; and the playoff
// rounds up to the save's week. A save whose codes name nothing would stop the week that reads
// them, so it is refused when the slot is looked at, before anything reads it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "store/record.h"

namespace ostrel {

class Database;

// Where a built save's calendar stands: its first GameDetails record.
struct SaveCalendar {
    std::string iden;
    Int season = 0;
    Int week = 0;
    Int seasonLength = 0;
    // A roll-over under way: between its stages the season has moved on, while the records,
    // sheets and schedule of the new season are still being made.
    bool rollover = false;
};

// The first code or link that names no stored record, as `Record.field of record "iden" holds
// "KPT", which ...`, or nothing. The file holds every table and column a built save has; the
// links of `classes` are followed.
std::optional<std::string> findUnknownSaveKey(Database& db, const SaveCalendar& calendar,
                                              std::span<const RecordTableBase* const> classes);

}  // namespace ostrel
