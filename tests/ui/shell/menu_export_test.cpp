// The menu's export buttons: the roster as it stands, the roster for next season from the
// season-year panel, the staff, and a file that cannot be written shown as a message.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/json.h"
#include "core/paths.h"
#include "league_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/shell/in_game_menu_vc.h"

namespace ostrel::testing {
namespace {

// Checks the exports from the button to the file: a tap makes the menu write, the alert names the
// path, and the helper reads that file back for the test to parse. Players and staff are stored
// before the menu is opened. Each alert has to be answered before the next step, because the tests
// take the current alert as the result of the latest tap.
class MenuExport : public LeagueScreenTest {
  protected:
    InGameMenuVC& openMenu() {
        // Builds the tab bar once and keeps it, so the menu is always reached by its button over a
        // root that the fixture holds.
        if (!tabs) tabs = showClubTabs();
        application().tree();
        EXPECT_TRUE(application().handleEvent({{"type", "tap"}, {"id", "menuBut"}}));
        auto* menu = dynamic_cast<InGameMenuVC*>(application().visibleScreen());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static void tap(InGameMenuVC& menu, const std::string& name) {
        menu.outlet<Button>(name)->sendTap();
    }
    // The text of the file the alert names; the alert closed.
    static std::string exportedFile(const std::string& what) {
        AlertController* alert = application().currentAlert();
        EXPECT_NE(alert, nullptr);
        // Stands in for a file without entries, so a missing alert fails the expectations rather
        // than the parsing.
        if (!alert) return "[]";
        EXPECT_EQ(alert->alertTitle(), what + " Exported");
        const std::string message = alert->message();
        const std::string prefix = "Saved as ";
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
        // The path lies between the nine-character prefix and the sentence's last character, so
        // ten characters in all are taken off the message.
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

TEST_F(MenuExport, RosterNextSeasonsRosterAndStaff) {
    // The players belong to a club other than the user's RNR, so finding them in the file shows
    // that the export reaches beyond the user's own roster.
    addPlayer("HBR", [](PlayerNew& p) {
        p.surname = "Three";
        p.length = 3;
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
        // A map sorts by surname, which frees the comparison from the order in which the file
        // lists the players.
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
    EXPECT_EQ(application().currentAlert(), nullptr) << "closing exports nothing";
    tap(menu, "seasonYearBut");
    tap(menu, "updateSeasonYearBut");
    EXPECT_TRUE(menu.outlet<View>("increaseSeasonYearView")->hidden);
    // The contract of three years is written as two, while the one of a single year stays at 1
    // instead of falling to 0.
    EXPECT_EQ(lengths(exportedFile("Roster")),
              (std::map<std::string, Int>{{"One", 1}, {"Three", 2}}));

    // Staff contracts are never shortened.
    menu.editStaffAct();
    tap(menu, "downloadStaffBut");
    const Json staff = parseJson(exportedFile("Staff"));
    ASSERT_EQ(staff.size(), 1u);
    // Still the two years stored above, although the season-year export has already run in this
    // test.
    EXPECT_EQ(staff[0].at("length").get<Int>(), 2);
    EXPECT_EQ(staff[0].at("salary").get<Int>(), 2'000'000);
}

TEST_F(MenuExport, AFileThatCannotBeWrittenIsShownAsAMessage) {
    InGameMenuVC& menu = openMenu();
    menu.editStaffAct();
    const std::filesystem::path blocker = dataDirectory() / "blocker";
    std::ofstream(blocker) << "a file where the folder should be";
    // The new directory would lie inside a plain file, so it cannot be created. The menu is opened
    // first, and only the export meets the bad path.
    setDataDirectory(blocker / "data");
    tap(menu, "downloadStaffBut");
    AlertController* alert = application().currentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "Export Failed");
    EXPECT_NE(alert->message().find("could not be written"), std::string::npos) << alert->message();
    alert->tap("Ok");
    // Once the message is answered the same menu is in front again: a failed export does not close
    // it.
    EXPECT_EQ(application().visibleScreen(), &menu);
}

}  // namespace
}  // namespace ostrel::testing
