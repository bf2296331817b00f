// The backroom between two seasons: the user's club retires its retiring staff and lets its
// expired contracts go, a computer club reviews its staff (fires, lets go, re-signs), and head
// coaches earn Hall-of-Fame points.
#pragma once

#include <vector>

#include "records/staff.h"
#include "store/store.h"

namespace ostrel {

struct TeamNew;

// A staff member's induction line: more than this many points.
inline constexpr double staffHofThreshold = 749.9;

// The user's club at off-season stage 3: its retiring staff retire, then each member whose
// contract has run out is released. Inside the caller's write.
void endStaffContracts(WriteTx& tx);

// Retires each member given, and inducts those above the Hall-of-Fame line as the user's;
// inside the caller's write.
void retireStaff(WriteTx& tx, const std::vector<StaffNew*>& members);
void retireStaffMember(WriteTx& tx, StaffNew& member);

// Head coaches only: 100 a title, 50 a coach of the year award, 2 a regular-season win and
// 5 a playoff win. Reads only.
double staffHofPoints(const StaffNew& staff);

// A computer club's review of its staff after the season; returns how many it released.
// Inside the caller's write.
Int reviewAiStaffContracts(WriteTx& tx, const TeamNew& club);

}  // namespace ostrel
