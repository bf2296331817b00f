// Start-up: the user defaults of the first and later launches, the launch screen's timed move
// to the title screen, and the title screen's version text, release notes and outside links.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "shell_fixture.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_item.h"
#include "ui/kit/segmented_control.h"
#include "ui/shell/app_delegate.h"
#include "ui/shell/home_vc.h"
#include "ui/shell/intro_vc.h"
#include "ui/shell/some_change_vc.h"

namespace ostrel::testing {
namespace {

using StartScreens = ShellTest;

// Three launches run over one defaults store: with nothing stored yet, with values edited by hand,
// then with values of the wrong kind. Each stage builds on what the one before left, so the blocks
// cannot be reordered.
TEST_F(StartScreens, FirstLaunchSeedsDefaultsAndLaterLaunchesKeepThem) {
    UserDefaults& d = userDefaults();
    EXPECT_TRUE(AppDelegate().didFinishLaunching());
    EXPECT_EQ(d.string("gmFirst"), "");
    EXPECT_EQ(d.string("gmSurname"), "");
    // The checks give a range, not a value, so any pick within it passes. The second number is
    // exclusive: 6 admits 0 to 5, 3 admits 0 to 2.
    for (auto [key, below] : {std::pair{"colorIndex", 6},
                              {"headIndex", 6},
                              {"beardIndex", 4},
                              {"hairIndex", 6},
                              {"glassesIndex", 3}}) {
        ASSERT_TRUE(d.integer(key)) << key;
        EXPECT_GE(*d.integer(key), 0);
        EXPECT_LT(*d.integer(key), below) << key;
    }
    EXPECT_FALSE(d.contains("featureIndex"));
    EXPECT_FALSE(d.contains("clothesIndex"));
    EXPECT_EQ(d.string("darkModeDefault"), "Auto");
    EXPECT_EQ(d.string("rosterURL"), "");
    EXPECT_EQ(d.string("staffURL"), "");
    // The bar title font we lack falls back to the bundled bold face.
    EXPECT_EQ(sharedNavigationBarAppearance().titleFont, Font::bundledBold(16));
    EXPECT_EQ(sharedNavigationBarAppearance().backgroundColor->name(), "ThemePrimary");

    // A later launch changes nothing; wrong kinds of values are replaced, independently.
    d.set("gmFirst", "Sam");
    d.set("darkModeDefault", "Dark");
    d.set("rosterURL", "https://example.org/roster.json");
    // Removed rather than changed: the next launch must leave this key absent, so a later launch
    // does not seed it again when it is gone.
    d.remove("staffURL");
    AppDelegate().didFinishLaunching();
    EXPECT_EQ(d.string("gmFirst"), "Sam");
    EXPECT_EQ(d.string("darkModeDefault"), "Dark");
    EXPECT_FALSE(d.contains("staffURL"));

    // A value of the wrong kind is replaced alone: the GM keeps his name and the rest of his face.
    d.set("gmSurname", "Ray");
    // 17 lies outside the 0 to 5 a first launch may store, but it is a whole number and so
    // survives below: the launch judges the kind of this value, not its range.
    d.set("headIndex", std::int64_t{17});
    // Text is the wrong kind even when it spells a number. The replacement is checked only for
    // being an integer, as its value is not fixed.
    d.set("colorIndex", "3");
    d.set("darkModeDefault", std::int64_t{2});
    d.reload();
    ::testing::internal::CaptureStderr();
    AppDelegate().didFinishLaunching();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(d.string("gmFirst"), "Sam");
    EXPECT_EQ(d.string("gmSurname"), "Ray");
    EXPECT_EQ(d.integer("headIndex"), 17);
    EXPECT_TRUE(d.integer("colorIndex"));
    EXPECT_EQ(d.string("darkModeDefault"), "Auto");
}

TEST_F(StartScreens, LaunchScreenMovesToTitleAfterTwoSeconds) {
    auto intro = std::make_shared<IntroVC>();
    application().setRootViewController(intro);
    // The clock is virtual, so no real time passes. After 1.9 seconds the intro must still be on
    // top; a further 0.1 brings the total to the 2.0 at which it moves on.
    mainRunLoop().advance(1.9);
    EXPECT_EQ(application().topScreen(), intro.get());
    mainRunLoop().advance(0.1);
    ASSERT_EQ(application().topScreen()->screenName(), "HomeVC");

    auto* home = dynamic_cast<HomeVC*>(application().topScreen());
    home->LoadGame();
    EXPECT_EQ(application().topScreen()->screenName(), "SlotsVC");
    // Unwinding before NewGame matters: otherwise the slots screen opened by LoadGame would still
    // be on top, and the last check would pass whatever NewGame did.
    application().topScreen()->performSegue("unwindFromSlot");
    EXPECT_EQ(application().topScreen(), home);
    home->NewGame();  // both buttons lead to the same slots screen
    EXPECT_EQ(application().topScreen()->screenName(), "SlotsVC");
}

TEST_F(StartScreens, TitleScreenVersionNotesAndLinks) {
    EXPECT_EQ(buildVersionText("2.3", "41"), "V2.3 (41)");
    // Without a version number the V stands alone before the bracket; without a build number too,
    // the bracket goes as well.
    EXPECT_EQ(buildVersionText(std::nullopt, "41"), "V (41)");
    EXPECT_EQ(buildVersionText(std::nullopt, std::nullopt), "V");

    auto home = std::make_shared<HomeVC>();
    application().setRootViewController(home);
    View* notes = home->view().find("releaseNotesView");
    EXPECT_TRUE(notes->hidden);
    home->releaseNotesAct();
    EXPECT_FALSE(notes->hidden);
    home->releaseNotesCrossAct();
    EXPECT_TRUE(notes->hidden);
    EXPECT_EQ(home->outlet<Label>("buildVersion")->text,
              buildVersionText(programVersion(), programBuild()));

    home->communityLink();
    home->openOtherGame();
    EXPECT_EQ(application().openedURLs(),
              (std::vector<std::string>{HomeVC::kCommunityAddress, HomeVC::kOtherGameAddress}));
    EXPECT_FALSE(isOpenableAddress("javascript:alert(1)"));
    EXPECT_FALSE(isOpenableAddress("not an address"));
}

TEST_F(StartScreens, AboutPageHasItsOutletsAndFollowsTheTheme) {
    userDefaults().set("darkModeDefault", "Dark");
    auto about = std::make_shared<SomeChangeVC>();
    application().setRootViewController(about);
    EXPECT_EQ(about->effectiveStyle(), InterfaceStyle::Dark);
    auto* seg = about->outlet<SegmentedControl>("changedSeg");
    // Copied into a string, not held as a reference, so that the comparison after the choice is
    // with the old text.
    const std::string blurb = about->outlet<Label>("blurb")->text;
    EXPECT_FALSE(blurb.empty());
    EXPECT_FALSE(about->outlet<Label>("subtitle")->text.empty());
    EXPECT_EQ(about->outlet<ImageView>("headImg")->symbol, "sportscourt.fill");
    seg->choose(0);  // its action changes nothing
    EXPECT_EQ(about->outlet<Label>("blurb")->text, blurb);
}

}  // namespace
}  // namespace ostrel::testing
