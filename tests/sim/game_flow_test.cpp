// The clock after each play, the ends of periods and the bookkeeping after every step.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/random.h"
#include "engine_support.h"
#include "records/game_state.h"

namespace ostrel {
namespace {

using testing::EngineTest;
using GameFlow = EngineTest;

// The engine picks among several phrasings at random, so tests accept a text that begins with one
// of the listed openings.
bool startsWithOneOf(const std::string& text, std::initializer_list<std::string> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& p) { return text.rfind(p, 0) == 0; });
}

// Each text has its own counter: the snap text follows snapSecsLeft, the quarter text
// quarterSecsLeft. Minutes and seconds are padded to two digits, so 61 seconds read 01:01.
TEST_F(GameFlow, ClockTexts) {
    e.snapSecsLeft = 900;
    e.quarterSecsLeft = 61;
    e.updateClockText();
    EXPECT_EQ(e.snapClockText, "15:00");
    EXPECT_EQ(e.quarterClockText, "01:01");
    e.quarterSecsLeft = 0;
    e.updateClockText();
    EXPECT_EQ(e.quarterClockText, "00:00");
}

// Checks how many seconds a play takes, whether the clock runs on afterwards, and that the same
// seconds are added to the possession time of the club on the ball.
TEST_F(GameFlow, PlayClockByKindOfPlay) {
    struct Case {
        PlayType kind;
        // Handed to runPlayClock; for a pass it tells a completion from an incompletion.
        bool moved;
        bool tryPending;
        bool touchback;
        Int yards;
        // Both bounds are inclusive, since the duration is drawn at random.
        Int minSeconds;
        Int maxSeconds;
        bool running;
    };
    // Tries and touchbacks take no time at all. Long runs use up the range: 35 yards gives exactly
    // 5 seconds, while a loss of 7 gives 3 to 5.
    const Case cases[] = {
        {PlayType::spass, false, false, false, 0, 3, 5, false},  // incomplete
        {PlayType::dpass, true, false, false, 25, 4, 9,
         true},  // completed, outside the late window
        {PlayType::rush, true, false, false, 35, 5, 5, true},
        {PlayType::rush, true, false, false, -7, 3, 5, true},
        {PlayType::spass, true, true, false, 2, 0, 0, false},  // two-point pass
        {PlayType::fg, false, true, false, 0, 0, 0, false},    // extra point
        {PlayType::fg, false, false, false, 0, 4, 6, false},
        {PlayType::punt, false, false, true, 0, 0, 0, false},
        {PlayType::kick, false, false, true, 0, 0, 0, false},
        {PlayType::kick, false, false, false, 0, 3, 5, false},
    };
    for (const Case& c : cases) {
        // Repeated draws give a duration outside the bounds a chance to show.
        for (int draw = 0; draw < 20; ++draw) {
            e.curPlayType = c.kind;
            e.tryPendingFlag = c.tryPending;
            e.touchbackFlag = c.touchback;
            e.playYards = c.yards;
            e.kickoffReturnYards = 0;
            e.curQuarter = 1;
            // 800 seconds left in the first quarter keeps the late-game rules for stopping the
            // clock out of these cases.
            e.quarterSecsLeft = 800;
            // Starts from the opposite of the expected value, so the check fails if runPlayClock
            // leaves the flag alone.
            e.clockRunningFlag = !c.running;
            const Int before = e.teamStat(TeamStat::TimePoss, e.possessionIdx);
            e.runPlayClock(c.moved);
            const Int elapsed = 800 - e.quarterSecsLeft;
            EXPECT_GE(elapsed, c.minSeconds) << playTypeName(c.kind);
            EXPECT_LE(elapsed, c.maxSeconds) << playTypeName(c.kind);
            EXPECT_EQ(e.teamStat(TeamStat::TimePoss, e.possessionIdx) - before, elapsed);
            EXPECT_EQ(e.clockRunningFlag, c.running) << playTypeName(c.kind);
        }
    }
}

// Near the end of the half a completion may stop the clock, with a chance that depends on the
// score. With 100 seconds left it keeps running about 90% of the time for a club 3 points ahead
// and about 30% when level.
TEST_F(GameFlow, LateCompletionsStopTheClockByScoreAndTime) {
    // Sets the time anew on each call, because runPlayClock takes the play's seconds off it.
    auto completion = [&](Int secondsLeft, Int margin) {
        e.curPlayType = PlayType::spass;
        e.playYards = 0;  // takes 4 to 9 seconds
        e.curQuarter = 2;
        e.quarterSecsLeft = secondsLeft;
        e.possessionScoreMargin = margin;
        e.runPlayClock(true);
        return e.clockRunningFlag;
    };
    int running = 0;
    // Over 2000 draws the share strays from 0.9 by well under 0.01 as a rule, so 0.03 is a wide
    // margin. The fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) running += completion(100, 3);
    EXPECT_NEAR(running / 2000.0, 0.9, 0.03);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(completion(14, 3));  // at most 10 left after the play
    running = 0;
    for (int i = 0; i < 2000; ++i) running += completion(100, 0);
    EXPECT_NEAR(running / 2000.0, 0.3, 0.03);
}

// 30 seconds were left at the last snap and none now, so the time ran out between plays. That adds
// a "No Snap" row, stamped with the old time, before the row for the period's end.
TEST_F(GameFlow, TimeRunningOutBeforeTheSnapInTheFourthQuarter) {
    e.curQuarter = 4;
    e.snapSecsLeft = 30;
    e.quarterSecsLeft = 0;
    e.gameScore = {17, 17};
    e.checkPeriodEnd();
    ASSERT_EQ(e.gameLogRows.size(), 2u);
    EXPECT_EQ(e.gameLogRows[0].logType, "Play");
    EXPECT_EQ(e.gameLogRows[0].playType, "No Snap");
    EXPECT_EQ(e.gameLogRows[0].outcome, "TIME EXPIRED");
    EXPECT_EQ(e.gameLogRows[0].timeOnClock, "00:30 - Q4");
    EXPECT_TRUE(
        startsWithOneOf(e.gameLogRows[0].playDetail, {"AWY Passer doesn't", "AWY Passer can't"}));
    EXPECT_EQ(e.gameLogRows[1].downPosition, "OVERTIME");
    EXPECT_EQ(e.gameLogRows[1].timeOnClock, "00:00 - Q4");
    EXPECT_EQ(e.gameLogRows[1].playNum, 1);
    EXPECT_EQ(e.curQuarter, 5);
    EXPECT_EQ(e.quarterSecsLeft, 600);
    // The new period owes a kickoff, and noPlayFlag tells applyPlayResult that this step was not a
    // play.
    EXPECT_TRUE(e.overtimeFlag && e.halfKickoffFlag && e.noPlayFlag);
    EXPECT_FALSE(e.gameOverFlag);

    // Reaching 0 during a play leaves only the period-end row.
    GameEngine other;
    testing::setUpHandMadeGame(other);
    other.curQuarter = 4;
    // With no time left at the snap, there is no unused time to explain and the "No Snap" row is
    // left out.
    other.snapSecsLeft = 0;
    other.quarterSecsLeft = 0;
    other.gameScore = {24, 17};
    other.checkPeriodEnd();
    ASSERT_EQ(other.gameLogRows.size(), 1u);
    EXPECT_EQ(other.gameLogRows[0].downPosition, "END OF GAME");
    EXPECT_TRUE(other.gameOverFlag);
    // Index 4 holds the final score; a game decided in overtime stores it there too.
    EXPECT_EQ(other.quarterScores[4], (std::array<Int, 2>{24, 17}));
    EXPECT_TRUE(startsWithOneOf(other.gameLogRows[0].playDetail,
                                {"At the end of a great game, AWY win by 7 points, ",
                                 "At the end of an intriguing game, AWY win by 7",
                                 "At the end of a gripping game, AWY win by 7",
                                 "At the end of a pulsating game, AWY win by 7"}));
}

// The text gives the leader and the margin, 14 - 10 = 4. The third quarter then starts with a
// kickoff owed.
TEST_F(GameFlow, HalfTimeTexts) {
    e.curQuarter = 2;
    e.quarterSecsLeft = 0;
    e.gameScore = {14, 10};
    e.checkPeriodEnd();
    const std::string& text = e.gameLogRows.back().playDetail;
    EXPECT_TRUE(startsWithOneOf(
        text, {"At the end of an intriguing 1st half", "At the end of a great 1st half",
               "At the end of a gripping 1st half", "At the end of a pulsating 1st half"}))
        << text;
    EXPECT_NE(text.find(", AWY lead by 4 points"), std::string::npos);
    EXPECT_EQ(e.curQuarter, 3);
    EXPECT_TRUE(e.halfKickoffFlag);

    // A separate engine at 0-0 reaches the wording for a level, low-scoring half.
    GameEngine level;
    testing::setUpHandMadeGame(level);
    level.curQuarter = 2;
    level.quarterSecsLeft = 0;
    level.checkPeriodEnd();
    EXPECT_TRUE(startsWithOneOf(
        level.gameLogRows.back().playDetail,
        {"After a low scoring 1st half, the scores are level.", "After a tight 1st half,"}));
}

// The week decides what a level score means when overtime runs out. Week 3 ends in a tie, while
// week 20, beyond the 18-week season, goes on to another period.
TEST_F(GameFlow, OvertimeEndsAsATieInTheRegularSeasonAndGoesOnInThePlayoffs) {
    e.curQuarter = 5;
    e.overtimeFlag = true;
    e.quarterSecsLeft = 0;
    e.gameScore = {20, 20};
    // The yards alone lift him above the others; his attempts stay 0, which is why the summary
    // below reads "0/0, 400 YDS".
    e.gameLines[0].passYd = 400;  // the away passer is the best performer
    e.checkPeriodEnd();
    EXPECT_TRUE(e.gameOverFlag);
    EXPECT_EQ(
        e.gameLogRows.back().playDetail,
        "Five quarters could not split these two teams, so the game ends in a tie. Both teams will "
        "feel "
        "they could've won it, especially AWY after a wonderful performance by QB, AWY Passer");
    EXPECT_EQ(e.gameLogRows.back().playerIden, "AWY-AWY Passer");
    EXPECT_EQ(e.gameLogRows.back().playerStats, "0/0, 400 YDS, 0 TD, 0 INT");

    gameState().curWeek = 20;
    GameEngine playoff;
    testing::setUpHandMadeGame(playoff);
    playoff.curQuarter = 5;
    playoff.overtimeFlag = true;
    playoff.quarterSecsLeft = 0;
    playoff.checkPeriodEnd();
    EXPECT_FALSE(playoff.gameOverFlag);
    EXPECT_EQ(playoff.curQuarter, 6);
    EXPECT_EQ(playoff.quarterSecsLeft, 600);
    EXPECT_EQ(playoff.gameLogRows.back().downPosition, "MORE OVERTIME");
    // Further overtime begins without a new kickoff, unlike the first overtime period.
    EXPECT_FALSE(playoff.halfKickoffFlag);
}

// Ending the period must not lose the kickoff. checkPeriodEnd notes it in kickoffCarryFlag, and
// applyPlayResult, which handles the period end as a step of its own, makes it pending again.
TEST_F(GameFlow, AKickoffOwedAtTheEndOfTheFirstQuarterIsKickedInTheSecond) {
    e.curQuarter = 1;
    e.quarterSecsLeft = 0;
    e.kickoffPendingFlag = true;
    e.checkPeriodEnd();
    EXPECT_TRUE(e.kickoffCarryFlag);
    e.applyPlayResult();
    EXPECT_TRUE(e.kickoffPendingFlag);
    EXPECT_EQ(e.curQuarter, 2);
}

// A penalty moves the ball without using up the down. Five yards turn third and 8 at the 40 into
// third and 3 at the 35, and no third-down attempt is counted.
TEST_F(GameFlow, PenaltyEnforcementMovesTheBallAndMayGiveAFirstDown) {
    e.kickoffPendingFlag = false;
    e.ballYardsToGoal = 40;
    e.yardsToFirstDown = 8;
    e.curDown = 3;
    e.penaltyFlag = e.noPlayFlag = true;
    e.playYards = 5;
    e.applyPlayResult();
    EXPECT_EQ(e.ballYardsToGoal, 35);
    EXPECT_EQ(e.curDown, 3);
    EXPECT_EQ(e.yardsToFirstDown, 3);
    EXPECT_EQ(e.teamStat(TeamStat::ThirdDownAtts, 0), 0);

    // applyPlayResult clears the flags of a step, so they are set afresh. Two yards would not
    // reach the line to gain at 3, yet penaltyFirstDownFlag gives first and 10.
    e.penaltyFlag = e.noPlayFlag = e.penaltyFirstDownFlag = true;
    e.playYards = 2;
    e.applyPlayResult();
    EXPECT_EQ(e.ballYardsToGoal, 33);
    EXPECT_EQ(e.curDown, 1);
    EXPECT_EQ(e.yardsToFirstDown, 10);
}

// The end of a quarter goes through applyPlayResult like a play, but must leave the down and the
// third-down count alone.
TEST_F(GameFlow, APeriodEndOnThirdDownIsNoThirdDownAttempt) {
    e.kickoffPendingFlag = false;
    e.curDown = 3;
    e.curQuarter = 1;
    e.quarterSecsLeft = 0;
    e.checkPeriodEnd();
    e.applyPlayResult();
    EXPECT_EQ(e.teamStat(TeamStat::ThirdDownAtts, 0), 0);
    EXPECT_EQ(e.curDown, 3);
}

// The attempt is looked up on side 1, the club that has the ball after the interception, and not
// on the passing side.
TEST_F(GameFlow, ATurnoverOnThirdDownCountsTheAttemptForTheClubThatGainsTheBall) {
    e.kickoffPendingFlag = false;
    e.curDown = 3;
    e.ballYardsToGoal = 40;
    e.curPlayType = PlayType::spass;
    e.possessionChangeFlag = e.interceptionFlag = true;
    e.playYards = 10;
    e.applyPlayResult();
    EXPECT_EQ(e.possessionIdx, 1);
    EXPECT_EQ(e.teamStat(TeamStat::ThirdDownAtts, 1), 1);
    EXPECT_EQ(e.teamStat(TeamStat::ThirdDownComp, 1), 0);
    // Seen from the new offence the spot is turned round: 40 - 10 = 30 yards from one goal is 70
    // from the other.
    EXPECT_EQ(e.ballYardsToGoal, 70);

    // Now side 1 gains 6 yards on third and 4, an ordinary conversion credited to the same club.
    e.curDown = 3;
    e.yardsToFirstDown = 4;
    e.curPlayType = PlayType::rush;
    e.playYards = 6;
    e.applyPlayResult();
    EXPECT_EQ(e.teamStat(TeamStat::ThirdDownComp, 1), 1);
    EXPECT_EQ(e.curDown, 1);
}

// Follows one score through the steps after it: 6 points and a try from the 2, then the extra
// point and a kickoff from 65 yards out.
TEST_F(GameFlow, ScoringAndTheTryAfterATouchdown) {
    e.kickoffPendingFlag = false;
    e.possessionIdx = 1;
    e.ballYardsToGoal = 5;
    e.curPlayType = PlayType::rush;
    e.touchdownFlag = true;
    e.playYards = 5;
    e.applyPlayResult();
    EXPECT_EQ(e.gameScore, (std::array<Int, 2>{0, 6}));
    EXPECT_EQ(e.playBannerText, "TOUCHDOWN");
    EXPECT_TRUE(e.tryPendingFlag);
    EXPECT_EQ(e.ballYardsToGoal, 2);

    // Because the try is pending, this kick is worth 1 point and not the 3 of a field goal.
    e.curPlayType = PlayType::fg;
    e.fieldGoalGoodFlag = true;
    e.applyPlayResult();
    EXPECT_EQ(e.gameScore, (std::array<Int, 2>{0, 7}));
    EXPECT_EQ(e.playBannerText, "PAT");
    EXPECT_TRUE(e.kickoffPendingFlag);
    EXPECT_EQ(e.ballYardsToGoal, 65);
    EXPECT_EQ(e.possessionIdx, 1);  // the scorer kicks off

    // A sack of the away club in its own end zone.
    e.possessionIdx = 0;
    // The extra point left a kickoff pending; it has to be cleared for the next step to count as a
    // play from scrimmage.
    e.kickoffPendingFlag = false;
    e.curPlayType = PlayType::spass;
    // The 2 points go to the club without the ball, 7 + 2 = 9. The club that was caught then kicks
    // from its own 20, which is 80 yards to the goal.
    e.safetyFlag = true;
    e.applyPlayResult();
    EXPECT_EQ(e.gameScore, (std::array<Int, 2>{0, 9}));
    EXPECT_EQ(e.ballYardsToGoal, 80);
    EXPECT_TRUE(e.kickoffPendingFlag);
}

TEST_F(GameFlow, MissedFieldGoalsHandTheBallOver) {
    // The spot is turned round, so 40 becomes 100 - 40 = 60. From 15 that would be 85, but the new
    // offence starts no further back than its own 20, hence 80.
    const std::pair<Int, Int> cases[] = {{15, 80}, {40, 60}};
    for (auto [from, expected] : cases) {
        e.kickoffPendingFlag = false;
        e.possessionIdx = 0;
        e.ballYardsToGoal = from;
        e.curPlayType = PlayType::fg;
        e.applyPlayResult();
        EXPECT_EQ(e.possessionIdx, 1);
        EXPECT_EQ(e.ballYardsToGoal, expected);
        EXPECT_EQ(e.curDown, 1);
    }
}

// While a kickoff is pending, possessionIdx names the kicking club. Side 1 kicked off the game, so
// side 0 must hold the ball here.
TEST_F(GameFlow, TheSecondHalfIsKickedOffByTheOtherClub) {
    e.openingKickoffIdx = 1;
    e.possessionIdx = 0;
    e.halfKickoffFlag = e.noPlayFlag = true;
    e.applyPlayResult();
    EXPECT_EQ(e.possessionIdx, 0);
    EXPECT_TRUE(e.kickoffPendingFlag);
    EXPECT_EQ(e.ballYardsToGoal, 65);
}

// Overtime at 20-20 on the first possession, in week 3 and so under regular-season rules unless a
// test changes the week. The possession count is set by hand where a test needs a later one.
class Overtime : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        e.overtimeFlag = true;
        e.curQuarter = 5;
        e.kickoffPendingFlag = false;
        e.overtimePossessionCount = 1;
        e.gameScore = {20, 20};
    }
    void scoreTouchdown() {
        e.curPlayType = PlayType::rush;
        e.touchdownFlag = true;
        e.applyPlayResult();
    }
};

// The 6 points settle it at 26-20 straight away, and that score is stored as the final one.
TEST_F(Overtime, ARegularSeasonTouchdownEndsTheGameWithoutATry) {
    scoreTouchdown();
    EXPECT_TRUE(e.gameOverFlag);
    EXPECT_FALSE(e.tryPendingFlag);
    EXPECT_EQ(e.quarterScores[4], (std::array<Int, 2>{26, 20}));
}

TEST_F(Overtime, APlayoffTouchdownOnTheFirstPossessionIsFollowedByATry) {
    // Week 19 lies beyond the 18-week season, so playoff rules apply: the other club still gets
    // its chance and the try is played.
    gameState().curWeek = 19;
    scoreTouchdown();
    EXPECT_FALSE(e.gameOverFlag);
    EXPECT_TRUE(e.tryPendingFlag);

    // A two-point conversion never ends it.
    e.overtimePossessionCount = 2;
    // The play type is still the run from scoreTouchdown, and the try is pending, so the flag is
    // worth 2 points here: 26 + 2 = 28.
    e.touchdownFlag = true;
    e.applyPlayResult();
    EXPECT_FALSE(e.gameOverFlag);
    EXPECT_EQ(e.gameScore[0], 28);
}

// At 23-20 the game goes on, as the other club has not had the ball yet.
TEST_F(Overtime, AFieldGoalOnTheFirstPossessionLeavesTheOtherClubItsChance) {
    e.curPlayType = PlayType::fg;
    e.fieldGoalGoodFlag = true;
    e.applyPlayResult();
    EXPECT_FALSE(e.gameOverFlag);
    EXPECT_TRUE(e.kickoffPendingFlag);

    // The kickoff starts the second possession; a punt by the trailing club then ends it.
    e.curPlayType = PlayType::kick;
    e.overtimePossessionCount = 2;
    // Hands the ball from the kicking side 0 to side 1, which trails by 3. The flag is set again
    // before the punt because applyPlayResult clears it.
    e.possessionChangeFlag = true;
    e.applyPlayResult();
    EXPECT_FALSE(e.gameOverFlag);
    e.curPlayType = PlayType::punt;
    e.possessionChangeFlag = true;
    e.applyPlayResult();
    EXPECT_TRUE(e.gameOverFlag);
}

// One point makes it 27-26. On the second possession that is enough, whereas the two-point
// conversion above left the game open at the same count.
TEST_F(Overtime, AGoodExtraPointFromTheSecondPossessionOnDecidesIt) {
    gameState().curWeek = 19;
    e.overtimePossessionCount = 2;
    e.gameScore = {26, 26};
    e.tryPendingFlag = true;
    e.curPlayType = PlayType::fg;
    e.fieldGoalGoodFlag = true;
    e.applyPlayResult();
    EXPECT_TRUE(e.gameOverFlag);
}

// A safety ends overtime even on the first possession. The points go to HOM, as AWY had the ball.
TEST_F(Overtime, ASafetyEndsIt) {
    e.curPlayType = PlayType::rush;
    e.safetyFlag = true;
    e.applyPlayResult();
    EXPECT_TRUE(e.gameOverFlag);
    EXPECT_EQ(e.gameScore, (std::array<Int, 2>{20, 22}));
}

// One yard on fourth and 3 falls short, so the ball goes over without a test setting
// possessionChangeFlag. The spot becomes 100 - (40 - 1) = 61, and the possession count rises from
// 1 to 2.
TEST_F(Overtime, ATurnoverOnDownsCountsAPossession) {
    e.curDown = 4;
    e.yardsToFirstDown = 3;
    e.ballYardsToGoal = 40;
    e.curPlayType = PlayType::rush;
    e.playYards = 1;
    e.applyPlayResult();
    EXPECT_EQ(e.overtimePossessionCount, 2);
    EXPECT_EQ(e.possessionIdx, 1);
    EXPECT_EQ(e.ballYardsToGoal, 61);
    EXPECT_TRUE(e.prevPossessionChangeFlag);
}

}  // namespace
}  // namespace ostrel
