// The weekly development of coaches, scouts and physios: each staff member with budget left in
// his season's sheet spends a share of it on single-point steps of the skills his role weights,
// and a negative budget is paid off by declines. Staff without a club spend without gaining.
#pragma once

#include "store/store.h"

namespace ostrel {

// Every current sheet with a budget other than 0; inside the caller's write.
void developStaffWeekly(WriteTx& tx);

}  // namespace ostrel
