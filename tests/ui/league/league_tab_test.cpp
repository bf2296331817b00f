// The league tab's frame: its place in the tab bar, the panels with their sub-panels, segments,
// headers and tab colours, the column sort flags and the Hall-of-Fame button.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "league_tab_fixture.h"
#include "ui/kit/button.h"
#include "ui/kit/navigation_item.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/team_colors.h"

namespace ostrel::testing {
namespace {

using LeagueTab = LeagueTabTest;

// Copies the titles in index order, so comparing the result with a whole vector checks the count,
// the order and the wording at once.
std::vector<std::string> segments(const MyTeamStandingsVC& screen) {
    std::vector<std::string> out;
    for (int i = 0; i < screen.leagueSeg().count(); ++i) out.push_back(screen.leagueSeg().title(i));
    return out;
}

// Reads the title of the first left bar button. That button must exist even on panels where it
// shows nothing: the tests expect an empty title there, and front() on an empty list would be
// undefined.
std::string navTitle(MyTeamStandingsVC& screen) {
    return screen.navigationItem().leftButtons().front()->title;
}

// Looks through the constraints held by the named view and returns the constant of the first one
// with that name. If none matches, the failure is recorded without stopping the test, and -1
// differs from the gaps expected below (10, 40 and 45), so the caller's comparison fails as well.
double constant(MyTeamStandingsVC& screen, const std::string& view, const std::string& name) {
    for (const auto& c : screen.outlet<View>(view)->constraints())
        if (c->name() == name) return c->constant();
    ADD_FAILURE() << "no constraint " << name;
    return -1;
}

TEST_F(LeagueTab, TheLastTabOfTheClubOpensOnTheDivisionStandings) {
    MyTeamStandingsVC& screen = openLeagueTab(5);
    EXPECT_EQ(tabs->viewControllers().size(), 6u);
    auto* last = dynamic_cast<NavigationController*>(tabs->viewControllers().back().get());
    // Compares addresses: openLeagueTab finds the screen by its type at whatever index, so this is
    // what ties it to the last tab.
    EXPECT_EQ(last->viewControllers().front().get(), &screen);
    EXPECT_EQ(screen.tabBarItem.title, "League");
    EXPECT_EQ(application().visibleScreen(), &screen);
    EXPECT_EQ(screen.navSelected, 0);
    EXPECT_EQ(segments(screen),
              (std::vector<std::string>{"Division", "Conference", "League", "Playoffs"}));
    EXPECT_EQ(screen.leagueSeg().selectedIndex(), 0);
    EXPECT_TRUE(screen.outlet<View>("playoffsView")->hidden);
    EXPECT_TRUE(screen.outlet<View>("navSecondaryView")->hidden);
    EXPECT_EQ(navTitle(screen), "");
    // The menu is one tap away, as on every club tab.
    screen.navigationItem().rightButtons().front()->sendTap();
    // The menu is looked for on the league tab's own navigation stack, so the tap must have put it
    // above this screen.
    EXPECT_EQ(top(screen)->screenName(), "InGameMenuVC");
}

TEST_F(LeagueTab, EachPanelShowsItsSegmentsSubPanelsAndHeaders) {
    MyTeamStandingsVC& screen = openLeagueTab(5);
    struct Case {
        // A pointer to the action lets one loop drive every panel; the loop calls it on the open
        // screen.
        void (MyTeamStandingsVC::*action)();
        int sub;  // -1: the panel's own action only
        std::vector<std::string> segments;
        std::vector<std::string> subTitles;  // empty: the strip is hidden
        bool statsHeader;
        double headGap, segTop;
    };
    const std::vector<std::string> stat{"OFFENSE", "DEFENSE", "SPECIAL"};
    const std::vector<std::string> record{"HALL OF FAME", "STATS", "RESULTS"};
    // The order of the rows matters, because a sub-panel action works on the panel the rows before
    // it opened. subTwoAct gives Total, Pass, Rush after teamStatAct, but ALL, DT, DE and so on
    // after plyrStatAct, and the single segment All after recordsAct.
    const Case cases[] = {
        {&MyTeamStandingsVC::powerAct, -1, {"Overall", "Offense", "Defense"}, {}, false, 10, 10},
        {&MyTeamStandingsVC::teamStatAct, -1, {"Total", "Pass", "Rush"}, stat, true, 45, 40},
        {&MyTeamStandingsVC::subTwoAct, 1, {"Total", "Pass", "Rush"}, stat, true, 45, 40},
        {&MyTeamStandingsVC::subThreeAct,
         2,
         {"Field Goal", "Kicking", "Returns"},
         stat,
         true,
         45,
         40},
        {&MyTeamStandingsVC::plyrStatAct, -1, {"ALL", "QB", "RB", "WR", "TE"}, stat, true, 45, 40},
        {&MyTeamStandingsVC::subTwoAct,
         1,
         {"ALL", "DT", "DE", "OLB", "MLB", "CB", "S"},
         stat,
         true,
         45,
         40},
        {&MyTeamStandingsVC::subThreeAct, 2, {"Kicking", "Returns"}, stat, true, 45, 40},
        {&MyTeamStandingsVC::recordsAct, -1, {"Players", "Coaches"}, record, false, 10, 40},
        {&MyTeamStandingsVC::subTwoAct, 1, {"All"}, record, false, 10, 40},
        {&MyTeamStandingsVC::subThreeAct,
         2,
         {"Bowl Winners", "Unique Scores"},
         record,
         false,
         10,
         40},
        {&MyTeamStandingsVC::standingsAct,
         -1,
         {"Division", "Conference", "League", "Playoffs"},
         {},
         false,
         10,
         10},
    };
    for (const Case& c : cases) {
        // Moves the selection off the first segment beforehand, so that finding index 0 afterwards
        // shows the action put it back and did not merely leave it there.
        screen.leagueSeg().setSelectedIndex(1);
        (screen.*c.action)();
        // Names the row in a failure message by its first segment and sub-panel, such as "Kicking
        // 2" or "Overall -1".
        const std::string at = c.segments.front() + " " + std::to_string(c.sub);
        if (c.sub >= 0) {
            EXPECT_EQ(screen.navSelectedSub, c.sub) << at;
        }
        EXPECT_EQ(segments(screen), c.segments) << at;
        EXPECT_EQ(screen.leagueSeg().selectedIndex(), 0) << at;
        // An empty title list stands for a hidden strip; the loop below then runs zero times, so
        // the titles of hidden buttons go unchecked.
        EXPECT_EQ(screen.outlet<View>("navSecondaryView")->hidden, c.subTitles.empty()) << at;
        for (std::size_t i = 0; i < c.subTitles.size(); ++i)
            EXPECT_EQ(
                screen.outlet<Button>(i == 0   ? "subOneBut"
                                      : i == 1 ? "subTwoBut"
                                               : "subThreeBut")
                    ->title,
                c.subTitles[i])
                << at;
        EXPECT_EQ(screen.outlet<View>("statsHeader")->hidden, !c.statsHeader) << at;
        EXPECT_TRUE(screen.outlet<View>("standingHeader")->hidden) << at;
        EXPECT_TRUE(screen.outlet<View>("playoffsView")->hidden) << at;
        EXPECT_TRUE(screen.outlet<View>("scorigamiView")->hidden) << at;
        // The two distances vary separately. The head gap is 45 with the stats header and 10
        // without; the segments' top is 40 with the sub-panel strip and 10 without. Records has
        // the strip but no stats header, hence 10 and 40.
        EXPECT_EQ(constant(screen, "headArea", "leagueTableHeadGap"), c.headGap) << at;
        EXPECT_EQ(constant(screen, "leagueSeg", "leagueSegTop"), c.segTop) << at;
    }
}

TEST_F(LeagueTab, SegmentChangesShowTheBracketAndTheScoreGridWhereTheyBelong) {
    MyTeamStandingsVC& screen = openLeagueTab(5);
    auto* bracket = screen.outlet<View>("playoffsView");
    // Index 3 is Playoffs among the four standings segments. The change goes through choose
    // because setting the index in code fires no action, and the views are expected to follow the
    // choice.
    screen.leagueSeg().choose(3);
    EXPECT_FALSE(bracket->hidden);
    EXPECT_FALSE(screen.outlet<View>("standingHeader")->hidden);
    EXPECT_TRUE(screen.outlet<View>("statsHeader")->hidden);
    screen.leagueSeg().choose(2);
    EXPECT_TRUE(bracket->hidden);
    // Back on the standings tab from the bracket: the division view, bracket hidden.
    screen.leagueSeg().choose(3);
    // The bracket was brought back just before this call; without that it would already be hidden
    // and the check below would prove nothing.
    screen.standingsAct();
    EXPECT_EQ(screen.leagueSeg().selectedIndex(), 0);
    EXPECT_TRUE(bracket->hidden);

    screen.recordsAct();
    screen.subThreeAct();
    EXPECT_TRUE(screen.outlet<View>("scorigamiView")->hidden);
    // The third records sub-panel has Bowl Winners at 0 and Unique Scores at 1, and the score grid
    // belongs to the second alone.
    screen.leagueSeg().choose(1);
    EXPECT_FALSE(screen.outlet<View>("scorigamiView")->hidden);
    screen.leagueSeg().choose(0);
    EXPECT_TRUE(screen.outlet<View>("scorigamiView")->hidden);
}

TEST_F(LeagueTab, ColumnSortFlagsAndWhichActionsClearThem) {
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.teamStatAct();
    // The first tap on a column only selects it and leaves the flag false; a second tap on the
    // same column flips the flag.
    screen.outlet<Button>("stat2Name")->sendTap();
    EXPECT_EQ(screen.sortSelected, 2);
    EXPECT_FALSE(screen.sortSelectedToggle);
    screen.outlet<Button>("stat2Name")->sendTap();
    EXPECT_TRUE(screen.sortSelectedToggle);
    screen.outlet<Button>("stat4Name")->sendTap();  // another column keeps the flag
    EXPECT_EQ(screen.sortSelected, 4);
    EXPECT_TRUE(screen.sortSelectedToggle);
    // The flag is still true and the column still 4 from the taps above. Nothing is set again
    // between rounds, so each action must leave both as it found them.
    for (auto keeps : {&MyTeamStandingsVC::powerAct, &MyTeamStandingsVC::recordsAct,
                       &MyTeamStandingsVC::standingsAct}) {
        (screen.*keeps)();
        EXPECT_TRUE(screen.sortSelectedToggle);
        EXPECT_EQ(screen.sortSelected, 4);
    }
    for (auto clears : {&MyTeamStandingsVC::teamStatAct, &MyTeamStandingsVC::plyrStatAct,
                        &MyTeamStandingsVC::subOneAct, &MyTeamStandingsVC::subTwoAct,
                        &MyTeamStandingsVC::subThreeAct}) {
        // Raised again each round, since the action before has just cleared it and the check would
        // otherwise pass without testing this one. The chosen column stays 4 throughout: only the
        // flag is cleared.
        screen.sortSelectedToggle = true;
        (screen.*clears)();
        EXPECT_FALSE(screen.sortSelectedToggle);
        EXPECT_EQ(screen.sortSelected, 4);
    }
}

TEST_F(LeagueTab, TabsTakeTheClubColourInLightStyleAndWhiteInDark) {
    const Color club = uiColor(gameState().userTeam.primaryColor());
    // The style is stored before the tab is opened, so the screen is built and coloured with it
    // already in force.
    userDefaults().set("darkModeDefault", "Light");
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.powerAct();
    EXPECT_EQ(screen.outlet<Button>("powerBut")->titleColor, club);
    EXPECT_EQ(screen.outlet<View>("powerBar")->backgroundColor, club);
    // A panel that is not selected gets the fixed greys for its button and bar, whatever the club.
    EXPECT_EQ(screen.outlet<Button>("standingsBut")->titleColor->name(), "NavDarkGray");
    EXPECT_EQ(screen.outlet<View>("standingsBar")->backgroundColor->name(), "CustomThemeLightGray");
    // The sub-panel strip is coloured even while it is hidden.
    EXPECT_EQ(screen.outlet<Button>("subOneBut")->titleColor, club);

    screen.navSelected = 7;  // beyond the last panel: the records
    // Both numbers are written straight into the fields, with no panel action run, so
    // colorPanelTabs alone must cope with them: a sub-panel number past the last, here 5, colours
    // the third button.
    screen.navSelectedSub = 5;
    screen.colorPanelTabs();
    EXPECT_EQ(screen.outlet<Button>("recordsBut")->titleColor, club);
    EXPECT_EQ(screen.outlet<Button>("subThreeBut")->titleColor, club);

    userDefaults().set("darkModeDefault", "Dark");
    // This builds a new tab bar and replaces the one the fixture held, so the earlier screen may
    // be gone; only the new reference is used from here. Standings is the panel open at the start,
    // so its button is the selected one.
    MyTeamStandingsVC& dark = openLeagueTab(5);
    EXPECT_EQ(dark.outlet<Button>("standingsBut")->titleColor, Color::white());
}

TEST_F(LeagueTab, TheSegmentsTakeTheClubColourAsTheTabAppears) {
    MyTeamStandingsVC& screen = openLeagueTab(5);
    const SegmentedControl& seg = screen.leagueSeg();
    EXPECT_EQ(seg.backgroundColor, Color::named("ThemeVeryLightGray"));
    // No panel action is run in this test: opening the tab must be enough to colour the segments.
    EXPECT_EQ(seg.selectedSegmentTintColor, uiColor(gameState().userTeam.primaryColor()));
    EXPECT_EQ(seg.selectedTitle.color, Color::white());
    EXPECT_EQ(seg.selectedTitle.font, Font::system(11));
    EXPECT_EQ(seg.normalTitle.color, Color::named("CustomBlack"));
    EXPECT_EQ(seg.normalTitle.font, Font::system(11));
}

TEST_F(LeagueTab, TheHallOfFameButtonNamesTheOtherChoice) {
    MyTeamStandingsVC& screen = openLeagueTab(5);
    // Away from the Hall of Fame the button flips the choice and shows nothing.
    screen.navigationItem().leftButtons().front()->sendTap();
    // The tap is remembered although the title stays blank, so the choice made here decides the
    // title once the records open.
    EXPECT_TRUE(screen.userHOF);
    EXPECT_EQ(navTitle(screen), "");
    screen.recordsAct();
    // The title tells what the next tap would give. With userHOF true the button offers "All
    // Teams"; the tap below flips the choice, and it offers "KPT Only", from the fixture's club
    // code.
    EXPECT_EQ(navTitle(screen), "All Teams");
    screen.navigationItem().leftButtons().front()->sendTap();
    EXPECT_EQ(navTitle(screen), "KPT Only");
    // Moves from the Hall of Fame to the Stats sub-panel, still within the records, which is
    // enough to blank the title.
    screen.subTwoAct();
    EXPECT_EQ(navTitle(screen), "");
}

}  // namespace
}  // namespace ostrel::testing
