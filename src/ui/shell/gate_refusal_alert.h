// The alert of a refused advance of the league, shown by every screen that moves the calendar
// past the week's checks (the next-game tab, the GM's holiday): its way to the roster or the
// office tab, and for the cap and the staff budget the removal of one person at random.
#pragma once

#include "season/week_gate.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

// Presents the refusal on `screen`. "Go To Roster" and "Go To Office" select that tab of the
// club's tab bar; "Not Possible" asks before releasing one person and names him after, or says
// why nobody goes when no release could bring the club under its limit.
void presentGateRefusal(ViewController& screen, const GateRefusal& refusal);

}  // namespace ostrel
