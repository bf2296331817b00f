#include "cpu/draft_choice.h"

#include <gtest/gtest.h>

#include "draft_fixture.h"
#include "tables/positions.h"

namespace ostrel::testing {
namespace {

using DraftChoiceTest = DraftTest;

// The priority of one position for a club under "West Coast" and "4-3 Man" (a roster count of
// 2 QB and 1 K). A QB prospect's score of 1,500 scales to 81, a K's of 600 to 51.
TEST_F(DraftChoiceTest, PrioritiesFollowHowFullThePositionIs) {
    struct Case {
        const char* what;
        std::string position;
        Int pick;        // curDraftPickIndex
        Int contracted;  // players valued `depthValue` under contract
        Int depthValue;
        Int others;         // players without a contract (age 25, valued 85)
        Int prospectScore;  // 0: nobody left at the position
        Int expected;
    };
    const Case cases[] = {
        // held 2 = R: open in the first two rounds, the gap of 11 capped at 5.
        {"open, capped gap", "QB", 40, 2, 70, 0, 1500, 5 * 25 / 2 + 1500},
        // A young QB valued above 82 (under contract or not) halves it in round one.
        {"young good QB in round one", "QB", 10, 1, 70, 1, 1500, (5 * 25 / 2 + 1500) / 2},
        {"young good QB after round one", "QB", 32, 1, 70, 1, 1500, 5 * 25 / 2 + 1500},
        // A negative gap is not capped and truncates toward zero: -225 / 2 = -112.
        {"starters better than the prospect", "QB", 40, 2, 90, 0, 1500, -112 + 1500},
        // held 2 = R from index 64: the whole gap, halved from index 128.
        {"full", "QB", 64, 2, 70, 0, 1500, 11 * 25 / 2 + 1500},
        {"full from round five", "QB", 128, 2, 70, 0, 1500, (11 * 25 / 2 + 1500) / 2},
        // held 3 = R + 1: still open in round one, shut out from index 32.
        {"one over in round one", "QB", 31, 3, 70, 0, 1500, 5 * 25 / 2 + 1500},
        {"one over after round one", "QB", 32, 3, 70, 0, 1500, -10000},
        {"two over", "QB", 0, 4, 70, 0, 1500, -10000},
        {"nobody left", "QB", 0, 0, 70, 0, 0, -10000},
        // A kicker counts a third while open, in full once the position is full.
        {"open kicker", "K", 0, 0, 0, 0, 600, (5 * 5 / 2 + 600) / 3},
        {"full kicker", "K", 64, 1, 50, 0, 600, 1 * 5 / 2 + 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().deleteAll();
        gameState().curDraftPickIndex = c.pick;
        const TeamNew club = addClub("NH", "West Coast", "4-3 Man");
        for (Int i = 0; i < c.contracted; ++i)
            addPlayer("NH", c.position, c.depthValue, [](PlayerNew& p) { p.age = 33; });
        for (Int i = 0; i < c.others; ++i)
            addPlayer("NH", c.position, 85, [](PlayerNew& p) {
                p.length = 0;
                p.age = 25;
            });
        if (c.prospectScore > 0) addProspect(c.position, c.prospectScore);
        addProspect("WR", 100);
        aiChooseDraftee(club);
        EXPECT_EQ(draftPosNeed()[c.position], c.expected);
    }
}

TEST_F(DraftChoiceTest, DraftsTheBestProspectAtTheMostUrgentPosition) {
    gameState().curDraftPickIndex = 5;
    const TeamNew club = addClub("NH", "West Coast", "4-3 Man");
    // Two QB valued 90: the best score of the pool, at QB, ranks below the need at C
    // (1,450 - 275 / 2 = 1,313 against 1,400 + 5 x 18 / 2 = 1,445).
    addPlayer("NH", "QB", 90);
    addPlayer("NH", "QB", 90);
    addProspect("QB", 1450);
    addProspect("C", 1300);
    const PlayerNew center = addProspect("C", 1400);
    addProspect("C", 1400);               // as good, but later in the pool
    addProspect("WR", 1000, season + 1);  // next season's class is not in this draft

    const auto chosen = aiChooseDraftee(club);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->iden, center.iden);
    EXPECT_EQ(chosen->team, "Rookie");        // the whole record, not only the fields read
    EXPECT_EQ(draftPosBestScore()["C"], 87);  // 1,400 / 16
    EXPECT_EQ(draftPosBestScore()["WR"], 0);
}

TEST_F(DraftChoiceTest, WithEveryPositionShutOutTheBestOfThePoolIsTaken) {
    gameState().curDraftPickIndex = 100;
    const TeamNew club = addClub("NH", "West Coast", "4-3 Man");
    for (int i = 0; i < 3; ++i) addPlayer("NH", "P", 60);
    addProspect("P", 500);
    const PlayerNew best = addProspect("P", 700);
    const auto chosen = aiChooseDraftee(club);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->iden, best.iden);
}

TEST_F(DraftChoiceTest, AnEmptyPoolGivesNobody) {
    const TeamNew club = addClub("NH", "West Coast", "4-3 Man");
    addProspect("QB", 1500, season + 1);
    EXPECT_FALSE(aiChooseDraftee(club));
    for (std::string_view position : positionList)
        EXPECT_EQ(draftPosNeed()[std::string(position)], -10000);
}

}  // namespace
}  // namespace ostrel::testing
