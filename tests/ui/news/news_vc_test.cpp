// The inbox on its tab: rows newest first, the search, the screens a row opens, and every row
// marked read when the screen is left.
#include "ui/news/news_vc.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "records/selection.h"
#include "ui/kit/button.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segue.h"
#include "ui/look/team_colors.h"
#include "ui/shell/league_fixture.h"
#include "ui/shell/panel_screen.h"

namespace ostrel::testing {
namespace {

// Stands in for the office hub: remembers the panel it was opened on.
class OfficeStandIn : public ViewController, public PanelScreen {
  public:
    std::string screenName() const override { return "MyTeamOfficeVC"; }
    void setNavSelected(int panel) override { navSelected = panel; }
    // Starts at -1, so a hub that was opened without a panel being set cannot pass the check for
    // panel 4.
    int navSelected = -1;
};

// Stores messages first and then opens the inbox over them, so rows appear as the screen loads
// them. The `tabs` member holds the tab bar while tests keep plain references to the inbox inside
// it; a second openInbox replaces that bar, and references from the first should not be used
// afterwards.
class Inbox : public LeagueScreenTest {
  protected:
    // The returned copy carries the iden by which a test can find the stored row again. The row is
    // stored unread, which the badge test relies on, and the subject is made from the detail:
    // "Trade" gives "Trade news".
    MailSocial add(const std::string& type, const std::string& detail, Int season, Int week,
                   Int stage, const std::string& body = "") {
        MailSocial m;
        m.type = type;
        m.detail = detail;
        m.season = season;
        m.week = week;
        m.preSeasonWeek = stage;
        m.subject = detail + " news";
        m.body = body;
        store().write([&](WriteTx& tx) { tx.add(m); });
        return m;
    }
    // The inbox tab of a freshly shown tab bar.
    NewsVC& openInbox() {
        tabs = showClubTabs();
        tabs->setSelectedIndex(4);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        // The inbox is the root of its tab's navigation stack. Casting to a reference throws
        // std::bad_cast if another screen stands there.
        return dynamic_cast<NewsVC&>(*nav->viewControllers().front());
    }
    // Lists the subjects in display order, so one comparison checks both the filter and the
    // sorting.
    std::vector<std::string> shownSubjects(const NewsVC& inbox) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < inbox.shownRowCount(); ++i)
            out.push_back(inbox.shownRow(i).subject);
        return out;
    }
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

TEST_F(Inbox, RowsNewestFirstAndTheSearch) {
    // Stored out of order on purpose. Season decides first, then week, then preSeasonWeek: 2027
    // week 1 comes before 2027 week 0 at stage 6, then stage 1, and 2026 week 18 is last. The post
    // belongs to the other tab.
    add("Mail", "Roster", 2026, 18, 0);
    add("Mail", "Office", 2027, 1, 0);
    add("Mail", "Minicamp", 2027, 0, 1);
    add("Mail", "Trade", 2027, 0, 6, "Two clubs swapped picks");
    add("Social", "Injury", 2027, 3, 0, "Out for the season");
    NewsVC& inbox = openInbox();
    EXPECT_EQ(shownSubjects(inbox), (std::vector<std::string>{"Office news", "Trade news",
                                                              "Minicamp news", "Roster news"}));
    auto* search = inbox.outlet<SearchBar>("searchMail");
    // The kind is searched too, whatever the case; a text of spaces filters.
    search->setText("tRADE");
    inbox.searchBarTextDidChange("tRADE");
    EXPECT_EQ(shownSubjects(inbox), (std::vector<std::string>{"Trade news"}));
    // The subject ends in "news" and the body begins with "Two", so a match needs the fields
    // joined by a single space and compared without case.
    inbox.searchBarTextDidChange("news two");  // across the end of one field and the next
    EXPECT_EQ(shownSubjects(inbox), (std::vector<std::string>{"Trade news"}));
    // Spaces are a text like any other: three stand between the fields of a row whose body and
    // hashtag are empty.
    inbox.searchBarTextDidChange("   ");
    // The Trade row drops out because its body fills one of the gaps, which leaves no run of three
    // spaces.
    EXPECT_EQ(shownSubjects(inbox),
              (std::vector<std::string>{"Office news", "Minicamp news", "Roster news"}));
    // The bar was last given "tRADE", yet all four mails return: the filter follows the text
    // passed in, not the one in the bar.
    inbox.searchBarTextDidChange("");
    EXPECT_EQ(inbox.shownRowCount(), 4u);

    // Another tab shows all its rows; the text stays and filters from the next edit.
    search->setText("trade");
    inbox.searchBarTextDidChange("trade");
    inbox.socialAct();
    EXPECT_EQ(shownSubjects(inbox), (std::vector<std::string>{"Injury news"}));
    EXPECT_EQ(search->text(), "trade");
    auto* table = inbox.outlet<TableView>("mailSocialTable");
    // Posts use their own cell prototype, so the switch must change the kind of cell as well as
    // the rows.
    EXPECT_EQ(table->visibleRows().front().cell->reuseIdentifier(), "socialCell");
    search->searchField().becomeFirstResponder();
    inbox.searchBarCancelButtonClicked();
    EXPECT_EQ(search->text(), "");
    EXPECT_FALSE(search->searchField().editing);
    // Cancelling clears the text and ends editing but stays on the social tab, which has one post.
    EXPECT_EQ(inbox.shownRowCount(), 1u);
}

TEST_F(Inbox, TabColoursFollowTheInterfaceStyle) {
    NewsVC& inbox = openInbox();
    auto* mail = inbox.outlet<Button>("mailBut");
    auto* social = inbox.outlet<Button>("socialBut");
    // The inbox opens on mail, so that button carries the club's colour and the other one is grey.
    EXPECT_EQ(mail->titleColor, uiColor(gameState().userTeam.primaryColor()));
    EXPECT_EQ(colourName(social->titleColor), "NavDarkGray");
    EXPECT_EQ(inbox.outlet<View>("socialBar")->backgroundColor, Color::systemLightGray());
    userDefaults().set("darkModeDefault", "Dark");
    inbox.socialAct();
    inbox.applyDarkModeSetting();
    // In the dark style the selected tab is white instead of the club's colour; the unselected one
    // keeps its grey.
    EXPECT_EQ(social->titleColor, Color::white());
    EXPECT_EQ(colourName(mail->titleColor), "NavDarkGray");
}

TEST_F(Inbox, RowsOpenWhatTheyAreAbout) {
    addSegue(showSegue<OfficeStandIn>("NewsVC", "goToOffice"));
    const PlayerNew player = addPlayer(userCode);
    const StaffNew staff = addStaff(userCode, "Head Coach");
    // The weeks run down from 4 to 1, so the mails take rows 0 to 3 in the order they are added.
    MailSocial both = add("Mail", "Trade", 2028, 4, 0);
    MailSocial onlyStaff = add("Mail", "StaffPoach", 2028, 3, 0);
    store().write([&](WriteTx& tx) {
        // add() returned copies, so the links to player and staff must be written to the stored
        // rows, found by iden, before the inbox opens.
        tx.update(*tx.find<MailSocial>(both.iden),
                  [&](MailSocial& m) { m.playerIden = player.iden, m.staffIden = staff.iden; });
        tx.update(*tx.find<MailSocial>(onlyStaff.iden),
                  [&](MailSocial& m) { m.staffIden = staff.iden; });
    });
    add("Mail", "Expectations", 2028, 2, 0);
    add("Mail", "Discipline", 2028, 1, 0);  // about nobody: goes nowhere
    NewsVC& inbox = openInbox();
    auto* nav = inbox.navigationController();
    auto* table = inbox.outlet<TableView>("mailSocialTable");
    auto tapAndBack = [&](int row) {
        table->tapRow({0, row});
        // The title is read before going back, and the pop happens only if the tap really pushed a
        // screen.
        const std::string shown = application().visibleScreen()->title;
        if (nav->viewControllers().size() > 1) nav->pop();
        return shown;
    };
    table->tapRow({0, 0});  // the player wins over the staff member: his card opens
    EXPECT_EQ(application().visibleScreen()->screenName(), "PlayerVC");
    nav->pop();
    // The selection outlives the card: it still holds the player after the pop.
    EXPECT_EQ(selection().selectedPlayer.iden, player.iden);
    EXPECT_EQ(tapAndBack(1), "ALEX BROOK");  // his profile
    EXPECT_EQ(selection().selectedStaff.iden, staff.iden);

    table->tapRow({0, 2});
    auto* office = dynamic_cast<OfficeStandIn*>(application().visibleScreen());
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->navSelected, 4);  // the board
    // The mail's detail is kept as the reference for the segue.
    EXPECT_EQ(inbox.prepareSegRef, "Expectations");
    nav->pop();
    table->tapRow({0, 3});
    EXPECT_EQ(application().visibleScreen(), &inbox);
}

TEST_F(Inbox, LeavingMarksEveryRowReadAndTheBadgeCounts) {
    add("Mail", "Roster", 2028, 1, 0);
    add("Mail", "Office", 2028, 1, 0);
    add("Social", "Injury", 2028, 1, 0);
    tabs = showClubTabs();
    // Three messages are unread but the badge says 2, because posts are not counted.
    EXPECT_EQ(tabs->viewControllers()[4]->tabBarItem.badgeValue, "2");
    // This builds a second tab bar; the first one served to read the badge before the inbox had
    // loaded.
    NewsVC& inbox = openInbox();
    EXPECT_FALSE(tabs->viewControllers()[4]->tabBarItem.badgeValue);  // cleared on load
    inbox.socialAct();
    tabs->setSelectedIndex(0);
    // The screen is left from the social tab, yet the two mails are marked as well, not just the
    // rows on show.
    EXPECT_EQ(store().count<MailSocial>(field(&MailSocial::readFlag) == false), 0);
    EXPECT_EQ(MyTeamTabBarVC::unreadMailCount(), 0);
    // Nothing to mark is an empty write.
    tabs->setSelectedIndex(4);
    tabs->setSelectedIndex(0);
    EXPECT_EQ(store().count<MailSocial>(), 3);
}

TEST_F(Inbox, RowsRemovedWhileAwayAreGoneOnReturn) {
    for (Int week = 1; week <= 40; ++week) add("Mail", "Roster", 2027, week, 0);
    NewsVC& inbox = openInbox();
    tabs->setSelectedIndex(0);
    // Only weeks 1 and 2 survive. The tab bar is not rebuilt, so the same inbox must refresh its
    // rows when it is shown again.
    store().write([](WriteTx& tx) { tx.removeAll<MailSocial>(field(&MailSocial::week) > 2); });
    tabs->setSelectedIndex(4);
    auto* table = inbox.outlet<TableView>("mailSocialTable");
    EXPECT_EQ(table->numberOfRows(0), 2);
    table->scrollToRow(35);  // the browser scrolling where rows used to be
    // Row 35 no longer exists, so the scroll must end within the two remaining rows instead of
    // reading past them; one row is left in view.
    EXPECT_EQ(table->visibleRows().size(), 1u);
}

TEST_F(Inbox, TappingTheScreenDismissesTheKeyboard) {
    NewsVC& inbox = openInbox();
    auto* search = inbox.outlet<SearchBar>("searchMail");
    search->setText("roster");
    search->searchField().becomeFirstResponder();
    // Stops the test here if the gesture is missing, since front() on an empty list is undefined.
    ASSERT_EQ(inbox.view().tapGestures().size(), 1u);
    // The gesture must let touches through, or a tap meant for a row would only close the
    // keyboard.
    EXPECT_FALSE(inbox.view().tapGestures().front().cancelsTouchesInView);
    inbox.view().tapGestures().front().onTap();
    EXPECT_FALSE(search->searchField().editing);
    // Unlike the cancel button, tapping the screen keeps the search text.
    EXPECT_EQ(search->text(), "roster");
}

}  // namespace
}  // namespace ostrel::testing
