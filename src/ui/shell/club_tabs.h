// The screens of the club's tab bar. The shell knows the tabs by index only; the screen folders
// above it supply the root screen of each tab through the one hook below, which the storyboard
// installs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/view_controller.h"

namespace ostrel {

// The tabs in their order before the phase removes one of the two alternatives.
enum ClubTab : int {
    officeTab = 0,
    rosterTab = 1,
    overviewTab = 2,
    nextGameTab = 3,
    draftRoomTab = 4,
    inboxTab = 5,
    leagueTab = 6,
    clubTabCount = 7,
};

// Makes the root screen of each tab, in ClubTab order.
using ClubTabScreens = std::function<std::vector<std::shared_ptr<ViewController>>()>;
void installClubTabScreens(ClubTabScreens make);
// The tabs' root screens; stops the program when nobody installed them.
std::vector<std::shared_ptr<ViewController>> makeClubTabScreens();

}  // namespace ostrel
