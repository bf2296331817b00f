// Runs, passes, kickoffs, punts and field goals: their odds, edges, yards and turnovers.
#include <gtest/gtest.h>

#include "core/random.h"
#include "engine_support.h"
#include "records/game_state.h"
#include "sim/play_odds.h"

namespace ostrel {
namespace {

using testing::EngineTest;

// The edge counts in full at a roll of 50 and shrinks towards both ends, so that 1 and 100 stay
// where they are. A roll of 10 with an edge of 15 gains 15 x 10 / 50 = 3, and a roll of 20 with
// -15 loses 6.
TEST(PlayOdds, AdjustedRoll) {
    for (Int roll : {1, 37, 50, 100}) EXPECT_EQ(adjustedRoll(roll, 0), roll);
    EXPECT_EQ(adjustedRoll(50, 15), 65);
    EXPECT_EQ(adjustedRoll(10, 15), 13);
    EXPECT_EQ(adjustedRoll(100, 15), 100);
    EXPECT_EQ(adjustedRoll(1, 15), 1);
    EXPECT_EQ(adjustedRoll(20, -15), 14);
}

TEST(PlayOdds, SackAndInterceptionChances) {
    EXPECT_EQ(sackChancePercent(70, 70, 1, false), 5);
    // Equal ratings give 5 percent, and a lead of 20 on first down adds 20 / 4 = 5.
    EXPECT_EQ(sackChancePercent(90, 70, 1, false), 10);
    EXPECT_EQ(sackChancePercent(99, 40, 3, true), 14);
    // A deficit of 59 would push the chance below zero, so it is held at 0.
    EXPECT_EQ(sackChancePercent(40, 99, 2, false), 0);
    EXPECT_EQ(sackChancePercent(63, 70, 4, false), 4);  // -7 / 4 truncates to -1
    // The chance falls evenly with the rating, from 15 at 0 to 15 - 75 / 6 = 2.5 at 75. The flag
    // multiplies it by 1.25, which makes 3.125 of the 2.5.
    EXPECT_DOUBLE_EQ(interceptionChancePercent(0, false), 15);
    EXPECT_DOUBLE_EQ(interceptionChancePercent(0, true), 18.75);
    EXPECT_DOUBLE_EQ(interceptionChancePercent(75, false), 2.5);
    EXPECT_DOUBLE_EQ(interceptionChancePercent(75, true), 3.125);
}

// The exact chance that a field goal from yardsToGoal is good for a side of that rating.
double fieldGoalOddsOf(Int rating, Int yardsToGoal) {
    const FieldGoalRoll roll = fieldGoalRoll(rating);
    // The bands go by the length of the kick, which is 17 yards more than the distance to the goal
    // line.
    const Int threshold = fieldGoalBand(yardsToGoal + 17).successThreshold;
    Int good = 0;
    // Counts the outcomes from low to low + n - 1 that lie strictly below the threshold, so the
    // result is exact and needs no sampling.
    for (Int r = 0; r < roll.n; ++r) good += roll.low + r < threshold;
    return static_cast<double>(good) / static_cast<double>(roll.n);
}

TEST(PlayOdds, FieldGoals) {
    EXPECT_DOUBLE_EQ(fieldGoalOddsOf(75, 2), 0.99);  // the extra point
    EXPECT_DOUBLE_EQ(fieldGoalOddsOf(75, 43), 0.42);
    EXPECT_DOUBLE_EQ(fieldGoalOddsOf(75, 53), 0.0);
    // This is a 45-yard kick. A high rating widens the roll by 15 values that are all good, 101 of
    // 115, while the low rating below widens it by 5 that all miss, 86 of 105.
    EXPECT_DOUBLE_EQ(fieldGoalOddsOf(90, 28), (86.0 + 15) / 115);
    EXPECT_DOUBLE_EQ(fieldGoalOddsOf(60, 28), 86.0 / 105);
    // Bands include their upper end: 46 yards still belongs to the one ending at 46, and 47 starts
    // the next.
    EXPECT_EQ(fieldGoalBand(47).upTo, 51);
    EXPECT_EQ(fieldGoalBand(46).upTo, 46);
}

TEST(PlayOdds, PuntRange) {
    const PuntRange normal = puntRange(80, 80, 50);
    EXPECT_EQ(normal.longest, 55);
    EXPECT_EQ(normal.shortest, 40);
    const PuntRange blank = puntRange(0, 0, 50);
    EXPECT_EQ(blank.longest, 35);
    // The range also depends on the spot, as a blank punter reaches 35 yards from midfield but 33
    // from here.
    EXPECT_EQ(puntRange(0, 0, 3).longest, 33);
}

// Runs single plays with fouls switched off, because a foul takes the place of the play's own
// result. Tests that want a foul set the penalty factors again after SetUp.
class Scrimmage : public EngineTest {
  protected:
    void SetUp() override {
        // The base SetUp builds the game, so it has to run before the penalty factors are changed.
        EngineTest::SetUp();
        noFouls();
    }
    void noFouls() { e.awayTeamFactors.penalty = e.homeTeamFactors.penalty = {-100000, -100000}; }
    // One play of `kind` from `yardsToGoal`, the state reset as a fresh step would leave it.
    void play(PlayType kind, Int yardsToGoal, Int possession = 0) {
        e.curPlayType = kind;
        e.ballYardsToGoal = yardsToGoal;
        e.possessionIdx = possession;
        e.kickoffPendingFlag = false;
        e.curQuarter = 2;
        e.quarterSecsLeft = 800;
        e.curDown = 1;
        // Outcome flags from the last play would otherwise be read as this play's. The pending-try
        // flag is not among them, so a test of tries sets it before each call.
        e.touchdownFlag = e.safetyFlag = e.sackFlag = e.interceptionFlag = e.fumbleFlag = false;
        e.possessionChangeFlag = e.touchbackFlag = e.noPlayFlag = e.penaltyFlag = false;
        e.turnoverReturnYards = 0;
        e.runScrimmagePlay();
    }
};

// The limit lies between 10 and 11 yards and works in opposite directions: the home side gets 2
// points from 10 yards in, the away side from 11 yards out.
TEST_F(Scrimmage, TheCloseToGoalBonusDependsOnWhoHasTheBall) {
    play(PlayType::rush, 10, 1);
    EXPECT_EQ(e.playMatchupEdge, 2);
    play(PlayType::rush, 11, 1);
    EXPECT_EQ(e.playMatchupEdge, 0);
    play(PlayType::rush, 11, 0);
    EXPECT_EQ(e.playMatchupEdge, 2);
    play(PlayType::rush, 10, 0);
    EXPECT_EQ(e.playMatchupEdge, 0);
}

TEST_F(Scrimmage, PlayoffGamesWidenTheEdge) {
    e.awayTeamFactors.rush = {77, 70};
    play(PlayType::rush, 5);
    EXPECT_EQ(e.playMatchupEdge, 3);
    gameState().curWeek = 19;
    play(PlayType::rush, 5);
    EXPECT_EQ(e.playMatchupEdge, 4);
    // A lead this large would give a far bigger edge, so this checks that it is capped at 15.
    e.awayTeamFactors.rush = {200, 70};
    play(PlayType::rush, 5);
    EXPECT_EQ(e.playMatchupEdge, 15);
}

TEST_F(Scrimmage, AGainNeverPassesTheGoalLineAndReachingItScores) {
    int touchdowns = 0;
    for (int i = 0; i < 600; ++i) {
        play(PlayType::rush, 12);
        // After a turnover playYards also contains the other side's return, so the goal line rule
        // below does not apply to it.
        if (e.possessionChangeFlag) continue;
        EXPECT_LE(e.playYards, 12);
        EXPECT_EQ(e.touchdownFlag, e.playYards == 12);
        touchdowns += e.touchdownFlag;
    }
    EXPECT_GT(touchdowns, 0);
}

TEST_F(Scrimmage, ALossIntoTheOwnEndZoneIsASafetyWithoutAFumble) {
    int safeties = 0;
    for (int i = 0; i < 600; ++i) {
        play(PlayType::rush, 98);
        // From 98 yards out the own goal line is 2 yards back, so a loss of exactly 2 is already a
        // safety.
        if (e.playYards <= -2) {
            EXPECT_TRUE(e.safetyFlag);
            EXPECT_FALSE(e.fumbleFlag);
            safeties += 1;
        } else {
            EXPECT_FALSE(e.safetyFlag);
        }
    }
    EXPECT_GT(safeties, 0);
}

TEST_F(Scrimmage, TurnoversAndTheirReturns) {
    e.gameLines[0].qbIntRating = 0;  // 15 in 100 short passes are picked
    int picks = 0, touchbacks = 0;
    for (int i = 0; i < 2000; ++i) {
        // Alternates short and deep passes, with one play in three from 12 yards and the rest from
        // 5, so that many picks happen in or near the end zone.
        play(i % 2 ? PlayType::spass : PlayType::dpass, i % 3 ? 5 : 12);
        if (!e.possessionChangeFlag) continue;
        // playYards is net of the return, so this is what the new side still has to go to score.
        // From 5 yards out a net of -95 gives 100 - 5 - 95 = 0, a touchdown.
        const Int ownGoal = 100 - e.ballYardsToGoal + e.playYards;
        EXPECT_EQ(e.touchdownFlag, ownGoal <= 0);
        EXPECT_GE(ownGoal, 0);
        if (e.interceptionFlag) {
            picks += 1;
            // Adding the return back gives the spot of the catch. From 5 yards out, a ball picked
            // 7 yards downfield is at 5 - 7 = -2, in the end zone. A catch exactly on the goal
            // line counts as well.
            const bool inEndZone = e.ballYardsToGoal - (e.playYards + e.turnoverReturnYards) < 1;
            EXPECT_EQ(e.touchbackFlag, inEndZone);
            if (inEndZone) {
                EXPECT_EQ(e.turnoverReturnYards, 0);
            }
            touchbacks += inEndZone;
        }
    }
    EXPECT_GT(picks, 200);
    EXPECT_GT(touchbacks, 0);
}

TEST_F(Scrimmage, NoTurnoverOnATry) {
    // Bad hands, an easily picked passer and a strong rush make turnovers likely, so their absence
    // is down to the try and not to luck.
    e.gameLines[0].qbIntRating = 0;
    e.gameLines[0].ballSecurity = 0;
    for (TeamFactors* f : {&e.awayTeamFactors, &e.homeTeamFactors}) f->sack = {99, 99};
    e.homeTeamFactors.sack = {99, 40};  // the home rush beats the away line
    for (int i = 0; i < 1000; ++i) {
        e.tryPendingFlag = true;
        play(i % 2 ? PlayType::spass : PlayType::rush, 2);
        EXPECT_FALSE(e.possessionChangeFlag);
        EXPECT_FALSE(e.interceptionFlag);
        if (e.sackFlag) {
            EXPECT_FALSE(e.fumbleFlag);
        }
    }
}

TEST_F(Scrimmage, AFoulDuringThePlayNeverEndsThePeriod) {
    // Set after SetUp has switched fouls off. The play is started by hand here because play()
    // would put the clock back to 800 seconds.
    e.awayTeamFactors.penalty = {100000, 100000};  // the offence always holds
    e.curPlayType = PlayType::rush;
    e.kickoffPendingFlag = false;
    e.ballYardsToGoal = 94;
    e.quarterSecsLeft = 2;
    e.clockRunningFlag = true;
    e.runScrimmagePlay();
    // A foul takes time off but leaves at least one second, so a period with 2 seconds left still
    // has 1.
    EXPECT_EQ(e.quarterSecsLeft, 1);
    EXPECT_EQ(e.penaltyName, "Holding: Offense");
    // 94 yards to goal is 6 from the own goal line, so the holding penalty is cut to half the
    // distance, 3 yards.
    EXPECT_EQ(e.playYards, -3);
    EXPECT_FALSE(e.clockRunningFlag);
    EXPECT_TRUE(e.noPlayFlag);
    EXPECT_EQ(e.gameLogRows.back().logType, "Penalty");

    // On a try after time has run out, the clock stays at 0.
    e.tryPendingFlag = true;
    e.quarterSecsLeft = 0;
    e.ballYardsToGoal = 2;
    e.runScrimmagePlay();
    EXPECT_EQ(e.quarterSecsLeft, 0);
}

TEST_F(Scrimmage, DefensiveFoulsGiveAFirstDown) {
    e.homeTeamFactors.penalty = {100000, 100000};
    play(PlayType::spass, 20);
    EXPECT_EQ(e.penaltyName, "Holding: Defense");
    EXPECT_EQ(e.playYards, 5);
    EXPECT_TRUE(e.penaltyFirstDownFlag);
    EXPECT_EQ(e.penaltySideIdx, 1);
    EXPECT_EQ(e.gameLogRows.back().playDetail,
              "Penalty against HOM - Holding: Defense. Automatic first down.");
}

TEST_F(Scrimmage, ARunWithoutAnEligibleRunnerIsCarriedByABlankLine) {
    // Everybody who could be drawn as a runner is ruled out, which leaves the draw without a
    // candidate.
    for (GameStatTemp& line : e.gameLines)
        if (line.team == "AWY" && line.probRush > 0) line.injured = true;
    for (int i = 0; i < 50; ++i) play(PlayType::rush, 50);
    // play() does not clear the log, so 50 rows mean that each run was carried out and logged.
    EXPECT_EQ(e.gameLogRows.size(), 50u);
}

// Calls the kicking methods directly, without the play call, and resets only the flags that its
// checks read.
class Kicks : public EngineTest {
  protected:
    void kick(PlayType kind, Int quarter = 1, Int secondsLeft = 800) {
        e.curPlayType = kind;
        e.kickoffPendingFlag = true;
        // 65 yards to goal is the kicking side's own 35, which is where the 35 in the return
        // checks comes from.
        e.ballYardsToGoal = 65;
        e.curQuarter = quarter;
        e.quarterSecsLeft = secondsLeft;
        e.touchdownFlag = e.touchbackFlag = e.possessionChangeFlag = false;
        e.runKickoff();
    }
    void punt(Int yardsToGoal) {
        e.curPlayType = PlayType::punt;
        e.kickoffPendingFlag = false;
        e.ballYardsToGoal = yardsToGoal;
        e.touchdownFlag = e.touchbackFlag = e.possessionChangeFlag = false;
        e.puntDownedFlag = e.puntFairCatchFlag = e.puntOutOfBoundsFlag = false;
        e.runPunt();
    }
};

TEST_F(Kicks, KickoffTouchbacksExceptLateInAHalf) {
    int touchbacks = 0;
    for (int i = 0; i < 2000; ++i) {
        kick(PlayType::kick);
        EXPECT_TRUE(e.possessionChangeFlag);
        if (e.touchbackFlag) {
            EXPECT_EQ(e.playYards, 40);  // the receiving side starts on its own 25
            touchbacks += 1;
        } else {
            EXPECT_GE(e.kickoffDistance, 60);
            EXPECT_LE(e.kickoffDistance, 70);
            // The longest possible return covers the whole way to the kicking side's goal line. A
            // 60-yard kick from the 35 leaves 95 yards.
            EXPECT_LE(e.kickoffReturnYards, e.kickoffDistance + 35);
            EXPECT_EQ(e.playYards, e.kickoffDistance - e.kickoffReturnYards);
            // A 65-yard kick returned 100 yards has a net of -35, and 35 - 35 = 0 is the kicking
            // side's goal line.
            EXPECT_EQ(e.touchdownFlag, 35 + e.playYards <= 0);
        }
    }
    EXPECT_NEAR(touchbacks / 2000.0, 0.68, 0.03);
    for (int i = 0; i < 200; ++i) {
        // With 14 seconds left in the second quarter or 3 in the fourth, no kickoff ends in a
        // touchback, so 200 of each must show none.
        kick(PlayType::kick, 2, 14);
        EXPECT_FALSE(e.touchbackFlag);
        kick(PlayType::kick, 4, 3);
        EXPECT_FALSE(e.touchbackFlag);
    }
}

TEST_F(Kicks, OnsideKicks) {
    int kept = 0;
    for (int i = 0; i < 2000; ++i) {
        kick(PlayType::onsideKick);
        EXPECT_EQ(e.kickoffReturnYards, 0);
        EXPECT_FALSE(e.touchdownFlag || e.touchbackFlag);
        EXPECT_GE(e.playYards, 10);
        EXPECT_LE(e.playYards, 15);
        // Possession does not change when the kicking side recovers its own kick.
        kept += !e.possessionChangeFlag;
    }
    EXPECT_NEAR(kept / 2000.0, 0.15, 0.03);
}

TEST_F(Kicks, KickoffsInOvertimeCountPossessions) {
    e.overtimeFlag = true;
    kick(PlayType::kick);
    kick(PlayType::safetyKick);
    // kick() leaves the overtime flag alone, so both kinds of kickoff are counted, the one after a
    // safety included.
    EXPECT_EQ(e.overtimePossessionCount, 2);
}

TEST_F(Kicks, Punts) {
    int downed = 0, nearGoal = 0;
    for (int i = 0; i < 3000; ++i) {
        punt(50);
        EXPECT_TRUE(e.possessionChangeFlag);
        EXPECT_GE(e.puntDistance, 40);
        EXPECT_LE(e.puntDistance, 55);
        // From midfield, 50 yards reach the goal line. The ball then comes out to the 25, a net of
        // 25 yards.
        if (e.puntDistance >= 50) {
            EXPECT_TRUE(e.touchbackFlag);
            EXPECT_EQ(e.playYards, 25);
        } else {
            // A return may lose ground but stops at the 1. A 45-yard punt is caught on the 5, so
            // it can lose at most 4.
            EXPECT_GE(e.puntReturnYards, e.puntDistance - 50 + 1);  // never behind his own 1
        }
        // These punts come down on the 5. They are a small part of the 3000, hence the wide
        // tolerance on their share.
        if (e.puntDistance == 45) {
            nearGoal += 1;
            downed += e.puntDownedFlag;
        }
    }
    EXPECT_NEAR(static_cast<double>(downed) / nearGoal, 0.4, 0.12);

    // Without a punter a blank line kicks it.
    for (GameStatTemp& line : e.gameLines)
        if (line.playerPos == "P") line.injured = true;
    for (int i = 0; i < 100; ++i) {
        punt(50);
        // 35 yards is the longest puntRange gives for two ratings of 0 from midfield.
        EXPECT_LE(e.puntDistance, 35);
    }
}

TEST_F(Kicks, FieldGoalsFollowTheOdds) {
    int good = 0;
    for (int i = 0; i < 4000; ++i) {
        e.curPlayType = PlayType::fg;
        e.ballYardsToGoal = 43;
        e.fieldGoalGoodFlag = false;
        e.runFieldGoal();
        good += e.fieldGoalGoodFlag;
    }
    // The same 0.42 that the exact odds above give for a rating of 75 from 43 yards.
    EXPECT_NEAR(good / 4000.0, 0.42, 0.03);
}

}  // namespace
}  // namespace ostrel
