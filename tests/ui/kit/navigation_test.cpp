// Screens moving: segues with their prepare step, unwinds, tabs with their own stacks, modal
// presentation, alerts, life-cycle order and the interface style.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "sample_screens.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/tab_bar_controller.h"

namespace ostrel::testing {
namespace {

using NavigationTest = KitTest;

// DetailVC's two segues are registered before any screen is shown, since performSegue looks them
// up by identifier. The list ends up with two log sequences to compare: one for being covered by
// the push and one for being uncovered by the unwind.
TEST_F(NavigationTest, SegueRunsPrepareAndPushesThenUnwindReturns) {
    addSegue(showSegue<DetailVC>("ListVC", "showDetail"));
    addSegue(unwindSegue("DetailVC", "unwindToList", "unwindToList"));
    auto list = std::make_shared<ListVC>();
    auto nav = std::make_shared<NavigationController>(list);
    application().setRootViewController(nav);
    // Setting the root loads the view and makes the list appear within the call, with no turn of
    // the run loop.
    EXPECT_EQ(list->log, (std::vector<std::string>{"load", "willAppear", "didAppear"}));

    // Cleared so that the next comparison holds only what the push causes; the log is compared
    // whole, so leftover entries would fail it.
    list->log.clear();
    list->performSegue("showDetail", list.get());
    // prepareForSegue stores the identifier, so this shows that the prepare step ran on the source
    // screen.
    EXPECT_EQ(list->handedOver, "showDetail");
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(application().visibleScreen()->screenName(), "DetailVC");
    EXPECT_EQ(list->log, (std::vector<std::string>{"willDisappear", "didDisappear"}));

    list->log.clear();
    // sendTap runs the button's onTap directly, without an event going through the application;
    // onTap then performs the unwind.
    application().visibleScreen()->view().outlet<Button>("doneBut")->sendTap();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // The unwind action comes before willAppear, so whatever it changes on the list is in place
    // when the list appears again.
    EXPECT_EQ(list->log,
              (std::vector<std::string>{"unwind from DetailVC", "willAppear", "didAppear"}));
}

// Both lists register an action named "unwindToList", so the name alone cannot decide where the
// unwind lands. The stack is outer, then inner presented on it, then DetailVC presented by inner.
TEST_F(NavigationTest, UnwindCrossesPresentedScreensToTheNearestOwner) {
    addSegue(presentSegue<DetailVC>("ListVC", "showDetail"));
    addSegue(unwindSegue("DetailVC", "unwindToList", "unwindToList"));
    auto outer = std::make_shared<ListVC>();
    application().setRootViewController(outer);
    auto inner = std::make_shared<ListVC>();
    outer->present(inner);
    inner->performSegue("showDetail");
    EXPECT_EQ(application().topScreen()->screenName(), "DetailVC");

    // The browser's tap on the button that unwinds: the dismissed screen outlives the event.
    ASSERT_TRUE(application().handleEvent({{"type", "tap"}, {"id", "doneBut"}}));
    // The nearest screen with the action is the inner list; the outer one stays covered.
    EXPECT_EQ(application().topScreen(), inner.get());
    EXPECT_EQ(inner->log.back(), "didAppear");
    // Searched for rather than compared whole, because inner's log also holds its loading and its
    // earlier appearances.
    EXPECT_NE(std::find(inner->log.begin(), inner->log.end(), "unwind from DetailVC"),
              inner->log.end());
    EXPECT_EQ(std::count(outer->log.begin(), outer->log.end(), "unwind from DetailVC"), 0);
}

// Two kinds of missing target behave differently: an unwind whose action no screen registered is
// ignored, while an identifier with no segue ends the program.
TEST_F(NavigationTest, UnwindWithoutOwnerDoesNothingAndUnknownSegueStops) {
    addSegue(unwindSegue("ListVC", "unwindNowhere", "unwindToNowhere"));
    auto list = std::make_shared<ListVC>();
    application().setRootViewController(list);
    list->performSegue("unwindNowhere");
    EXPECT_EQ(application().topScreen(), list.get());
    // EXPECT_DEATH runs the call in a child process and matches the text against its error output,
    // so this process and its screens go on unharmed.
    EXPECT_DEATH(list->performSegue("noSuchSegue"), "no segue with identifier noSuchSegue");
}

// Three tabs each hold a navigation controller with its own list. A push in the first must survive
// a visit to the second, and dropping the third must not move the selection.
TEST_F(NavigationTest, TabsKeepTheirOwnStacksAndBadges) {
    addSegue(showSegue<DetailVC>("ListVC", "showDetail"));
    auto first = std::make_shared<ListVC>();
    auto second = std::make_shared<ListVC>();
    auto third = std::make_shared<ListVC>();
    auto tabs = std::make_shared<TabBarController>();
    std::vector<std::shared_ptr<NavigationController>> navs;
    for (auto& vc : {first, second, third})
        navs.push_back(std::make_shared<NavigationController>(vc));
    tabs->setViewControllers({navs[0], navs[1], navs[2]});
    application().setRootViewController(tabs);

    first->performSegue("showDetail");
    EXPECT_EQ(application().visibleScreen()->screenName(), "DetailVC");
    ASSERT_TRUE(application().handleEvent({{"type", "tab"}, {"index", 1}}));
    EXPECT_EQ(application().visibleScreen(), second.get());
    // One load and one appearance: the second list did not appear while the first tab was
    // selected, or the log would hold more entries.
    EXPECT_EQ(second->log, (std::vector<std::string>{"load", "willAppear", "didAppear"}));
    tabs->setSelectedIndex(0);
    EXPECT_EQ(application().visibleScreen()->screenName(),
              "DetailVC");  // the first tab's stack kept

    // Removing a tab keeps the selected one; badges show in the tree.
    navs[1]->tabBarItem.badgeValue = "3";
    // The same controllers are handed over again without the third, so index 0 still means the
    // first tab, with its pushed screen.
    tabs->setViewControllers({navs[0], navs[1]});
    EXPECT_EQ(tabs->selectedIndex(), 0);
    Json tree = application().tree();
    EXPECT_EQ(tree["screen"]["items"].size(), 2u);
    // The badge was set on the navigation controller, which is the tab itself, not on the list
    // inside it.
    EXPECT_EQ(tree["screen"]["items"][1]["badge"], "3");
    // The list is not a tab but sits inside one, so the lookup has to reach past its navigation
    // controller.
    EXPECT_EQ(first->tabBarController(), tabs.get());
}

TEST_F(NavigationTest, AlertIsReadAndTappedByTitle) {
    auto list = std::make_shared<ListVC>();
    application().setRootViewController(list);
    std::string chosen;
    auto alert = AlertController::make("Delete Slot One?", "There's no going back.");
    // Actions keep the order in which they were added, so "Delete" is index 1 in the tree below.
    alert->addAction("Cancel", AlertController::ActionStyle::Cancel, [&] { chosen = "cancel"; })
        .addAction("Delete", AlertController::ActionStyle::Destructive, [&] {
            chosen = "delete";
            // The handler runs after the alert has gone: it may present another.
            EXPECT_EQ(application().currentAlert(), nullptr);
        });
    // Drops the entries from the first appearance, so an empty log after present proves that no
    // life-cycle method ran.
    list->log.clear();
    list->present(alert);
    EXPECT_TRUE(list->log.empty());  // an alert does not make the screen disappear
    ASSERT_EQ(application().currentAlert(), alert.get());
    EXPECT_EQ(alert->actionTitles(), (std::vector<std::string>{"Cancel", "Delete"}));
    Json tree = application().tree();
    EXPECT_EQ(tree["alert"]["title"], "Delete Slot One?");
    EXPECT_EQ(tree["alert"]["actions"][1]["style"], "destructive");

    // While the alert is up, touches on the screen go nowhere.
    EXPECT_FALSE(
        application().handleEvent({{"type", "segment"}, {"id", "filterSeg"}, {"index", 1}}));
    EXPECT_TRUE(application().handleEvent({{"type", "alert"}, {"action", "Delete"}}));
    EXPECT_EQ(chosen, "delete");
    EXPECT_EQ(application().currentAlert(), nullptr);
    // The local pointer keeps the alert alive after it has gone from the window; a title that
    // matches no action gives false.
    EXPECT_FALSE(alert->tap("Nothing"));
}

// With no override on the list, the system's dark style is the effective one. The table then runs
// the stored setting against a known starting override.
TEST_F(NavigationTest, InterfaceStyleFollowsTheThemeSettingOverTheSystem) {
    auto list = std::make_shared<ListVC>();
    auto nav = std::make_shared<NavigationController>(list);
    application().setRootViewController(nav);
    application().setSystemStyle(InterfaceStyle::Dark);
    EXPECT_EQ(list->effectiveStyle(), InterfaceStyle::Dark);

    struct Case {
        std::optional<std::string> theme;
        InterfaceStyle before, after;
    };
    // Where a change is expected, before differs from after, so a call that did nothing would
    // fail. "Auto" clears the override to Unspecified, which leaves the choice to the system
    // again.
    const Case cases[] = {
        {"Light", InterfaceStyle::Unspecified, InterfaceStyle::Light},
        {"Dark", InterfaceStyle::Unspecified, InterfaceStyle::Dark},
        {"Auto", InterfaceStyle::Light, InterfaceStyle::Unspecified},
        {std::nullopt, InterfaceStyle::Light, InterfaceStyle::Light},  // missing: unchanged
    };
    for (const auto& c : cases) {
        if (c.theme)
            userDefaults().set("darkModeDefault", *c.theme);
        else
            userDefaults().remove("darkModeDefault");
        list->overrideUserInterfaceStyle = c.before;
        list->applyDarkModeSetting();
        EXPECT_EQ(list->overrideUserInterfaceStyle, c.after) << c.theme.value_or("<missing>");
    }
    // The last case left the override at Light, so Light afterwards means that a stored integer
    // was ignored.
    userDefaults().set("darkModeDefault", std::int64_t{3});  // not a text: unchanged
    list->applyDarkModeSetting();
    EXPECT_EQ(list->overrideUserInterfaceStyle, InterfaceStyle::Light);

    // A named colour is drawn in the screen's own style.
    list->overrideUserInterfaceStyle = InterfaceStyle::Dark;
    // titleLabel is the first view added in viewDidLoad, hence children[0] below; "content" is
    // there because the list sits inside a navigation controller.
    list->titleLabel->textColor = Color::named("CustomBlack");
    Json tree = application().tree();
    EXPECT_EQ(tree["style"], "dark");
    EXPECT_EQ(tree["screen"]["content"]["view"]["children"][0]["props"]["textColor"],
              Color::named("CustomBlack").hex(InterfaceStyle::Dark));
}

}  // namespace
}  // namespace ostrel::testing
