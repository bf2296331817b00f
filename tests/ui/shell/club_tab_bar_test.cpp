// The club's tab bar: which tabs the season's phase shows and selects, the club's colours on the
// bars in either style, and the badges of open trade offers and unread mail.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "league_fixture.h"
#include "records/news.h"
#include "records/offer.h"
#include "ui/kit/navigation_item.h"
#include "ui/shell/club_tabs.h"

namespace ostrel::testing {
namespace {

using ClubTabBar = LeagueScreenTest;

// Reads each title from the root screen of the tab's own navigation stack, so every tab must be a
// NavigationController holding at least one screen.
std::vector<std::string> tabTitles(const MyTeamTabBarVC& tabs) {
    std::vector<std::string> out;
    for (const auto& tab : tabs.viewControllers()) {
        auto* nav = dynamic_cast<NavigationController*>(tab.get());
        out.push_back(nav->viewControllers().front()->tabBarItem.title);
    }
    return out;
}

TEST_F(ClubTabBar, ThePhaseChoosesTheTabsAndTheFirstOne) {
    struct Case {
        Int week, stage;
        int removed, selected;
    };
    // In week 0 the stage decides: of those tried, only stage 6 removes the inbox and keeps the
    // draft room. From week 1 on the draft room is the one removed, and the selection changes
    // between week 18 and week 19, 18 being the third argument passed below.
    for (const Case& c : {Case{0, 1, draftRoomTab, overviewTab}, Case{0, 2, draftRoomTab, 2},
                          Case{0, 3, draftRoomTab, 2}, Case{0, 5, draftRoomTab, 2},
                          Case{0, 6, inboxTab, draftRoomTab}, Case{1, 0, draftRoomTab, 2},
                          Case{18, 0, draftRoomTab, 2}, Case{19, 0, draftRoomTab, nextGameTab},
                          Case{22, 0, draftRoomTab, 3}}) {
        const ClubTabPhase phase = clubTabPhase(c.week, c.stage, 18);
        EXPECT_EQ(phase.removed, c.removed) << c.week << "/" << c.stage;
        EXPECT_EQ(phase.selected, c.selected) << c.week << "/" << c.stage;
    }

    // First the bar in the phase the fixture sets up, which has an inbox and no draft room.
    auto tabs = showClubTabs();
    EXPECT_EQ(tabTitles(*tabs), (std::vector<std::string>{"Office", "Roster", "Club", "Next Game",
                                                          "Inbox", "League"}));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(application().visibleScreen()->screenName(), "MyTeamOverviewVC");
    EXPECT_EQ(application().tree()["statusBar"], "light");

    // The same phase as the case of week 0 and stage 6 above: "Draft" stands where "Inbox" stood,
    // fifth in the bar, and is selected as index 4.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 6;
    tabs = showClubTabs();
    EXPECT_EQ(tabTitles(*tabs), (std::vector<std::string>{"Office", "Roster", "Club", "Next Game",
                                                          "Draft", "League"}));
    EXPECT_EQ(tabs->selectedIndex(), 4);
}

TEST_F(ClubTabBar, ClubColoursInEitherStyle) {
    // The club's colour is a list of red, green and blue from 0 to 255, so it needs at least three
    // entries.
    const std::vector<Int>& rgb = gameState().userTeam.color;
    const Color club = Color::rgb255(rgb[0], rgb[1], rgb[2]);
    auto tabs = showClubTabs();
    EXPECT_EQ(tabs->selectedItemColor, club);
    EXPECT_EQ(tabs->normalItemColor, Color::systemDarkGray());
    // Theme colours are compared by name, the club's own colour by value.
    EXPECT_EQ(colourName(tabs->barBackgroundColor), "CustomThemeLightGray");
    EXPECT_EQ(sharedNavigationBarAppearance().backgroundColor, club);
    EXPECT_EQ(sharedNavigationBarAppearance().titleColor, Color::white());
    EXPECT_EQ(application().tree()["screen"]["content"]["bar"]["background"],
              club.hex(InterfaceStyle::Light));

    // The style is set before the bar is shown again. The selected item then turns from the club's
    // colour to white, and the others from dark grey to a light one.
    userDefaults().set("darkModeDefault", "Dark");
    tabs = showClubTabs();
    EXPECT_EQ(tabs->selectedItemColor, Color::white());
    EXPECT_EQ(colourName(tabs->normalItemColor), "CustomLightGray");
    EXPECT_EQ(sharedNavigationBarAppearance().backgroundColor, club);  // bars keep the club's
}

// Three offers are stored and one counts: it is open and has a player in it. Of four messages two
// count, being of type "Mail" and unread; the read one and the "Social" one do not.
TEST_F(ClubTabBar, BadgesOfOpenOffersAndUnreadMail) {
    const PlayerNew player = addPlayer(userCode);
    store().write([&](WriteTx& tx) {
        OfferNew withPlayer;
        withPlayer.recTeamPlayers.append(player);
        tx.add(withPlayer);
        tx.add(OfferNew{});  // open but empty: not counted
        OfferNew answered;
        answered.complete = 1;
        answered.offerTeamPlayers.append(player);
        tx.add(answered);
        // The first pair is spelled out so that the list's element type can be deduced; the other
        // entries then convert to it.
        for (auto [type, read] :
             {std::pair{"Mail", false}, {"Mail", false}, {"Mail", true}, {"Social", false}}) {
            MailSocial m;
            m.type = type;
            m.readFlag = read;
            tx.add(m);
        }
    });
    auto tabs = showClubTabs();
    EXPECT_EQ(tabs->viewControllers()[rosterTab]->tabBarItem.badgeValue, "1");
    EXPECT_EQ(tabs->viewControllers()[4]->tabBarItem.badgeValue, "2");
    // The badge must also reach the tree the application gives out, as text and at the same
    // position.
    EXPECT_EQ(application().tree()["screen"]["items"][4]["badge"], "2");

    // Draft day: item 4 is the draft room and carries no badge.
    gameState().curWeek = 0;
    // The two unread messages are still in the store, so an empty badge here shows that the count
    // goes with the inbox and not with the fifth position.
    gameState().curPreSeasonWeek = 6;
    tabs = showClubTabs();
    EXPECT_FALSE(tabs->viewControllers()[4]->tabBarItem.badgeValue);
}

// EXPECT_DEATH runs showClubTabs in a child process and matches the text against what that process
// writes to its error stream. The null is installed in the test's own process, outside the child.
TEST_F(ClubTabBar, TheClubTabScreensMustBeInstalled) {
    installClubTabScreens(nullptr);
    EXPECT_DEATH(showClubTabs(), "club tab screens are not installed");
}

}  // namespace
}  // namespace ostrel::testing
