/*
 * Reads a screen's selected tab and restyles its navigation bar, keeping no state between calls.
 */
#include "ui/trade/trade_screen_parts.h"

#include "ui/kit/navigation_item.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/team_colors.h"

namespace ostrel {

int tradeTabIndex(const ViewController& screen) {
    const TabBarController* tabs = screen.tabBarController();
    return tabs ? tabs->selectedIndex() : -1;
}

void showClubBar(ViewController& screen, const TeamNew& club) {
    NavigationBarAppearance look;
    look.backgroundColor = uiColor(club.primaryColor());
    look.titleColor = Color::white();
    // Assigns a whole new appearance, so earlier settings in this screen's standard one are
    // replaced too.
    screen.navigationItem().standardAppearance = look;
}

}  // namespace ostrel
