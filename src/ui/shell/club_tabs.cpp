/*
 * Holds one factory for the whole program. It must be installed before the tab screens are first
 * asked for; each request runs it again and checks the number of screens returned.
 */
#include "ui/shell/club_tabs.h"

#include "core/fatal.h"

namespace ostrel {
namespace {
ClubTabScreens& installed() {
    static ClubTabScreens make;
    return make;
}
}  // namespace

void installClubTabScreens(ClubTabScreens make) {
    installed() = std::move(make);
}

std::vector<std::shared_ptr<ViewController>> makeClubTabScreens() {
    if (!installed())
        OSTREL_FATAL("the club tab screens are not installed (installClubTabScreens)");
    auto screens = installed()();
    OSTREL_CHECK(screens.size() == clubTabCount, "the club tab bar needs one screen per tab");
    return screens;
}

}  // namespace ostrel
