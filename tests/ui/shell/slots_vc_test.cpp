// The save-slot screen over real slot files: summaries, unfinished and damaged slots, loading,
// a new game, and deleting through the alert.
#include "ui/shell/slots_vc.h"

#include <gtest/gtest.h>

#include <fstream>

#include "league/save_games.h"
#include "records/gm.h"
#include "records/team.h"
#include "shell_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"

namespace ostrel::testing {
namespace {

class SlotsScreen : public ShellTest {
  protected:
    // A save in a slot: a GM of `team` with the given seasons.
    void writeSave(int slot, Int versionNum, std::vector<GenManSeason> seasons,
                   bool withGm = true) {
        ASSERT_TRUE(openSaveSlot(slot));
        store().write([&](WriteTx& tx) {
            GameDetails details;
            details.season = 2027;
            details.week = 0;
            details.versionNum = versionNum;
            details.initialSeasonGame = 2019;
            tx.add(details);
            TeamNew team;
            team.name = "ORK";
            team.color = {255, 0, 0, 1, 0, 0, 0};
            tx.add(team);
            if (withGm) {
                GenMan gm;
                gm.team = "ORK";
                tx.add(gm);
            }
            for (auto& s : seasons) tx.add(s);
        });
    }
    SlotsVC& show() {
        screen = std::make_shared<SlotsVC>();
        application().setRootViewController(screen);
        return *screen;
    }
    std::shared_ptr<SlotsVC> screen;
};

GenManSeason season(Int w, Int l, Int t, Int pw, Int pl, Int rings) {
    GenManSeason s;
    s.regWin = w, s.regLoss = l, s.regTie = t, s.playoffWin = pw, s.playoffLoss = pl,
    s.ring = rings;
    return s;
}

TEST_F(SlotsScreen, SummaryOfEachSlotState) {
    writeSave(1, 31, {season(40, 25, 1, 5, 5, 1), season(0, 0, 0, 0, 0, 1)});
    ASSERT_TRUE(startNewGameInSlot(2));  // started and never built: season 0
    SlotsVC& slots = show();

    const auto& one = slots.slot(1);
    EXPECT_EQ(one.team->text, "ORK");
    EXPECT_EQ(one.team->textColor, Color::rgb255(255, 0, 0));
    EXPECT_EQ(one.week->text, "WEEK 0");
    EXPECT_EQ(one.season->text, "2026/27");
    EXPECT_EQ(one.record->text, "45-30-1 (2 RINGS)");
    EXPECT_TRUE(one.empty->hidden);
    EXPECT_TRUE(one.newButton->hidden);
    EXPECT_FALSE(one.load->hidden);
    EXPECT_FALSE(one.deleteButton->hidden);

    // The unfinished slot was wiped and offers only a new game; so does the empty one.
    ASSERT_TRUE(openSaveSlot(2));
    EXPECT_EQ(store().count<GameDetails>(), 0);
    for (int n : {2, 3}) {
        EXPECT_FALSE(slots.slot(n).empty->hidden) << n;
        EXPECT_FALSE(slots.slot(n).newButton->hidden) << n;
        EXPECT_TRUE(slots.slot(n).load->hidden) << n;
        EXPECT_TRUE(slots.slot(n).deleteButton->hidden) << n;
    }
    EXPECT_EQ(slotRecordText(0, 0, 0, 0), "0-0-0 (0 RINGS)");
}

TEST_F(SlotsScreen, SaveWithoutGmShowsWhatItHas) {
    writeSave(1, 31, {}, false);
    SlotsVC& slots = show();
    EXPECT_EQ(slots.slot(1).team->text, "");
    EXPECT_EQ(slots.slot(1).record->text, "0-0-0 (0 RINGS)");
    EXPECT_FALSE(slots.slot(1).load->hidden);
}

TEST_F(SlotsScreen, DamagedSlotIsShownAndCanBeDeleted) {
    { std::ofstream(slotFile(3)) << "this is not a save"; }
    SlotsVC& slots = show();
    const auto& three = slots.slot(3);
    EXPECT_EQ(three.empty->text, "THIS SAVE CANNOT BE OPENED");
    EXPECT_FALSE(three.deleteButton->hidden);
    EXPECT_TRUE(three.load->hidden);
    EXPECT_TRUE(three.newButton->hidden);

    slots.confirmDeleteSlot(3);
    ASSERT_TRUE(application().currentAlert());
    EXPECT_EQ(application().currentAlert()->alertTitle(), "Delete Slot Three?");
    application().currentAlert()->tap("Delete");
    EXPECT_FALSE(three.newButton->hidden);
    EXPECT_TRUE(openSaveSlot(3));  // the slot is usable again
}

TEST_F(SlotsScreen, LoadContinuesByVersionAndSetsTheCapEra) {
    writeSave(1, 31, {});
    writeSave(2, 30, {});
    writeSave(3, 31, {}, false);
    SlotsVC& slots = show();
    slots.loadSlotGame(1);
    EXPECT_TRUE(gameState().slotLoadFlag);
    EXPECT_EQ(gameState().salaryCapAmount, 208'000'000);  // first season 2019
    // The save's club is loaded and its tab bar shown.
    EXPECT_EQ(application().topScreen()->screenName(), "MyTeamTabBarVC");
    EXPECT_EQ(gameState().userTeam.name, "ORK");
    EXPECT_EQ(gameState().curSeason, 2027);
    slots.dismiss();

    // A GM without a club has no tab bar yet.
    slots.loadSlotGame(3);
    EXPECT_EQ(application().topScreen()->screenName(), "NotBuiltVC");
    application().topScreen()->performSegue("unwindToSlots");
    EXPECT_EQ(application().topScreen(), screen.get());

    addSegue(presentSegue<SlotsVC>("SlotsVC", "updateSlot"));  // tell the two roads apart
    slots.loadSlotGame(2);
    EXPECT_EQ(application().topScreen()->screenName(), "SlotsVC");
    EXPECT_NE(application().topScreen(), screen.get());
}

TEST_F(SlotsScreen, NewGameWritesFreshDetailsAndCancelOrDeleteAsked) {
    writeSave(1, 31, {});
    SlotsVC& slots = show();
    slots.newSlotGame(2);
    EXPECT_EQ(application().topScreen()->screenName(), "GenRosterVC");
    EXPECT_EQ(gameState().initialSeason, 2026);
    EXPECT_EQ(gameState().salaryCapAmount, 279'200'000);
    ASSERT_TRUE(openSaveSlot(2));
    ASSERT_EQ(store().count<GameDetails>(), 1);
    EXPECT_EQ(store().first<GameDetails>()->season, 0);
    application().topScreen()->performSegue("rosterToSlots");

    slots.confirmDeleteSlot(1);
    EXPECT_EQ(application().currentAlert()->actionTitles(),
              (std::vector<std::string>{"Cancel", "Delete"}));
    application().currentAlert()->tap("Cancel");
    ASSERT_TRUE(openSaveSlot(1));
    EXPECT_EQ(store().count<GameDetails>(), 1);

    slots.confirmDeleteSlot(1);
    application().currentAlert()->tap("Delete");
    ASSERT_TRUE(openSaveSlot(1));
    EXPECT_EQ(store().count<GameDetails>(), 0);
    EXPECT_EQ(store().count<GenMan>(), 0);
    EXPECT_FALSE(slots.slot(1).newButton->hidden);
    EXPECT_TRUE(slots.slot(1).load->hidden);
    EXPECT_TRUE(slots.slot(1).last->hidden);
}

}  // namespace
}  // namespace ostrel::testing
