// College-pool grades, projected draft scores, class ranks and pick grades.
#include "players/draft_grades.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "players/attributes.h"
#include "players/prospect.h"
#include "players/ratings.h"
#include "players/scouting.h"
#include "players/user_scouts.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// Grades draft prospects in a test store and checks what was saved. A prospect is written first,
// graded inside a write transaction and then read back by iden, because the copy held by the test
// does not follow the store. College grades vary from draw to draw, so they are checked against
// ranges, or with inputs that leave a single possible result. Projected scores, class ranks and
// pick letters follow, and the last test runs the steps together on a whole class. The current
// season is fixed at 2030, and the years to a draft count from it.
class DraftGradesTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = 2030;
    }

    // Stores a prospect with the two scouted values that the college grades start from, but no
    // attribute sheet. The team "Rookie" marks him as not yet drafted.
    PlayerNew addProspect(Int draftSeason, std::string declare, Int current, Int potential) {
        PlayerNew p;
        p.team = "Rookie";
        p.position = p.basePosition = "QB";
        p.draftSeason = draftSeason;
        p.draftDeclare = std::move(declare);
        p.userDraftCurrent = current;
        p.userDraftPotential = potential;
        store().write([&](WriteTx& tx) { tx.add(p); });
        return p;
    }
    // Dereferences the lookup at once, so the player must already be in the store.
    PlayerNew reread(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
};

TEST_F(DraftGradesTest, FirstGradeWidensWithTheYearsToTheDraft) {
    struct Case {
        Int seasonsAway;
        std::string declare;
        Int currentLow, currentHigh, potentialLow, potentialHigh;
    };
    // From a scouted 70 now and 80 at his peak.
    const Case cases[] = {
        {0, "Junior", 69, 70, 77, 82},
        {0, "Senior", 59, 60, 77, 82},      // an upper class this year loses 10
        {3, "Rs. Senior", 53, 70, 68, 88},  // f up to 8, g up to 9, no class penalty
        {-2, "Junior", 69, 70, 77, 82},     // a past draft counts as this one
    };
    // Grading starts again from the scouted 70 and 80 on each pass, so the 150 passes are separate
    // draws and one prospect per case is enough.
    for (const Case& c : cases) {
        const PlayerNew p = addProspect(2030 + c.seasonsAway, c.declare, 70, 80);
        for (int i = 0; i < 150; ++i) {
            store().write(
                [&](WriteTx& tx) { gradeCollegeProspect(tx, *tx.find<PlayerNew>(p.iden)); });
            const PlayerNew g = reread(p);
            SCOPED_TRACE(std::to_string(c.seasonsAway) + " " + c.declare);
            EXPECT_TRUE(g.userCollegeCurrent >= c.currentLow &&
                        g.userCollegeCurrent <= c.currentHigh)
                << g.userCollegeCurrent;
            // The potential grade may not lie below the current one, so a high current grade lifts
            // the lower bound: three years out, a current grade of 70 makes it 70 instead of 68.
            const Int low = std::max(c.potentialLow, g.userCollegeCurrent);
            EXPECT_TRUE(g.userCollegePotential >= low && g.userCollegePotential <= c.potentialHigh)
                << g.userCollegePotential;
            // w = 25: (25 + 10) / 10 x (potential + current / 2).
            EXPECT_EQ(g.userCollegeScore,
                      static_cast<Int>(3.5 * static_cast<double>(g.userCollegePotential +
                                                                 g.userCollegeCurrent / 2)));
        }
    }
    // Never below 50, and the potential grade is raised to the current one.
    const PlayerNew weak = addProspect(2030, "Senior", 52, 45);
    // Scouted at 52, he loses 10 as a senior of this year's draft and lands at 42 or less, so the
    // floor gives 50. His potential of 45 can gain 2 at most, and 47 is raised to the same 50.
    store().write([&](WriteTx& tx) { gradeCollegeProspect(tx, *tx.find<PlayerNew>(weak.iden)); });
    EXPECT_EQ(reread(weak).userCollegeCurrent, 50);
    EXPECT_EQ(reread(weak).userCollegePotential, 50);
}

TEST_F(DraftGradesTest, PoolGradesOnlyTheUngraded) {
    const PlayerNew fresh = addProspect(2031, "Junior", 70, 80);
    PlayerNew graded = addProspect(2031, "Junior", 70, 80);
    PlayerNew drafted = addProspect(2029, "Junior", 70, 80);
    store().write([&](WriteTx& tx) {
        // A score other than 0 marks a prospect as graded. Both updates come before the pool call
        // in the same transaction, so the pool already sees the 123 and the new team.
        tx.update(*tx.find<PlayerNew>(graded.iden), [](PlayerNew& p) { p.userCollegeScore = 123; });
        tx.update(*tx.find<PlayerNew>(drafted.iden), [](PlayerNew& p) { p.team = "HBR"; });
        gradeCollegePool(tx);
    });
    EXPECT_GT(reread(fresh).userCollegeScore, 0);
    EXPECT_EQ(reread(graded).userCollegeScore, 123);
    EXPECT_EQ(reread(drafted).userCollegeScore, 0);
}

TEST_F(DraftGradesTest, RefinementNeverLowersTheCurrentGrade) {
    const PlayerNew p = addProspect(2033, "Rs. Soph", 75, 85);
    store().write([&](WriteTx& tx) { gradeCollegeProspect(tx, *tx.find<PlayerNew>(p.iden)); });
    Int previous = reread(p).userCollegeCurrent;
    // Each pass refines the result of the one before, and the bound moves up with it. A single
    // drop anywhere in the chain would fail, even if later passes made up for it.
    for (int i = 0; i < 60; ++i) {
        store().write([](WriteTx& tx) { updateCollegePoolGrades(tx); });
        const PlayerNew g = reread(p);
        EXPECT_GE(g.userCollegeCurrent, previous);
        EXPECT_GE(g.userCollegePotential, g.userCollegeCurrent);
        EXPECT_LE(g.userCollegePotential, 99);
        previous = g.userCollegeCurrent;
    }
}

TEST_F(DraftGradesTest, RefinedScoreWorkedExample) {
    // A grade of 60 that cannot rise (58 - 1 + 2 = 59 is below it) and a potential pinned to
    // 80 (at least 85 - 5, at most 78 + 2): 3.5 x (80 + 30) = 385.
    const PlayerNew p = addProspect(2030, "Junior", 58, 78);
    store().write([&](WriteTx& tx) {
        // The grades are set by hand instead of by a first grading, whose random result would
        // change the starting point. With 60 and 85 the refinement has one possible outcome
        // whatever it draws.
        tx.update(*tx.find<PlayerNew>(p.iden), [](PlayerNew& q) {
            q.userCollegeCurrent = 60;
            q.userCollegePotential = 85;
        });
        updateCollegePoolGrades(tx);
    });
    const PlayerNew g = reread(p);
    EXPECT_EQ(g.userCollegeCurrent, 60);
    EXPECT_EQ(g.userCollegePotential, 80);
    EXPECT_EQ(g.userCollegeScore, 385);
}

TEST_F(DraftGradesTest, ProjectedScoresComeFromTheTrueSheet) {
    PlayerNew p;
    store().write(
        [&](WriteTx& tx) { p = addDraftProspect(tx, createDraftProspect("OT", true, false)); });
    // This prospect has no Skill row to project from, so the 77 set below must survive the update.
    const PlayerNew noSheet = addProspect(2030, "Junior", 70, 80);
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(noSheet.iden), [](PlayerNew& q) { q.projDraftScore = 77; });
        updateProjectedDraftScores(tx);
    });
    // The row with season 0 holds the attributes the projection is checked against. The result is
    // dereferenced unchecked, so addDraftProspect must have stored that row.
    const Skill truth =
        *store().first<Skill>(field(&Skill::playerIden) == p.iden && field(&Skill::season) == 0);
    const Int current = truth.ALLavg;
    // In the sheet, potential is the gain still to come, not a ceiling, so it is added to the
    // average and capped at 99. An average of 75 with a gain of 10 gives 75 and 85, a mean of 80
    // and a score of 80 x 30 / 3 = 800.
    const Int potential = std::min<Int>(current + truth.potential, 99);
    // (w + 10) / 3 with w = 20 for a tackle.
    EXPECT_EQ(reread(p).projDraftScore,
              static_cast<Int>(static_cast<double>(current + potential) / 2 * 30 / 3));
    EXPECT_EQ(reread(noSheet).projDraftScore, 77);
}

TEST_F(DraftGradesTest, ClassRanksByActualScore) {
    auto member = [&](Int season, Int score) {
        PlayerNew p;
        p.draftSeason = season;
        p.actualDraftScore = score;
        p.team = "HBR";
        store().write([&](WriteTx& tx) { tx.add(p); });
        return p;
    };
    // Ranks count from 0 and the highest score comes first, so 1200, 1000 and 900 rank 0, 1 and 2
    // whatever the order of adding.
    const PlayerNew a = member(2028, 900), b = member(2028, 1200), c = member(2028, 1000);
    EXPECT_EQ(draftClassRank(b), 0);
    EXPECT_EQ(draftClassRank(c), 1);
    EXPECT_EQ(draftClassRank(a), 2);
    // He shares the season of the class but is never stored, so he has no place in it and gets -1.
    PlayerNew outsider;
    outsider.draftSeason = 2028;
    EXPECT_EQ(draftClassRank(outsider), -1);
    // A class whose best score is 0 ranks nobody.
    const PlayerNew unscored = member(2027, 0);
    EXPECT_EQ(draftClassRank(unscored), -1);
}

TEST(DraftGrades, LettersAndColours) {
    struct Case {
        Int pick, d;
        std::string_view grade, color;
    };
    // Here d is the class rank less the pick number, both counted from 0, so a negative d means he
    // was taken later than his rank. The rows sit on both sides of the limits: at pick 8, -4 is an
    // A and -5 an A+; at pick 32, -32 is a B and -33 an A. A d of 0 earns an A at pick 5 but a B
    // at pick 40.
    const Case cases[] = {
        {5, 0, "A", "RatGreen"},          {8, -5, "A+", "RatDarkGreen"},
        {8, -4, "A", "RatGreen"},         {9, -17, "A+", "RatDarkGreen"},
        {31, -16, "A", "RatGreen"},       {40, 0, "B", "RatGreen"},
        {32, -32, "B", "RatGreen"},       {32, -33, "A", "RatGreen"},
        {100, -65, "A+", "RatDarkGreen"}, {5, 1, "C", "RatAmber"},
        {40, 31, "C", "RatAmber"},        {3, 40, "D", "RatRed"},
        {150, 63, "D", "RatRed"},         {20, 64, "E", "RatDarkRed"},
        {-1, 11, "C", "RatAmber"},  // undrafted, ranked 10th in his class
    };
    for (const Case& c : cases) {
        PlayerNew p;
        p.draftNum = c.pick;
        // Without a score above 0 the letter would be "N/A", as for the unscored player below, and
        // d would not matter.
        p.actualDraftScore = 1000;
        const std::string grade = draftGradeLetter(c.d, p);
        EXPECT_EQ(grade, c.grade) << c.pick << " " << c.d;
        // The colour follows from the letter alone. A and B share one colour, and "N/A" has the
        // same one as E.
        EXPECT_EQ(draftGradeColor(grade), c.color) << grade;
    }
    PlayerNew unscored;
    unscored.draftNum = 5;
    EXPECT_EQ(draftGradeLetter(0, unscored), "N/A");
    EXPECT_EQ(draftGradeColor("N/A"), "RatDarkRed");
}

TEST_F(DraftGradesTest, GradeOfADraftedPlayer) {
    PlayerNew best, second;
    for (PlayerNew* p : {&best, &second}) {
        p->draftSeason = 2030;
        p->team = "HBR";
    }
    best.actualDraftScore = 1500;
    best.draftNum = 40;  // ranked first, taken 41st: d = -40
    second.actualDraftScore = 1400;
    second.draftNum = 0;  // ranked second, taken first: d = 1
    // Both must be stored before either is graded, because the rank behind d is worked out from
    // the players of the class in the store.
    store().write([&](WriteTx& tx) {
        tx.add(best);
        tx.add(second);
    });
    EXPECT_EQ(draftGradeAndColor(best), (std::array<std::string, 2>{"A", "RatGreen"}));
    EXPECT_EQ(draftGradeAndColor(second), (std::array<std::string, 2>{"C", "RatAmber"}));
}

TEST_F(DraftGradesTest, AWholeClassIsCreatedScoutedAndGraded) {
    testing::hireUserScouts("HBR",
                            {{"Head Scout", 70, 70}, {"Off Scout", 70, 70}, {"Def Scout", 70, 70}});
    Int prospects = 0;
    store().write([&](WriteTx& tx) {
        // The counts per position add up to 320 prospects, the number the later checks rely on.
        for (std::string_view position : positionList)
            for (Int i = 0; i < draftClassPositionCounts[position]; ++i, ++prospects) {
                DraftProspect p = createDraftProspect(position, false, false);
                p.player.draftCollegeIntake = 2027;
                p.player.draftCollege = "Ohio";
                addDraftProspect(tx, std::move(p));
            }
        // The three passes run in the transaction that added the prospects and must see them
        // there. Each fills a different score, and the loop below expects all three to be above 0.
        gradeCollegePool(tx);
        rescoutDraftProspects(tx);
        updateProjectedDraftScores(tx);
    });
    EXPECT_EQ(prospects, 320);
    const auto all = store().fetch<PlayerNew>(field(&PlayerNew::team) == "Rookie");
    ASSERT_EQ(all.size(), 320u);
    std::set<Int> ranks;
    for (const PlayerNew& p : all) {
        EXPECT_GT(p.userCollegeScore, 0);
        EXPECT_GT(p.userDraftScore, 0);
        EXPECT_GT(p.projDraftScore, 0);
        ranks.insert(draftClassRank(p));
    }
    // With 320 different ranks running from 0 to 319, each place is taken exactly once, so players
    // with equal scores may not share a rank.
    EXPECT_EQ(ranks.size(), 320u);
    EXPECT_EQ(*ranks.begin(), 0);
    EXPECT_EQ(*ranks.rbegin(), 319);
}

}  // namespace
}  // namespace ostrel
