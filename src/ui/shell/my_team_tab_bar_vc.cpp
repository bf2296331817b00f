/*
 * Builds the club's tabs and keeps their colours and badges current. The calendar in the game
 * state settles the tab set and the first tab when the view loads. Colours are taken again from
 * the user's club before each appearance, and both badges are counted again from the store after
 * it. That last step also tells SlotsVC that a load under way has arrived, which ends the load's
 * pending action.
 */
#include "ui/shell/my_team_tab_bar_vc.h"

#include "records/game_state.h"
#include "records/news.h"
#include "records/offer.h"
#include "ui/kit/navigation_item.h"
#include "ui/shell/club_tabs.h"
#include "ui/shell/slots_vc.h"

namespace ostrel {

// Week 0 counts as draft day only at stage 6; its other stages fall through to the last case. With
// a season length of 17, week 17 still opens on the overview and week 18 on the next game.
ClubTabPhase clubTabPhase(Int week, Int stage, Int seasonLength) {
    if (week == 0 && stage == 6) return {inboxTab, draftRoomTab};
    if (week > seasonLength) return {draftRoomTab, nextGameTab};  // the playoffs
    return {draftRoomTab, overviewTab};
}

Int MyTeamTabBarVC::openTradeOfferCount() {
    Int count = 0;
    for (const OfferNew& offer : store().fetch<OfferNew>(field(&OfferNew::complete) == 0)) {
        // One filled list on either side is enough to count the offer; one with all four lists
        // empty adds nothing.
        if (!offer.offerTeamPicks.empty() || !offer.offerTeamPlayers.empty() ||
            !offer.recTeamPicks.empty() || !offer.recTeamPlayers.empty())
            ++count;
    }
    return count;
}

Int MyTeamTabBarVC::unreadMailCount() {
    return store().count<MailSocial>(field(&MailSocial::readFlag) == false &&
                                     field(&MailSocial::type) == "Mail");
}

void MyTeamTabBarVC::viewDidLoad() {
    applyDarkModeSetting();
    std::vector<std::shared_ptr<ViewController>> tabs;
    for (auto& root : makeClubTabScreens()) tabs.push_back(std::make_shared<NavColorControl>(root));
    const GameState& s = gameState();
    // Decided once: a later change of phase shows in the next tab bar.
    const ClubTabPhase phase = clubTabPhase(s.curWeek, s.curPreSeasonWeek, s.curSeasonLength);
    // Every tab behind the erased one moves down a place, so the erase has to come before the
    // selection, whose index counts the remaining tabs.
    tabs.erase(tabs.begin() + phase.removed);
    setViewControllers(std::move(tabs));
    setSelectedIndex(phase.selected);
}

void MyTeamTabBarVC::viewWillAppear() {
    applyDarkModeSetting();
    const std::vector<Int>& rgb = gameState().userTeam.color;
    // The three reads below index the vector without a bounds check of their own, so this must
    // stay ahead of them.
    OSTREL_CHECK(rgb.size() >= 3, "the club tab bar needs the user's club and its colour");
    const Color club = Color::rgb255(rgb[0], rgb[1], rgb[2]);
    const bool dark = effectiveStyle() == InterfaceStyle::Dark;
    selectedItemColor = dark ? Color::white() : club;
    normalItemColor = dark ? Color::named("CustomLightGray") : Color::systemDarkGray();
    barBackgroundColor = Color::find("CustomThemeLightGray");

    // The shared look: every navigation bar made from now on takes the club's colour.
    NavigationBarAppearance& bars = sharedNavigationBarAppearance();
    bars.opaque = true;
    bars.backgroundColor = club;
    bars.titleColor = Color::white();
    bars.tintColor = Color::white();
}

void MyTeamTabBarVC::viewDidAppear() {
    SlotsVC::loadArrived();
    OSTREL_CHECK(viewControllers().size() >= 5, "the club tab bar has fewer than five tabs");
    // A count of 3 gives "3", while zero gives no value, so a badge left from an earlier
    // appearance goes away once nothing is open or unread.
    auto badge = [](Int count) -> std::optional<std::string> {
        if (count <= 0) return std::nullopt;
        return std::to_string(count);
    };
    viewControllers()[rosterTab]->tabBarItem.badgeValue = badge(openTradeOfferCount());
    const GameState& s = gameState();
    const bool draftDay = s.curWeek == 0 && s.curPreSeasonWeek == 6;
    // Item 4 is the inbox on every day but draft day, when it is the draft room.
    viewControllers()[4]->tabBarItem.badgeValue =
        draftDay ? std::nullopt : badge(unreadMailCount());
}

}  // namespace ostrel
