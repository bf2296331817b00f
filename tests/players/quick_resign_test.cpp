// The roster's quick re-sign: who it is offered for, and the signing at the terms it offers.
#include "players/quick_resign.h"

#include <gtest/gtest.h>

#include "league/era_salaries.h"
#include "players/player_contracts.h"
#include "power_clubs.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

class QuickResignRule : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        applySalaryCapEra(2026);
        GameState& state = gameState();
        state.initialSeason = 2026;
        state.curSeason = 2028;
        state.curWeek = 0;
        state.curPreSeasonWeek = 2;
        state.quickResignDisplayOn = true;
        // The user's club "C30" is in place 30 of last season's power order.
        clubs = testing::addClubsInPowerOrder(2027);
        state.userTeam = clubs[30];
        store().write([](WriteTx& tx) { tx.add(GenMan{}); });
    }

    // His contract has run out at the user's club; a sheet with ambition 50 and `loyalty`.
    PlayerNew expiring(Int loyalty, const std::function<void(PlayerNew&)>& change = {}) {
        PlayerNew p;
        p.team = "C30";
        p.position = p.basePosition = "WR";
        p.potRatingOVR = 80;
        p.morale = 50;
        p.draftSeason = 2024;
        p.age = 27;
        p.offered = 1;
        p.eSalary = 3'000'000, p.eGuarantee = 1'000'000, p.eLength = 2;
        if (change) change(p);
        Skill sheet;
        sheet.playerIden = p.iden;
        sheet.season = gameState().curSeason;
        sheet.ambition = 50;
        sheet.loyalty = loyalty;
        store().write([&](WriteTx& tx) {
            tx.add(p);
            tx.add(sheet);
        });
        return p;
    }

    std::vector<TeamNew> clubs;
};

TEST_F(QuickResignRule, OfferedAtTheReSigningStageToWillingExpiredPlayers) {
    const TeamNew& club = clubs[30];
    // Place 30 is five below his hope: he asks 110 per cent; loyalty 0 makes it 120.
    const PlayerNew keen = expiring(50);
    EXPECT_EQ(playerContractInterest(keen, club), 110);
    EXPECT_TRUE(quickResignOffered(keen, club));
    const QuickResignTerms terms = quickResignTerms(keen, club);
    EXPECT_EQ(terms.salary, 3'300'000);
    EXPECT_EQ(terms.guarantee, 1'100'000);
    EXPECT_EQ(terms.length, 2);

    struct Case {
        const char* what;
        PlayerNew player;
    };
    const Case cases[] = {
        {"two offers made", expiring(50, [](PlayerNew& p) { p.offered = 2; })},
        {"retiring", expiring(50, [](PlayerNew& p) { p.retiring = true; })},
        {"under contract", expiring(50, [](PlayerNew& p) { p.length = 1; })},
        {"another club's", expiring(50, [](PlayerNew& p) { p.team = "C3"; })},
        {"unwilling", expiring(0, [](PlayerNew& p) { p.morale = 40; })},
    };
    for (const Case& c : cases) EXPECT_FALSE(quickResignOffered(c.player, club)) << c.what;
    gameState().curPreSeasonWeek = 3;
    EXPECT_FALSE(quickResignOffered(keen, club));
    gameState().curPreSeasonWeek = 2;
    gameState().quickResignDisplayOn = false;
    EXPECT_FALSE(quickResignOffered(keen, club));
}

TEST_F(QuickResignRule, SignsOnceAtTheScaledTerms) {
    const TeamNew& club = clubs[30];
    const PlayerNew keen = expiring(0);
    ASSERT_EQ(playerContractInterest(keen, club), 120);
    const auto terms = quickResignPlayer(keen.iden, club);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->salary, 3'600'000);
    const PlayerNew signed_ = *store().find<PlayerNew>(keen.iden);
    EXPECT_EQ(signed_.length, 2);
    EXPECT_EQ(signed_.salary, (std::vector<Int>{3'600'000, 3'600'000}));
    EXPECT_EQ(signed_.guarantee, (std::vector<Int>{1'200'000, 1'200'000}));
    EXPECT_EQ(store().first<GenMan>()->plyrsSigned, 1);
    // Under contract now: a second tap of the same button signs nothing.
    EXPECT_FALSE(quickResignPlayer(keen.iden, club));
    EXPECT_EQ(store().first<GenMan>()->plyrsSigned, 1);
    EXPECT_FALSE(quickResignPlayer("nobody", club));
}

}  // namespace
}  // namespace ostrel
