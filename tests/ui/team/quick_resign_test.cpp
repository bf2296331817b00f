// The quick re-sign panel at the re-signing stage: who it opens for, the terms it shows, and a
// signing at exactly those terms.
#include "players/quick_resign.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "league/team_cap.h"
#include "players/player_contracts.h"
#include "records/gm.h"
#include "records/selection.h"
#include "roster_fixture.h"
#include "ui/player/player_vc.h"

namespace ostrel::testing {
namespace {

// Drives the roster screen as a user would and checks its re-signing panel against figures worked
// out from the store. SetUp moves the generated league to the re-signing stage and leaves one
// quarterback without a contract, with fixed expected terms and a mood that makes him ask for more
// than them. The tests then open the screen, tap his row and look at either the panel or the card
// pushed on the navigation stack. The member `expiring` is a copy, so anything changed in the
// store has to be read again by its iden.
class QuickResign : public RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        gameState().curWeek = 0;
        gameState().curPreSeasonWeek = 2;
        gameState().salaryCapOn = true;
        // The club's best quarterback, his contract run out; he asks above his expected terms.
        expiring = chart("QB").front();
        // No years left and one offer made keep him open to the panel; a second offer or
        // retirement would shut him out, as the cases further down show. The round expected terms
        // are what the scaled figures are computed from.
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<PlayerNew>(expiring.iden), [](PlayerNew& p) {
                p.length = 0, p.salary.clear(), p.guarantee.clear();
                p.retiring = false, p.offered = 1, p.potRatingOVR = 85;
                p.eSalary = 4'370'000, p.eGuarantee = 1'230'000, p.eLength = 3;
            });
        });
        // A fatal failure here makes the framework skip the test body, so no test runs on a player
        // whose asking price equals his expected terms.
        ASSERT_TRUE(askAbove());
        expiring = *store().find<PlayerNew>(expiring.iden);
    }

    // Sours his mood until he asks more than his expected terms (101 to 120 per cent).
    bool askAbove() {
        // Tries up to 44 pairs, four morale values by eleven loyalty values, and stops at the
        // first that lands in the range. Exactly 100 is refused because scaled and unscaled terms
        // would then be the same and the test could not tell them apart.
        const TeamNew club = gameState().userTeam;
        for (Int morale : {50, 30, 10, 0})
            for (Int loyalty = 50; loyalty >= 0; loyalty -= 5) {
                store().write([&](WriteTx& tx) {
                    tx.update(*tx.find<PlayerNew>(expiring.iden),
                              [&](PlayerNew& p) { p.morale = morale; });
                    for (Skill* s : tx.query<Skill>(field(&Skill::playerIden) == expiring.iden))
                        tx.update(*s, [&](Skill& k) { k.loyalty = loyalty, k.ambition = 99; });
                });
                // The interest is read after the write has ended, from the player as stored, so it
                // reflects the mood just set.
                const Int interest =
                    playerContractInterest(*store().find<PlayerNew>(expiring.iden), club);
                if (interest > 100 && interest <= 120) return true;
            }
        return false;
    }

    // The row of the expiring player in the roster.
    void tapHim(MyTeamRosterVC& screen) {
        const auto& qbs = screen.sectionPlayers(section("QB"));
        const auto at = std::find_if(qbs.begin(), qbs.end(),
                                     [&](const PlayerNew& p) { return p.iden == expiring.iden; });
        // The row number is his offset in the section's list, so he must be listed there.
        table(screen).tapRow({section("QB"), static_cast<int>(at - qbs.begin())});
    }
    bool panelShown(MyTeamRosterVC& screen) {
        return !screen.outlet<View>("quickSignView")->hidden;
    }

    PlayerNew expiring;
};

TEST_F(QuickResign, SignsAtTheTermsItShows) {
    MyTeamRosterVC& screen = open();
    const TeamNew club = gameState().userTeam;
    const Int interest = playerContractInterest(expiring, club);
    tapHim(screen);
    ASSERT_TRUE(panelShown(screen));
    EXPECT_EQ(top(screen), &screen);
    EXPECT_EQ(text(screen, "quickPlyrName"), expiring.shortName());
    EXPECT_EQ(text(screen, "quickPlyrLength"), "3 Yrs");
    // The terms scaled by his interest.
    const Int salary = interest * 4'370'000 / 100, guarantee = interest * 1'230'000 / 100;
    // Multiplying before dividing keeps the whole-number result exact to the dollar. At an
    // interest of 110 the salary is 4,807,000 and the guarantee 1,353,000, a yearly hit of
    // 6,160,000.
    EXPECT_EQ(text(screen, "quickPlyrSalary"), "$" + millionsRounded(salary) + "m");
    EXPECT_EQ(text(screen, "quickPlyrBonus"), "$" + millionsRounded(guarantee) + "m");
    EXPECT_EQ(text(screen, "quickPlyrTotalHit"), "$" + millionsRounded(salary + guarantee) + "m");
    const TeamNew stored = teamNamed(club.name);
    // Space is the league's cap plus the club's carry-over less its present hit; the future figure
    // also takes off one year of the new terms.
    const Int space = gameState().salaryCapAmount + stored.capCarry - teamCapHit(stored);
    EXPECT_EQ(text(screen, "quickPlyrCurSpace"), "$" + millionsRounded(space) + "m");
    EXPECT_EQ(text(screen, "quickPlyrFutSpace"),
              "$" + millionsRounded(space - salary - guarantee) + "m");
    const Int signings = store().first<GenMan>()->plyrsSigned;

    screen.quickSignAct();
    EXPECT_FALSE(panelShown(screen));
    const PlayerNew signed_ = *store().find<PlayerNew>(expiring.iden);
    EXPECT_EQ(signed_.length, 3);
    EXPECT_EQ(signed_.team, club.name);
    // The yearly amounts are not split over the contract: three years hold three equal entries.
    EXPECT_EQ(signed_.salary, (std::vector<Int>(3, salary)));
    EXPECT_EQ(signed_.guarantee, (std::vector<Int>(3, guarantee)));
    EXPECT_EQ(store().first<GenMan>()->plyrsSigned, signings + 1);

    // Signed, he opens his card; a second signing of the same panel writes nothing.
    screen.quickSignAct();
    EXPECT_EQ(store().first<GenMan>()->plyrsSigned, signings + 1);
    EXPECT_FALSE(quickResignPlayer(expiring.iden, club));
    tapHim(screen);
    EXPECT_FALSE(panelShown(screen));
    EXPECT_TRUE(dynamic_cast<PlayerVC*>(top(screen)));
}

TEST_F(QuickResign, OtherwiseTheTapOpensTheCard) {
    struct Case {
        const char* what;
        // Runs inside the store's update. Two of the cases leave the player alone and alter the
        // game state instead.
        std::function<void(PlayerNew&)> change;
    };
    // Each case breaks a single condition, so a panel that still opens points to the one that was
    // ignored.
    const Case cases[] = {
        {"two offers made", [](PlayerNew& p) { p.offered = 2; }},
        {"retiring", [](PlayerNew& p) { p.retiring = true; }},
        {"setting off", [](PlayerNew&) { gameState().quickResignDisplayOn = false; }},
        {"free agency", [](PlayerNew&) { gameState().curPreSeasonWeek = 3; }},
    };
    for (const Case& c : cases) {
        store().write(
            [&](WriteTx& tx) { tx.update(*tx.find<PlayerNew>(expiring.iden), c.change); });
        MyTeamRosterVC& screen = open();
        tapHim(screen);
        EXPECT_FALSE(panelShown(screen)) << c.what;
        EXPECT_TRUE(dynamic_cast<PlayerVC*>(top(screen))) << c.what;
        // Back as he was for the next case.
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<PlayerNew>(expiring.iden),
                      [](PlayerNew& p) { p.offered = 1, p.retiring = false; });
        });
        // The write above restores only the player; the game state has to be put back separately.
        gameState().quickResignDisplayOn = true;
        gameState().curPreSeasonWeek = 2;
    }
}

TEST_F(QuickResign, OneYearAndTheCapSettingOff) {
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(expiring.iden), [](PlayerNew& p) { p.eLength = 1; });
    });
    // Without a cap both space labels show the infinity sign, while the player's own terms are
    // still filled in.
    gameState().salaryCapOn = false;
    MyTeamRosterVC& screen = open();
    tapHim(screen);
    ASSERT_TRUE(panelShown(screen));
    EXPECT_EQ(text(screen, "quickPlyrLength"), "1 Yr");
    EXPECT_EQ(text(screen, "quickPlyrCurSpace"), "∞");
    EXPECT_EQ(text(screen, "quickPlyrFutSpace"), "∞");
    EXPECT_NE(text(screen, "quickPlyrSalary"), "");
    // Closing leaves him unsigned, so the next tap brings the panel back for the way to his card.
    screen.quickSignClose();
    EXPECT_FALSE(panelShown(screen));
    tapHim(screen);
    screen.quickGoToPlyr();
    EXPECT_FALSE(panelShown(screen));
    EXPECT_TRUE(dynamic_cast<PlayerVC*>(top(screen)));
    EXPECT_EQ(selection().selectedPlayer.iden, expiring.iden);
}

}  // namespace
}  // namespace ostrel::testing
