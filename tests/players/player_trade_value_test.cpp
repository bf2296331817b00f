// A player's trade value by rating, position, development, age, contract and a club's need,
// the refusal marker and the cap of the user's fresh draftees.
#include "players/player_trade_value.h"

#include <gtest/gtest.h>

#include <optional>

#include "league/trade_values.h"
#include "power_clubs.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

class PlayerTradeValue : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        GameState& state = gameState();
        state.initialSeason = 2026;
        state.curSeason = 2030;
        state.curWeek = 10;
        state.curSeasonLength = 18;
        clubs = testing::addClubsInPowerOrder(2030);
        state.userTeam = clubs[30];
        // Clubs 1 and 30 are full at every position used here, so one more player there
        // changes nothing.
        store().write([&](WriteTx& tx) {
            for (const TeamNew* club : {&clubs[1], &clubs[30]})
                for (const char* position : {"QB", "TE", "OLB", "RB", "K"})
                    for (int i = 0; i < 3; ++i) tx.add(player(club->name, position, 99));
        });
    }

    // Without contract, sheet or potential to speak of; 25 is young at every position.
    static PlayerNew player(const std::string& team, const std::string& position, Int rating) {
        PlayerNew p;
        p.team = team;
        p.position = p.basePosition = position;
        p.curRatingOVR = rating;
        p.potRatingOVR = 60;
        p.age = 25;
        p.draftSeason = 2024;
        p.draftNum = 40;
        return p;
    }
    static Skill sheetOf(const PlayerNew& p, Int pointsLeft = 0, Int experience = 3,
                         std::vector<Int> growth = {}) {
        Skill sheet;
        sheet.playerIden = p.iden;
        sheet.season = 2030;
        sheet.sznSkillPointsLeft = pointsLeft;
        sheet.playerExperience = experience;
        sheet.growthType = std::move(growth);
        return sheet;
    }
    static void add(const PlayerNew& p, std::optional<Skill> sheet = std::nullopt) {
        store().write([&](WriteTx& tx) {
            tx.add(p);
            if (sheet) tx.add(*sheet);
        });
    }

    std::vector<TeamNew> clubs;
};

TEST_F(PlayerTradeValue, ValueFollowsTheRatingCurveAndThePositionsWeight) {
    struct Case {
        const char* position;
        Int rating;
        Int value;
    };
    const Case cases[] = {
        {"OLB", 64, 0},
        {"OLB", 65, 5},
        {"OLB", 70, 10},
        {"OLB", 75, 50},
        {"OLB", 79, 170},
        {"OLB", 80, 290},
        {"OLB", 90, 2010},
        // Ten sevenths for a quarterback, six for a tight end, one for a kicker.
        {"QB", 90, 2871},
        {"TE", 90, 1722},
        {"K", 90, 287},
    };
    for (const Case& c : cases) {
        const PlayerNew p = player(clubs[1].name, c.position, c.rating);
        add(p);
        EXPECT_EQ(calcPlayerTradeValue(p, clubs[1]), c.value) << c.position << " " << c.rating;
    }
}

TEST_F(PlayerTradeValue, DevelopmentStillToComeRaisesTheRating) {
    struct Case {
        const char* team;
        Int pointsLeft, experience;
        std::vector<Int> growth;
        Int value;
    };
    const Case cases[] = {
        // 74 + 100 / 50 + (150 + 150) / 50 = 82 for another club's player ...
        {"C1", 100, 1, {0, 0, 150, 150}, 544},
        // ... and + 300 / 100 for the user's own: 79.
        {"C30", 100, 1, {0, 0, 150, 150}, 170},
        // Too few seasons in the list for two more: points left only (76).
        {"C1", 100, 2, {0, 0, 150, 150}, 80},
        // No experience counted yet: the seasons since his draft stand in (2030 - 2029 + 1).
        {"C1", 0, -1, {9, 9, 150, 150}, 290},
        // Entries beyond the list count nothing: 74 + 150 / 50.
        {"C1", 0, -1, {9, 9, 150}, 110},
    };
    for (const Case& c : cases) {
        PlayerNew p = player(c.team, "OLB", 74);
        p.draftSeason = 2029;
        add(p, sheetOf(p, c.pointsLeft, c.experience, c.growth));
        EXPECT_EQ(calcPlayerTradeValue(p, c.team == std::string("C1") ? clubs[1] : clubs[30]),
                  c.value)
            << c.team << " " << c.pointsLeft << " " << c.experience;
    }
}

TEST_F(PlayerTradeValue, AgeWeighsByYearsBeforeTheRetirementAgeWhereTheOutlookIsShown) {
    struct Case {
        Int setting;
        const char* team;
        Int age;
        Int value;
    };
    // A 90-rated running back (2010); running backs retire at 31.
    const Case cases[] = {
        {0, "C1", 36, 201},
        {0, "C1", 31, 201},
        {0, "C1", 30, 402},
        {0, "C1", 29, 703},
        {0, "C1", 26, 1809},
        {0, "C1", 25, 2010},
        // Setting 1 shows only the user's players' outlook, setting 2 nobody's.
        {1, "C1", 36, 2010},
        {1, "C30", 36, 201},
        {2, "C30", 36, 2010},
    };
    for (const Case& c : cases) {
        gameState().plyrDevDisplaySetting = c.setting;
        PlayerNew p = player(c.team, "RB", 90);
        p.age = c.age;
        add(p, sheetOf(p));
        EXPECT_EQ(calcPlayerTradeValue(p, c.team == std::string("C1") ? clubs[1] : clubs[30]),
                  c.value)
            << c.setting << " " << c.team << " " << c.age;
    }
    // Without a sheet this season his age does not count.
    PlayerNew unsheeted = player("C1", "RB", 90);
    unsheeted.age = 36;
    gameState().plyrDevDisplaySetting = 0;
    add(unsheeted);
    EXPECT_EQ(calcPlayerTradeValue(unsheeted, clubs[1]), 2010);
}

TEST_F(PlayerTradeValue, ContractYearsAndMoneyCount) {
    struct Case {
        Int length;
        std::vector<Int> salary, guarantee;
        Int eSalary, eGuarantee;
        Int value;
    };
    const std::vector<Int> tenMillions(3, 10'000'000), twoMillions(3, 2'000'000);
    const Case cases[] = {
        // The last year of a contract halves his worth, the second last takes a quarter.
        {1, {0}, {0}, 0, 0, 1005},
        {2, {0, 0}, {0, 0}, 0, 0, 1507},
        // Week 10 of 18: 11,000,000 kept by his club (220) and an ask 8,000,000 above his
        // pay (160).
        {3, tenMillions, twoMillions, 15'000'000, 5'000'000, 2010 + 220 + 160},
        // A bargain counts at most 2000; less than 50,000 nothing.
        {3, tenMillions, twoMillions, 500'000'000, 0, 2010 + 220 + 2000},
        {3, tenMillions, twoMillions, 12'049'999, 0, 2010 + 220},
    };
    for (const Case& c : cases) {
        PlayerNew p = player("C1", "OLB", 90);
        p.length = c.length;
        p.salary = c.salary;
        p.guarantee = c.guarantee;
        p.eSalary = c.eSalary;
        p.eGuarantee = c.eGuarantee;
        add(p);
        EXPECT_EQ(calcPlayerTradeValue(p, clubs[1]), c.value) << c.length << " " << c.eSalary;
    }
}

TEST_F(PlayerTradeValue, StarterAveragesDivideByTheDepthWeightSums) {
    store().write([&](WriteTx& tx) {
        tx.add(player("C2", "OLB", 80));
        tx.add(player("C2", "OLB", 70));
    });
    const PlayerNew newcomer = player("C5", "OLB", 90);
    EXPECT_EQ(starterAveragesWithPlayer(newcomer, clubs[2]), (StarterAverages{89, 78}));
    const PlayerNew own = player("C2", "OLB", 90);
    add(own);
    EXPECT_EQ(starterAveragesWithPlayer(own, clubs[2]), (StarterAverages{89, 78}));
    // Empty places count 40; three starters are divided by 183, not 190.
    EXPECT_EQ(starterAveragesWithPlayer(player("C5", "OLB", 90), clubs[3]),
              (StarterAverages{73, 41}));
    EXPECT_EQ(starterAveragesWithPlayer(player("C5", "CB", 90), clubs[3]),
              (StarterAverages{68, 41}));
}

TEST_F(PlayerTradeValue, AClubPaysMoreForWhatHeAddsToItsStarters) {
    struct Case {
        Int bestMate;
        Int ownValue, otherValue;
    };
    // A quarterback's single starting place: the points he adds are his rating less the
    // best of the others. 2871 is a 90-rated quarterback's value; one point is worth 1.2 times
    // that to his own club and 1.1 to another, two or three points 1.4 and 1.2, four or more
    // 1.8 and 1.4.
    const Case cases[] = {
        {90, 2871, 2871}, {91, 2871, 2871}, {89, 3445, 3158},
        {88, 4020, 3445}, {87, 4020, 3445}, {86, 5168, 4020},
    };
    for (const Case& c : cases) {
        store().write([&](WriteTx& tx) {
            tx.removeAll<PlayerNew>(field(&PlayerNew::team) == "C7");
            tx.add(player("C7", "QB", c.bestMate));
            tx.add(player("C7", "QB", 60));
        });
        EXPECT_EQ(calcPlayerTradeValue(player("C8", "QB", 90), clubs[7]), c.otherValue)
            << c.bestMate;
        const PlayerNew own = player("C7", "QB", 90);
        add(own);
        EXPECT_EQ(calcPlayerTradeValue(own, clubs[7]), c.ownValue) << c.bestMate;
    }
}

TEST_F(PlayerTradeValue, AComputerPlayerWhoRefusesTheUserIsPricedOutOfComputerValuations) {
    // High potential and high hopes of a club placed 30th: interest 0 in the user's club.
    PlayerNew refuser = player("C1", "OLB", 90);
    refuser.potRatingOVR = 90;
    Skill sheet = sheetOf(refuser);
    sheet.ambition = 99;
    add(refuser, sheet);
    EXPECT_EQ(calcPlayerTradeValue(refuser, clubs[1]), pricedOutTradeValue);
    EXPECT_EQ(calcPlayerTradeValue(refuser, clubs[4]), pricedOutTradeValue);
    EXPECT_NE(calcPlayerTradeValue(refuser, clubs[30]), pricedOutTradeValue);

    // The user's own player is never priced out.
    PlayerNew own = refuser;
    own.iden = newUuid();
    own.team = "C30";
    Skill ownSheet = sheetOf(own);
    ownSheet.ambition = 99;
    add(own, ownSheet);
    EXPECT_NE(calcPlayerTradeValue(own, clubs[1]), pricedOutTradeValue);
}

TEST_F(PlayerTradeValue, TheUsersFreshDrafteeIsWorthNoMoreThanHisPick) {
    store().write([&](WriteTx& tx) {
        for (Int round : {1, 3}) {
            DraftPickNew pick;
            pick.season = 2030;
            pick.round = round;
            pick.pickNum = round == 1 ? 1 : 32;
            tx.add(pick);
        }
    });
    PlayerNew first = player("C30", "QB", 99);
    first.draftSeason = 2030;
    first.draftNum = 0;
    add(first);
    struct Case {
        Int week, stage;
        Int value;
    };
    const Case cases[] = {{0, 6, 3000}, {0, 7, 2850}, {1, 0, 2850}};
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        gameState().curPreSeasonWeek = c.stage;
        EXPECT_EQ(calcPlayerTradeValue(first, clubs[30]), c.value) << c.week << " " << c.stage;
    }

    // The last pick of the third round (96th) caps him at its value; without his pick
    // stored, or drafted by another club, nothing caps him.
    gameState().curWeek = 1;
    PlayerNew third = player("C30", "OLB", 90);
    third.draftSeason = 2030;
    third.draftNum = 95;
    add(third);
    DraftPickNew ninetySixth;
    ninetySixth.season = 2030;
    ninetySixth.round = 3;
    ninetySixth.pickNum = 32;
    EXPECT_EQ(calcPlayerTradeValue(third, clubs[30]), pickTradeValue(ninetySixth));
    PlayerNew unstored = third;
    unstored.draftNum = 100;
    EXPECT_EQ(calcPlayerTradeValue(unstored, clubs[30]), 2010);
    PlayerNew elsewhere = third;
    elsewhere.team = "C1";
    EXPECT_EQ(calcPlayerTradeValue(elsewhere, clubs[1]), 2010);
}

}  // namespace
}  // namespace ostrel
