// The club's tab bar: one navigation stack per tab, the tab set and first tab of the season's
// phase, the club's colours on the tab bar and on every navigation bar, and the badges of open
// trade offers and unread mail.
#pragma once

#include "store/record.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/tab_bar_controller.h"

namespace ostrel {

// The navigation stack of each club tab: light status-bar text, unless its top screen asks
// otherwise (the kit's stacks defer to their top screen).
class NavColorControl : public NavigationController {
  public:
    using NavigationController::NavigationController;
    OSTREL_SCREEN(NavColorControl)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
};

// Which of the two alternative tabs goes and which tab is selected first, by the calendar.
struct ClubTabPhase {
    int removed;   // the draft room outside draft day, the inbox on draft day
    int selected;  // an index of the tabs that are left
};
ClubTabPhase clubTabPhase(Int week, Int stage, Int seasonLength);

class MyTeamTabBarVC : public TabBarController {
  public:
    OSTREL_SCREEN(MyTeamTabBarVC)

    // The open trade offers that carry players or picks, and the unread mails.
    static Int openTradeOfferCount();
    static Int unreadMailCount();

  protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
};

}  // namespace ostrel
