// A save written by an older version of the game, loaded from the slot screen: the between-phase
// screen brings it up to the current data version a step at a time with its progress shown,
// then runs the league's work; loaded again it opens as a current save. Closed half-way through
// its upgrade, it resumes at the first step not recorded and repeats none.
#include <gtest/gtest.h>

#include "league/save_games.h"
#include "records/game.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/players.h"
#include "season/save_upgrades.h"
#include "season/season_runner.h"
#include "support/generated_league.h"
#include "ui/between/unwind_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/shell/shell_fixture.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::testing {
namespace {

constexpr int oldSlot = 2;
constexpr Int oldVersion = 15;

class OldSave : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        writeOldSave();
    }

    // The league of a save written at data version 15: no social-media accounts yet and posts
    // without authors, players without personality or work ethic, the play-by-play a row a
    // line. Put in its slot as the older game left it.
    static void writeOldSave() {
        useGeneratedLeague(1, 2);
        store().write(appointHeadlessGm);
        store().write([](WriteTx& tx) { tx.removeEvery<Media>(); });
        store().write([](WriteTx& tx) {
            updateGameDetails(tx, [](GameDetails& d) { d.versionNum = oldVersion; });
            for (Skill* s : tx.query<Skill>())
                tx.update(*s, [](Skill& k) { k.personality = k.workEthic = 0; });
            MailSocial post;
            post.type = "Social";
            post.detail = "Great Game";
            post.season = gameState().curSeason;
            tx.add(post);
            for (Int play = 0; play < 3; ++play) {
                GameLogNew line;
                line.gameIden = "an old game";
                line.playNum = play;
                tx.add(line);
            }
        });
        store().write([](WriteTx&) {});  // closes the read snapshot: VACUUM runs outside one
        store().db().exec("VACUUM INTO '" + slotFile(oldSlot).string() + "'");
    }

    // The slot screen, and the save loaded from it.
    UnwindVC& load() {
        slots = std::make_shared<SlotsVC>();
        application().setRootViewController(slots);
        slots->loadSlotGame(oldSlot);
        auto* page = dynamic_cast<UnwindVC*>(application().topScreen());
        if (!page) throw std::runtime_error("the save did not open on the between-phase page");
        return *page;
    }
    // The program closed: its screens and timers gone, the save as the last write left it.
    void kill() {
        slots.reset();
        application().reset();
        mainRunLoop().reset();
        mainRunLoop().useVirtualClock();
    }
    static Int version() { return firstGameDetails()->versionNum; }
    static void tick() { mainRunLoop().advance(UnwindVC::upgradeTickSeconds); }
    static std::vector<Int> characters() {
        std::vector<Int> out;
        for (const Skill& s : store().fetch<Skill>())
            out.push_back(s.personality * 100 + s.workEthic);
        return out;
    }

    std::shared_ptr<SlotsVC> slots;
};

TEST_F(OldSave, IsBroughtUpToDateOnceWithItsProgressShownThenOpensAsACurrentSave) {
    UnwindVC& page = load();
    auto* progress = page.outlet<ProgressView>("upgradeProgress");
    auto* button = page.outlet<Button>("continueButton");
    // Nothing of the league's work runs before the save is current.
    EXPECT_EQ(version(), oldVersion);
    EXPECT_FALSE(progress->hidden);
    EXPECT_EQ(progress->progress, 0);
    EXPECT_EQ(page.outlet<Label>("loadingLabel")->text, "Updating save data...");
    EXPECT_TRUE(button->hidden);

    // One step a tick, each recorded, the bar moving with them.
    const std::size_t steps = saveUpgradeSteps.size();
    for (std::size_t i = 0; i + 1 < steps; ++i) {
        tick();
        EXPECT_EQ(version(), saveUpgradeSteps[i].newVersion);
        EXPECT_DOUBLE_EQ(progress->progress, double(i + 1) / double(steps));
        EXPECT_TRUE(button->hidden);
    }
    tick();
    EXPECT_EQ(version(), currentSaveVersion);
    EXPECT_TRUE(progress->hidden);
    EXPECT_FALSE(button->hidden);
    EXPECT_TRUE(page.outlet<Label>("loadingLabel")->hidden);

    // What the versions added is there, and the play-by-play is kept a row a game.
    EXPECT_GT(store().count<Media>(), 0);
    for (Int c : characters()) EXPECT_GE(c, 101);
    EXPECT_FALSE(
        store().first<MailSocial>(field(&MailSocial::type) == "Social")->senderIden.empty());
    EXPECT_EQ(store().count<GameLogNew>(), 0);
    EXPECT_EQ(playByPlayOfGame("an old game").size(), 3u);

    // Loaded again, it is a current save: straight to the league's work and the way on.
    kill();
    EXPECT_EQ(loadSlot(oldSlot), SlotLoad::Load);
    UnwindVC& again = load();
    EXPECT_TRUE(again.outlet<ProgressView>("upgradeProgress")->hidden);
    EXPECT_FALSE(again.outlet<Button>("continueButton")->hidden);
    EXPECT_EQ(version(), currentSaveVersion);
}

TEST_F(OldSave, ClosedDuringItsUpgradeItResumesWhereItStopped) {
    load();
    // Up to the step that draws every player's character, and closed.
    while (version() < 25) tick();
    const std::vector<Int> drawn = characters();
    kill();
    EXPECT_EQ(loadSlot(oldSlot), SlotLoad::Update);

    UnwindVC& page = load();
    auto* progress = page.outlet<ProgressView>("upgradeProgress");
    EXPECT_FALSE(progress->hidden);
    EXPECT_EQ(progress->progress, 0);
    tick();
    EXPECT_EQ(version(), 26);  // the next step, not the first again
    // The steps after 25: 26, 27, 28, 29 and 31.
    EXPECT_DOUBLE_EQ(progress->progress, 1.0 / 5.0);
    while (version() < currentSaveVersion) tick();
    mainRunLoop().runUntilIdle();
    EXPECT_EQ(characters(), drawn);  // not drawn again
    EXPECT_FALSE(page.outlet<Button>("continueButton")->hidden);
    kill();
    EXPECT_EQ(loadSlot(oldSlot), SlotLoad::Load);
}

}  // namespace
}  // namespace ostrel::testing
