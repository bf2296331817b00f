// What the club's screens of this folder share: the tabs of the club's tab bar they send the
// user to, the draft's pick index once every pick is made, and the backroom's roles.
#pragma once

#include "store/record.h"

namespace ostrel {

inline constexpr int officeTabIndex = 0;
inline constexpr int rosterTabIndex = 1;
// Seven rounds of 32 picks.
inline constexpr Int draftComplete = 224;
// One staff member each.
inline constexpr Int staffRoles = 9;

}  // namespace ostrel
