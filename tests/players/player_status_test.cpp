// A player's status text with its colour, his mood toward a club's offers and the words for
// his development speed.
#include "players/player_status.h"

#include <gtest/gtest.h>

#include "players/player_contracts.h"
#include "power_clubs.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using Words = std::vector<std::string>;
using Status = std::array<std::string, 2>;

class PlayerStatus : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        GameState& state = gameState();
        state.initialSeason = 2026;
        state.curSeason = 2028;
        state.curWeek = 5;
        // 32 clubs in power order; the user's club "C30" is in place 30.
        clubs = testing::addClubsInPowerOrder(2028);
        state.userTeam = clubs[30];
    }

    // A player of high potential with ambition 50 (he hopes for a top-25 club).
    PlayerNew player(const std::string& team, Int length, Int loyalty = 50, Int morale = 50) {
        PlayerNew p;
        p.team = team;
        p.length = length;
        p.potRatingOVR = 80;
        p.morale = morale;
        p.draftSeason = 2026;
        Skill sheet;
        sheet.playerIden = p.iden;
        sheet.season = gameState().curSeason;
        sheet.ambition = 50;
        sheet.loyalty = loyalty;
        sheet.growthType = {0, 0, 120};
        store().write([&](WriteTx& tx) {
            tx.add(p);
            tx.add(sheet);
        });
        return p;
    }

    std::vector<TeamNew> clubs;
};

TEST_F(PlayerStatus, InterestFollowsTheClubsPlaceAndHisMood) {
    const PlayerNew own = player("C30", 2);
    const PlayerNew other = player("C3", 2);
    // Place 30 is five below his hope: 110 on either side; place 38 would be 0.
    EXPECT_EQ(playerContractInterest(own, clubs[30]), 110);
    EXPECT_EQ(playerContractInterest(other, clubs[30]), 110);
    EXPECT_EQ(playerContractInterest(other, clubs[20]), 100);
    // Loyalty 0 costs the user 10 with his own player and gains him 10 with anybody else's.
    const PlayerNew disloyal = player("C3", 2, 0);
    EXPECT_EQ(playerContractInterest(disloyal, clubs[30]), 100);
    const PlayerNew bitter = player("C30", 2, 0);
    EXPECT_EQ(playerContractInterest(bitter, clubs[30]), 120);
    const PlayerNew bitterer = player("C30", 2, 0, 40);
    EXPECT_EQ(playerContractInterest(bitterer, clubs[30]), 0);

    // Low potential, no sheet this season, or a club the standings do not know: 100.
    PlayerNew modest = own;
    modest.potRatingOVR = 74;
    EXPECT_EQ(playerContractInterest(modest, clubs[30]), 100);
    PlayerNew unknown;
    unknown.potRatingOVR = 90;
    EXPECT_EQ(playerContractInterest(unknown, clubs[30]), 100);
    EXPECT_EQ(playerContractInterest(own, TeamNew{}), 100);

    // Before the first game of a later season last season's places count.
    gameState().curWeek = 0;
    gameState().curSeason = 2029;
    EXPECT_EQ(playerContractInterest(player("C3", 2), clubs[30]), 110);

    // A new power order counts at once.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<SeasonRecord>(field(&SeasonRecord::teamIden) == clubs[30].iden),
                  [](SeasonRecord& r) { r.ovrPower = -1; });
    });
    EXPECT_EQ(playerContractInterest(player("C3", 2), clubs[30]), 100);
}

TEST_F(PlayerStatus, StatusTexts) {
    PlayerNew holdout = player("C30", 2);
    holdout.tagHoldout = holdout.injuryFlag = true;
    EXPECT_EQ(playerStatusText(holdout), (Status{"HOLDOUT", "RatDarkRed"}));

    PlayerNew injured = player("C30", 2);
    injured.injuryFlag = injured.suspFlag = true;
    EXPECT_EQ(playerStatusText(injured), (Status{"INJURED", "RatDarkRed"}));
    store().write([&](WriteTx& tx) {
        for (auto [week, type] : {std::pair<Int, const char*>{7, "Knee"}, {3, "Ankle"}}) {
            Injury injury;
            injury.playerIden = injured.iden;
            injury.season = 2028;
            injury.week = week;
            injury.type = type;
            tx.add(injury);
        }
    });
    EXPECT_EQ(playerStatusText(injured), (Status{"KNEE", "RatDarkRed"}));

    PlayerNew suspended = player("C30", 2);
    suspended.suspFlag = true;
    suspended.suspReason = "Banned (PEDs)";
    EXPECT_EQ(playerStatusText(suspended), (Status{"Banned (PEDs)", "RatDarkRed"}));

    // Interest 110: content on the user's contract, dubious anywhere else.
    EXPECT_EQ(playerStatusText(player("C30", 2)), (Status{"CONTENT", "RatDarkGreen"}));
    EXPECT_EQ(playerStatusText(player("C3", 2)), (Status{"DUBIOUS", "RatAmber"}));
    EXPECT_EQ(playerStatusText(player("C30", 2, 0, 40)), (Status{"UNHAPPY", "RatDarkRed"}));
    EXPECT_EQ(playerStatusText(player("C30", 0, 0, 40)), (Status{"NOT INTERESTED", "RatDarkRed"}));
    gameState().userTeam = clubs[2];
    EXPECT_EQ(playerStatusText(player("C2", 0)), (Status{"INTERESTED", "RatDarkGreen"}));
}

TEST_F(PlayerStatus, DevelopmentSpeedWords) {
    const std::pair<Int, Words> cases[] = {
        {-251, {"DECLINE", "FAST"}}, {-250, {"DECLINE", "MED"}}, {-101, {"DECLINE", "MED"}},
        {-100, {"DECLINE", "SLOW"}}, {-1, {"DECLINE", "SLOW"}},  {0, {"PEAK"}},
        {75, {"SLOW DEV"}},          {76, {"NORMAL DEV"}},       {150, {"NORMAL DEV"}},
        {151, {"QUICK DEV"}},        {251, {"SUPER DEV"}},
    };
    const PlayerNew mine = player("C30", 2);
    for (const auto& [growth, words] : cases) {
        store().write([&](WriteTx& tx) {
            Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == mine.iden);
            tx.update(*sheet, [&](Skill& s) { s.growthType = {0, 0, growth}; });
        });
        EXPECT_EQ(playerDevSpeedLabel(mine), words) << growth;
    }

    // Shown only for the user's own players once the GM has a season, and never at setting 2.
    PlayerNew theirs = player("C3", 2);
    EXPECT_EQ(playerDevSpeedLabel(theirs), (Words{"NORMAL DEV"}));
    gameState().plyrDevDisplaySetting = 1;
    EXPECT_EQ(playerDevSpeedLabel(mine), (Words{"??"}));  // no GM season yet
    store().write([&](WriteTx& tx) { tx.add(GenManSeason{}); });
    EXPECT_EQ(playerDevSpeedLabel(mine), (Words{"SUPER DEV"}));
    EXPECT_EQ(playerDevSpeedLabel(theirs), (Words{"??"}));
    gameState().plyrDevDisplaySetting = 2;
    EXPECT_EQ(playerDevSpeedLabel(mine), (Words{"??"}));

    // No sheet this season reads normal; a season beyond his growth list unknown.
    gameState().plyrDevDisplaySetting = 0;
    PlayerNew sheetless;
    EXPECT_EQ(playerDevSpeedLabel(sheetless), (Words{"NORMAL DEV"}));
    PlayerNew veteran = mine;
    veteran.draftSeason = 2020;
    EXPECT_EQ(playerDevSpeedLabel(veteran), (Words{"??"}));
}

}  // namespace
}  // namespace ostrel
