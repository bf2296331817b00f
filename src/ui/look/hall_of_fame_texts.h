// What a Hall-of-Fame row writes of a member's career: his awards, his career figures by
// position (or a coach's record), the clubs he served, the span of his career and his draft
// pick. Each reads the store for the member it is given.
#pragma once

#include <string>

#include "records/players.h"
#include "records/staff.h"

namespace ostrel {

// "2x Ring  -  1x POTY  -  5x AllPro" from his award rows (a season with any player- or
// rookie-of-the-year award counts once); "-" without any.
std::string hofAwardsText(const PlayerNew& player);
// His career line by base position ("Pass: 45,210yds, 310TD, 120INT"); "No stats available"
// without a career line.
std::string careerStatLine(const PlayerNew& player);
// "1x Ring  -  2x Coach Of Year"; "-" without any.
std::string staffAwardsText(const StaffNew& staff);
// "Reg: 120-80-2. Post: 10-6-0" over his seasons; "No stats available" without any.
std::string staffRecordText(const StaffNew& staff);

// The clubs of his season and career lines, each once, in store order, joined by ", ".
std::string playerClubsText(const PlayerNew& player);
// The league's clubs among those he served, each once, in store order, joined by ", ".
std::string staffClubsText(const StaffNew& staff);

// "UDFA" for a player nobody drafted, else "Pick 2.06 (HBR)".
std::string hofPickText(const PlayerNew& player);
// "1,234pts": the points cut to a whole number.
std::string hofPointsText(double points);

}  // namespace ostrel
