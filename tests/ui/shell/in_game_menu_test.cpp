// The in-game menu, opened from a club tab: the gameplay settings and their presets, saving and
// the question on leaving unsaved, the theme, the way out to the title screen, and the exports.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "built_save.h"
#include "core/defaults.h"
#include "core/json.h"
#include "core/paths.h"
#include "league_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/team_colors.h"
#include "ui/shell/home_vc.h"
#include "ui/shell/in_game_menu_vc.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::testing {
namespace {

// Drives the menu through the same controls the player uses and checks both sides of it: what its
// outlets show, and what reaches the stored GameDetails, the GameState in memory, the user
// defaults or an exported file. Each test arranges the league or its settings first, because the
// menu fills its controls when it opens, and then reaches it through the tab bar kept in the
// fixture. A setting travels from GameState to a segmented control, and back to the save only
// through a save action. Leaving pops the menu, so a test that goes on opens it again and takes
// the new reference.
class Menu : public LeagueScreenTest {
  protected:
    // The menu as the player opens it: the menu button of the tab shown first.
    InGameMenuVC& openMenu() {
        // The tab bar is made on the first call only. Later calls in a test reopen the menu over
        // the same tabs, and a test that has loaded a save can fill the field itself beforehand,
        // so that its own tab bar is not replaced as the root.
        if (!tabs) tabs = showClubTabs();
        application().tree();
        EXPECT_TRUE(application().handleEvent({{"type", "tap"}, {"id", "menuBut"}}));
        auto* menu = dynamic_cast<InGameMenuVC*>(application().visibleScreen());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    SegmentedControl& control(InGameMenuVC& menu, const std::string& name) {
        return *menu.outlet<SegmentedControl>(name);
    }
    std::vector<int> presetControls(InGameMenuVC& menu) {
        // The order of these names is the order of the numbers in every expected list below. The
        // staff budget, quick result and season name controls are left out, since choosing a
        // preset does not set them.
        std::vector<int> out;
        for (const char* name : {"injSeg", "scoutSeg", "minRosterSeg", "salCapSeg", "draftRatSeg",
                                 "devDispSeg", "maxPotLineSeg"})
            out.push_back(control(menu, name).selectedIndex());
        return out;
    }
    static void tap(InGameMenuVC& menu, const std::string& name) {
        menu.outlet<Button>(name)->sendTap();
    }
    // The text of the file the alert names; the alert closed.
    static std::string exportedFile(const std::string& what) {
        AlertController* alert = application().currentAlert();
        EXPECT_NE(alert, nullptr);
        // An empty JSON array lets the callers' parsing go on after the failed expectation,
        // instead of reading through a null alert.
        if (!alert) return "[]";
        EXPECT_EQ(alert->alertTitle(), what + " Exported");
        const std::string message = alert->message();
        const std::string prefix = "Saved as ";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
        // Cuts off the nine characters of the prefix and the one character that closes the
        // sentence: a message of 40 characters leaves a path of 30.
        const std::string file = message.substr(prefix.size(), message.size() - prefix.size() - 1);
        EXPECT_EQ(std::filesystem::path(file).parent_path(), dataDirectory());
        alert->tap("Ok");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

TEST_F(Menu, OpensOnTheStoredSettings) {
    GameState& s = gameState();
    s.levelSetting = 1;
    // With injuries at 0 the values fit preset 1 no longer, yet the control must open on the
    // stored level 1: the preset is worked out again only when a control is changed.
    s.injurySetting = 0;  // no longer preset 1's
    s.rosterSizeSetting = 44;
    s.salaryCapOn = false;
    s.sznYearDisplaySetting = 2;
    InGameMenuVC& menu = openMenu();
    EXPECT_TRUE(tabs->tabBarHidden);
    EXPECT_EQ(control(menu, "diffSeg").selectedIndex(), 1);
    EXPECT_EQ(control(menu, "injSeg").selectedIndex(), 0);
    EXPECT_EQ(control(menu, "minRosterSeg").selectedIndex(), 1);
    // The on/off controls have on at 0 and off at 1, so the salary cap turned off above shows 1
    // and the staff budget, still on, shows 0.
    EXPECT_EQ(control(menu, "salCapSeg").selectedIndex(), 1);
    EXPECT_EQ(control(menu, "staffCapSeg").selectedIndex(), 0);
    EXPECT_EQ(control(menu, "sznNameSeg").selectedIndex(), 2);
    // The fixture plays season 2028, named by the year it ends in. The first title joins both
    // years in short form, the second is the year before and the third the season itself. The
    // short form has no leading zero, which is why 2010 gives 9/10.
    EXPECT_EQ(control(menu, "sznNameSeg").title(0), "27/28");
    EXPECT_EQ(control(menu, "sznNameSeg").title(1), "2027");
    EXPECT_EQ(seasonNameTitles(2010), (std::array<std::string, 3>{"9/10", "2009", "2010"}));
    EXPECT_FALSE(menu.view().find("diffView")->hidden);
    for (const char* hidden : {"dispView", "editView", "editStaffView", "increaseSeasonYearView"})
        EXPECT_TRUE(menu.view().find(hidden)->hidden) << hidden;
    const Color club = uiColor(gameState().userTeam.primaryColor());
    EXPECT_EQ(menu.view().find("diffSegBg")->backgroundColor, club);
    EXPECT_EQ(control(menu, "injSeg").selectedSegmentTintColor, club);
    EXPECT_EQ(control(menu, "diffSeg").selectedTitle.font.size, 12);
    EXPECT_EQ(control(menu, "posSelectSeg").normalTitle.font.size, 11);

    // Popping the menu must give the tab bar back. The level is then changed in memory, to show
    // that the next opening reads the settings afresh.
    menu.navigationController()->pop();
    EXPECT_FALSE(tabs->tabBarHidden);
    s.levelSetting = 3;
    EXPECT_EQ(control(openMenu(), "diffSeg").selectedIndex(), 3);
}

TEST_F(Menu, PresetsSetTheirControlsAndChangesMakeThemCustom) {
    InGameMenuVC& menu = openMenu();
    // The staff budget has to be on here, or no preset could be matched again further down. Quick
    // result is moved to 1 so that a preset touching it would be noticed.
    control(menu, "staffCapSeg").setSelectedIndex(0);
    control(menu, "quickResSeg").setSelectedIndex(1);
    control(menu, "diffSeg").choose(2);
    EXPECT_EQ(presetControls(menu), (std::vector<int>{3, 2, 1, 0, 1, 2, 1}));
    EXPECT_EQ(control(menu, "quickResSeg").selectedIndex(), 1);  // no preset touches it
    control(menu, "diffSeg").choose(0);
    EXPECT_EQ(presetControls(menu), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    control(menu, "diffSeg").choose(3);  // custom sets nothing
    EXPECT_EQ(presetControls(menu), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));

    // Any other control finds the preset its values match again, or custom.
    control(menu, "scoutSeg").choose(1);
    EXPECT_EQ(control(menu, "diffSeg").selectedIndex(), 3);
    // With scouting at 1 the seven values were 1, 1, 0, 0, 0, 0, 0, which is no preset. Putting it
    // back to 0 restores the list of preset 0, and the level follows by itself.
    control(menu, "scoutSeg").choose(0);
    EXPECT_EQ(control(menu, "diffSeg").selectedIndex(), 0);
    control(menu, "sznNameSeg").choose(1);  // never moves the preset
    EXPECT_EQ(control(menu, "diffSeg").selectedIndex(), 0);
    // Every preset wants the staff budget on, though none sets it.
    control(menu, "staffCapSeg").choose(1);
    EXPECT_EQ(control(menu, "diffSeg").selectedIndex(), 3);
    // Injuries already stood at 1, so the seven values still equal preset 0. The level stays
    // custom because of the staff budget alone.
    control(menu, "injSeg").choose(1);
    EXPECT_EQ(control(menu, "diffSeg").selectedIndex(), 3);
}

TEST_F(Menu, BackAsksAboutUnsavedSettings) {
    // A copy, not a reference, so that it still holds the old settings after the menu has been
    // used.
    const GameState before = gameState();
    InGameMenuVC& menu = openMenu();
    // Held apart from the menu, because the stack outlives each menu popped from it. A size of 1
    // below means that only the tab's own screen is left.
    NavigationController* nav = menu.navigationController();
    control(menu, "sznNameSeg").choose(1);
    menu.backButtonAct();
    AlertController* alert = application().currentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "Save Changes?");
    EXPECT_EQ(alert->message(), "You've not saved your updated gameplay settings.");
    EXPECT_EQ(alert->actionTitles(), (std::vector<std::string>{"Save Changes", "Discard Changes"}));
    EXPECT_EQ(alert->actions()[1].style, AlertController::ActionStyle::Destructive);
    alert->tap("Discard Changes");
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // Discarding has to leave both places alone, the record in the save and the settings in
    // memory.
    EXPECT_EQ(firstGameDetails()->sznYearDisplay, 0);
    EXPECT_EQ(gameState().sznYearDisplaySetting, before.sznYearDisplaySetting);

    // Saved: all eleven in the save, and the game reads them at once.
    InGameMenuVC& again = openMenu();
    control(again, "diffSeg").choose(2);
    // Turning the staff budget off after preset 2 makes the level custom, so 3 is saved and not 2.
    // The other values are still those of the preset: injuries 3, roster control 1, which is 44
    // players, draft ratings off and development display 2.
    control(again, "staffCapSeg").choose(1);
    again.backButtonAct();
    application().currentAlert()->tap("Save Changes");
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    const GameDetails saved = *firstGameDetails();
    EXPECT_EQ(saved.level, 3);
    EXPECT_EQ(saved.injury, 3);
    EXPECT_EQ(saved.rosterSize, 44);
    EXPECT_FALSE(saved.staffCap);
    EXPECT_FALSE(saved.draftRatDisplay);
    EXPECT_EQ(saved.plyrDevDisplay, 2);
    EXPECT_EQ(gameState().rosterSizeSetting, 44);
    EXPECT_FALSE(gameState().staffCapOn);
    EXPECT_EQ(gameState().levelSetting, 3);

    // Nothing changed: back leaves at once; the save button still writes.
    InGameMenuVC& third = openMenu();
    EXPECT_FALSE(third.hasUnsavedSettingChanges());
    third.outlet<Button>("diffChangesBut")->sendTap();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(firstGameDetails()->rosterSize, 44);
}

TEST_F(Menu, ThemeRowsAndTabMarks) {
    InGameMenuVC& menu = openMenu();
    // Reads the symbol anew at each call, so the same helper serves before and after every change
    // of theme.
    auto check = [&](const char* name) { return menu.outlet<ImageView>(name)->symbol; };
    // No theme stored (the launch was not run): no row is marked.
    for (const char* name : {"lightCheck", "darkCheck", "autoCheck"})
        EXPECT_EQ(check(name), "circle");
    menu.autoSelAct();
    EXPECT_EQ(check("autoCheck"), "checkmark.circle.fill");
    EXPECT_EQ(colourName(menu.outlet<ImageView>("autoCheck")->tintColor), "RatGreen");
    menu.darkSelAct();
    EXPECT_EQ(userDefaults().string("darkModeDefault"), "Dark");
    EXPECT_EQ(menu.effectiveStyle(), InterfaceStyle::Dark);
    EXPECT_EQ(check("darkCheck"), "checkmark.circle.fill");
    EXPECT_EQ(check("autoCheck"), "circle");
    EXPECT_EQ(colourName(menu.view().find("darkBg")->backgroundColor), "CustomThemeLightGray");
    menu.dispAct();
    // The mark of the chosen tab depends on the style as well as the club: white in the dark, the
    // club's primary colour in the light. Hence the light theme is chosen before the next tab is
    // checked.
    EXPECT_EQ(menu.outlet<Button>("dispBut")->titleColor, Color::white());  // dark: white marks
    menu.lightSelAct();
    menu.diffAct();
    EXPECT_EQ(menu.outlet<Button>("diffBut")->titleColor,
              uiColor(gameState().userTeam.primaryColor()));
    EXPECT_EQ(colourName(menu.outlet<Button>("dispBut")->titleColor), "NavDarkGray");
    menu.autoSelAct();
    // Automatic is the absence of an override, not a third style.
    EXPECT_EQ(menu.overrideUserInterfaceStyle, InterfaceStyle::Unspecified);

    // A theme that is not a text: no row marked, the style left as it was.
    userDefaults().set("darkModeDefault", std::int64_t{1});
    // Automatic left no override, so dark is chosen to give the style something to keep. That
    // choice stores the text Dark, which is why the number has to be written once more before the
    // rows are shown again.
    menu.darkSelAct();
    userDefaults().set("darkModeDefault", std::int64_t{1});
    menu.showThemeSelection();
    EXPECT_EQ(check("darkCheck"), "circle");
    EXPECT_EQ(menu.overrideUserInterfaceStyle, InterfaceStyle::Dark);
}

TEST_F(Menu, LeavingForTheTitleScreenDropsUnsavedSettings) {
    putBuiltSave(1);  // a save the slot screen opens: a whole built league
    auto home = std::make_shared<HomeVC>();
    application().setRootViewController(home);
    home->LoadGame();
    dynamic_cast<SlotsVC*>(application().topScreen())->loadSlotGame(1);
    ASSERT_EQ(application().topScreen()->screenName(), "UnwindVC");
    application().topScreen()->outlet<Button>("continueButton")->sendTap();
    ASSERT_EQ(application().topScreen()->screenName(), "MyTeamTabBarVC");
    // Takes the tab bar the load presented, so that the menu opens over the loaded league and home
    // stays beneath it.
    tabs = std::dynamic_pointer_cast<MyTeamTabBarVC>(application().topScreen()->shared_from_this());
    // Cleared here, so that finding it set afterwards proves that leaving set it.
    gameState().slotLoadFlag = false;
    InGameMenuVC& menu = openMenu();
    control(menu, "diffSeg").choose(0);
    menu.outlet<Button>("mainMenuBut")->sendTap();
    // One tap reaches the title screen, with no question about the level just changed; the save
    // keeps its level 1.
    EXPECT_EQ(application().topScreen(), home.get());
    EXPECT_TRUE(gameState().slotLoadFlag);
    EXPECT_EQ(firstGameDetails()->level, 1);
}

TEST_F(Menu, RosterNextSeasonsRosterAndStaff) {
    addPlayer("HBR", [](PlayerNew& p) {
        p.surname = "Three";
        p.length = 3;
        // One entry for each year of the contract, so length, salary and guarantee are changed
        // together.
        p.salary = {1'000'000, 1'000'000, 1'000'000};
        p.guarantee = {0, 0, 0};
    });
    addPlayer("HBR", [](PlayerNew& p) {
        p.surname = "One";
        p.length = 1;
        p.salary = {900'000};
        p.guarantee = {0};
    });
    addStaff("HBR", "Head Coach", [](StaffNew& s) {
        s.length = 2;
        s.salary = {2'000'000, 2'000'000};
        s.guarantee = {0, 0};
    });
    InGameMenuVC& menu = openMenu();
    menu.editAct();
    auto lengths = [](const std::string& file) {
        // Keyed by surname, so the order of players in the file does not matter; two players of
        // one surname would fall into one entry.
        std::map<std::string, Int> out;
        // Read by key: the fixture's sheets are shorter than a strict decode asks.
        for (const Json& p : parseJson(file))
            out[p.at("surname").get<std::string>()] = p.at("length").get<Int>();
        return out;
    };

    tap(menu, "downloadRosterBut");
    EXPECT_EQ(lengths(exportedFile("Roster")),
              (std::map<std::string, Int>{{"One", 1}, {"Three", 3}}));

    // The season-year panel: closed by its cross or Cancel, its export a year on.
    EXPECT_TRUE(menu.outlet<View>("increaseSeasonYearView")->hidden);
    tap(menu, "seasonYearBut");
    EXPECT_FALSE(menu.outlet<View>("increaseSeasonYearView")->hidden);
    tap(menu, "closeSeasonYearXBut");
    EXPECT_TRUE(menu.outlet<View>("increaseSeasonYearView")->hidden);
    tap(menu, "seasonYearBut");
    tap(menu, "closeSeasonYearBut");
    EXPECT_TRUE(menu.outlet<View>("increaseSeasonYearView")->hidden);
    // This holds only because exportedFile closed the alert of the export before.
    EXPECT_EQ(application().currentAlert(), nullptr) << "closing exports nothing";
    tap(menu, "seasonYearBut");
    tap(menu, "updateSeasonYearBut");
    EXPECT_TRUE(menu.outlet<View>("increaseSeasonYearView")->hidden);
    // A year on, three years become two, but a contract in its last year stays at 1 and its player
    // remains in the file.
    EXPECT_EQ(lengths(exportedFile("Roster")),
              (std::map<std::string, Int>{{"One", 1}, {"Three", 2}}));

    // Staff contracts are never shortened.
    menu.editStaffAct();
    tap(menu, "downloadStaffBut");
    const Json staff = parseJson(exportedFile("Staff"));
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0].at("length").get<Int>(), 2);
    // The file carries one salary figure, where the record holds one for each year.
    EXPECT_EQ(staff[0].at("salary").get<Int>(), 2'000'000);
}

TEST_F(Menu, AFileThatCannotBeWrittenIsShownAsAMessage) {
    InGameMenuVC& menu = openMenu();
    menu.editStaffAct();
    // Worked out before the data directory is moved, since it is built from the present one.
    const std::filesystem::path blocker = dataDirectory() / "blocker";
    std::ofstream(blocker) << "a file where the folder should be";
    // No folder can be made beneath a plain file, so the export fails on the path itself, whatever
    // rights the test runs with.
    setDataDirectory(blocker / "data");
    tap(menu, "downloadStaffBut");
    AlertController* alert = application().currentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "Export Failed");
    EXPECT_NE(alert->message().find("could not be written"), std::string::npos) << alert->message();
    alert->tap("Ok");
    EXPECT_EQ(application().visibleScreen(), &menu);
}

}  // namespace
}  // namespace ostrel::testing
