// The difficulty and reputation screen: its texts, the preset each level stores, the GM's
// reputation, and the random club drawn from those open to him.
#include "ui/newgame/select_difficulty_vc.h"

#include <gtest/gtest.h>

#include <set>

#include "new_game_fixture.h"
#include "setup/team_interest.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/face_stack.h"

namespace ostrel::testing {
namespace {

// Checks the screen where a new game's level and the GM's reputation are chosen, over the small
// fixture league. Choices go in through the two segmented controls and change only the texts;
// leaving for the grid or for a random club is what writes them. A level becomes a set of settings
// that has to match in the saved details and in the running game state, while the reputation goes
// to the stored GM and decides which clubs can be drawn.
class DifficultyScreen : public NewGameTest {
  protected:
    // Builds a new screen in a new navigation controller, so each call starts from the middle
    // choices with nothing pushed on top.
    SelectDifficultyVC& show() {
        screen = std::make_shared<SelectDifficultyVC>();
        nav = std::make_shared<NavigationController>(screen);
        application().setRootViewController(nav);
        return *screen;
    }
    // Works on the screen made last, so show has to come first.
    void choose(int level, int reputation) {
        screen->outlet<SegmentedControl>("diffSeg")->choose(level);
        screen->outlet<SegmentedControl>("repSeg")->choose(reputation);
    }
    std::shared_ptr<SelectDifficultyVC> screen;
    std::shared_ptr<NavigationController> nav;
};

TEST_F(DifficultyScreen, ShowsTheGmAndTheMiddleChoicesWithLinesThatMatchTheirSettings) {
    SelectDifficultyVC& d = show();
    EXPECT_EQ(d.outlet<Label>("gmName")->text, "Ada Quill");
    EXPECT_EQ(d.outlet<FaceStack>("gmFace")->parts()[0]->image, "Head1a");
    EXPECT_EQ(d.outlet<SegmentedControl>("diffSeg")->selectedIndex(), 1);
    EXPECT_EQ(d.outlet<Label>("diffDetail")->text,
              " - MED chance of player injury\n - MED scout accuracy\n - Minimum roster size of "
              "0\n - HIDE draft ratings\n - HIDE other team player dev speed\n - MED chance of "
              "firing");
    EXPECT_EQ(d.outlet<Label>("repDetail")->text,
              " - Leading College Recruiter\n - MOST teams are interested");
    choose(0, 2);
    // The first 30 characters are exactly the first line, without its line break.
    EXPECT_EQ(d.outlet<Label>("diffDetail")->text.substr(0, 30), " - LOW chance of player injury");
    EXPECT_EQ(d.outlet<Label>("repDetail")->text,
              " - EVERYONE wants you\n - Only one can have you");
    // An index outside the three choices, above or below, gets the text of the last one.
    EXPECT_EQ(difficultyDetailText(7), difficultyDetailText(2));
    EXPECT_EQ(reputationDetailText(-1), reputationDetailText(2));

    // Changing the choices and going back stores nothing.
    EXPECT_EQ(store().first<GameDetails>()->level, 1);
    // Reputation choice 2 would have stored 80, so a 0 here shows that choosing alone writes
    // nothing.
    EXPECT_EQ(store().first<GenMan>()->reputation, 0);
}

TEST_F(DifficultyScreen, EachLevelStoresItsPresetAndTheReputation) {
    // The first two fields are the control indexes and the rest is what must be stored. Case{2, 0,
    // 3, 2, 44, ...} reads: hardest level and lowest reputation give injury 3, scout 2 and a
    // minimum roster of 44.
    struct Case {
        int level, reputation;
        Int injury, scout, rosterSize;
        bool draftRat;
        Int plyrDev;
        bool maxPotential;
        Int gmReputation;
    };
    for (const Case c :
         {Case{2, 0, 3, 2, 44, false, 2, false, 0}, Case{0, 1, 1, 0, 0, true, 0, true, 40},
          Case{1, 2, 2, 1, 0, false, 1, false, 80}}) {
        // A save whose staff budget cap is off keeps it off at every level.
        store().write([&](WriteTx& tx) {
            // Written before the screen is shown, with values the presets must leave alone. The
            // store carries over between passes, so each level also has to overwrite what the
            // level before it left.
            tx.update(*tx.first<GameDetails>(), [](GameDetails& g) {
                g.staffCap = false;
                g.sznYearDisplay = 2;
            });
        });
        show();
        choose(c.level, c.reputation);
        // The one call that stores the choices and pushes the grid; the checks below read its
        // result from the store and then from the game state.
        screen->goToSelTm();
        const GameDetails g = *store().first<GameDetails>();
        EXPECT_EQ(g.level, c.level);
        EXPECT_EQ(g.injury, c.injury);
        EXPECT_EQ(g.scout, c.scout);
        EXPECT_EQ(g.rosterSize, c.rosterSize);
        EXPECT_TRUE(g.salaryCap);
        EXPECT_EQ(g.draftRatDisplay, c.draftRat);
        EXPECT_EQ(g.plyrDevDisplay, c.plyrDev);
        EXPECT_TRUE(g.quickResignDisplay);
        EXPECT_EQ(g.maxPotential, c.maxPotential);
        EXPECT_FALSE(g.staffCap);
        EXPECT_EQ(g.sznYearDisplay, 2);
        EXPECT_EQ(store().first<GenMan>()->reputation, c.gmReputation);
        const GameState& s = gameState();
        EXPECT_EQ(s.levelSetting, c.level);
        EXPECT_EQ(s.injurySetting, c.injury);
        EXPECT_EQ(s.scoutSetting, c.scout);
        EXPECT_EQ(s.rosterSizeSetting, c.rosterSize);
        EXPECT_EQ(s.draftRatDisplayOn, c.draftRat);
        EXPECT_EQ(s.plyrDevDisplaySetting, c.plyrDev);
        EXPECT_EQ(s.maxPotentialOn, c.maxPotential);
        EXPECT_FALSE(s.staffCapOn);
        // The save holds 2 while the running state still has 0, so only the settings this screen
        // handles are copied across.
        EXPECT_EQ(s.sznYearDisplaySetting, 0) << "not reloaded here";
        EXPECT_EQ(nav->topViewController()->screenName(), "SelectTeamVC");
    }
}

TEST_F(DifficultyScreen, TheRandomClubIsAlwaysOneOpenToTheGm) {
    struct Case {
        int reputation;
        int lowest;  // the club numbers drawn lie from this up to ...
        int highest;
    };
    // T00 is the lowest-rated: reputation 0 opens T00-T06, 40 opens T00-T14, 80 every club.
    for (const Case c : {Case{0, 0, 6}, Case{1, 0, 14}, Case{2, 0, 31}}) {
        // The set sorts by name, and the two-digit numbers make that the number order, so its
        // first and last entries are the lowest and highest clubs drawn.
        std::set<std::string> drawn;
        for (int i = 0; i < 150; ++i) {
            // The tap leaves a preview on top, so every draw starts from a new screen.
            show();
            choose(2, c.reputation);
            screen->outlet<Button>("randTmBut")->sendTap();
            drawn.insert(teamChoice().name);
            EXPECT_EQ(nav->topViewController()->screenName(), "SelectTeamDetailVC");
        }
        // Both ends must turn up among the 150 draws, so a range that is too narrow fails as well
        // as one that is too wide.
        EXPECT_EQ(*drawn.begin(), club(c.lowest)) << c.reputation;
        EXPECT_EQ(*drawn.rbegin(), club(c.highest)) << c.reputation;
        // Stored although the grid was skipped.
        EXPECT_EQ(store().first<GameDetails>()->level, 2);
        // The control index is looked up in the choices, so 0, 1 and 2 store 0, 40 and 80.
        EXPECT_EQ(store().first<GenMan>()->reputation, gmReputationChoices[c.reputation]);
    }
}

}  // namespace
}  // namespace ostrel::testing
