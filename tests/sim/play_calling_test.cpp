// Play calling: tries, kickoffs, tempo and strategy, the run-off, pre-snap fouls and the mix.
#include <gtest/gtest.h>

#include "engine_support.h"
#include "records/game_state.h"

namespace ostrel {
namespace {

using testing::EngineTest;
using PlayCalling = EngineTest;

// The margins are those of the side trying, after its touchdown has been counted: -2 stands for 18
// to 20 and goes for two, while -1 kicks.
TEST_F(PlayCalling, TheTryIsForTwoPointsOnlyAtSomeMargins) {
    const std::pair<Int, bool> cases[] = {{-2, true}, {1, true},  {5, true},   {-18, true},
                                          {0, false}, {2, false}, {-1, false}, {7, false}};
    for (auto [margin, forTwo] : cases) {
        // A try for two may be a run or a short pass, so each margin is repeated to see more than
        // one draw.
        for (int i = 0; i < 10; ++i) {
            e.tryPendingFlag = true;
            e.gameScore = {20 + margin, 20};
            e.quarterSecsLeft = 300;
            e.choosePlayCall();
            if (forTwo)
                EXPECT_TRUE(e.curPlayType == PlayType::spass || e.curPlayType == PlayType::rush)
                    << margin;
            else
                EXPECT_EQ(e.curPlayType, PlayType::fg) << margin;
            // A try takes no time off the clock and must not be turned into a skipped play.
            EXPECT_EQ(e.quarterSecsLeft, 300);
            EXPECT_FALSE(e.noPlayFlag);
        }
    }
}

// An onside kick needs the fourth quarter, fewer than 120 seconds and a deficit: 119 seconds at -3
// gives one, while 120 seconds, a tie or quarter 5 gives a normal kick. A preceding safety wins
// over all that, as the last case would otherwise be an onside kick.
TEST_F(PlayCalling, TheKindOfKickoff) {
    struct Case {
        Int quarter;
        Int secondsLeft;
        Int margin;
        bool afterSafety;
        PlayType kind;
    };
    const Case cases[] = {
        {4, 120, -3, false, PlayType::kick}, {4, 119, -3, false, PlayType::onsideKick},
        {4, 119, 0, false, PlayType::kick},  {5, 100, -3, false, PlayType::kick},
        {3, 60, -3, false, PlayType::kick},  {4, 30, -3, true, PlayType::safetyKick},
    };
    for (const Case& c : cases) {
        e.kickoffPendingFlag = true;
        // The clock is set running so that the checks below prove the kickoff stops it without any
        // run-off.
        e.clockRunningFlag = true;
        e.curQuarter = c.quarter;
        e.quarterSecsLeft = c.secondsLeft;
        e.gameScore = {10 + c.margin, 10};
        e.prevSafetyFlag = c.afterSafety;
        e.choosePlayCall();
        EXPECT_EQ(e.curPlayType, c.kind) << c.quarter << " " << c.secondsLeft;
        EXPECT_FALSE(e.clockRunningFlag);
        EXPECT_EQ(e.quarterSecsLeft, c.secondsLeft);
    }
}

// Many rows are neighbours that differ in one input, to pin down a limit. With 40 seconds left,
// down 7 on fourth down, 14 yards to go gives LastPlay but 15 gives HustleNoHuddle. With 12
// seconds left in the second quarter, a running clock gives LastPlay for both results, while a
// stopped one gives HustleNoHuddle and SpassOnly. The third quarter stays Normal even at 5
// seconds.
TEST_F(PlayCalling, TempoAndStrategyBySituation) {
    struct Case {
        CallSituation situation;
        Tempo tempo;
        Strategy strategy;
    };
    // quarter, seconds, margin, fourth, running, overtime, playoff, yards to goal
    const Case cases[] = {
        {{1, 30, -20, true, true, false, false, 50}, Tempo::Normal, Strategy::Normal},
        {{3, 5, 0, false, false, false, false, 50}, Tempo::Normal, Strategy::Normal},
        {{2, 100, 0, true, true, false, false, 50}, Tempo::Chew, Strategy::Normal},
        {{2, 100, 0, false, true, false, false, 50}, Tempo::Tempo, Strategy::Normal},
        {{2, 12, 0, false, true, false, false, 50}, Tempo::LastPlay, Strategy::LastPlay},
        {{2, 12, 0, false, false, false, false, 50}, Tempo::HustleNoHuddle, Strategy::SpassOnly},
        {{2, 12, 0, true, false, false, false, 50}, Tempo::LastPlay, Strategy::Normal},
        {{4, 15, -7, false, true, false, false, 50}, Tempo::LastPlay, Strategy::LastPlayTD},
        {{4, 15, -2, false, false, false, false, 50}, Tempo::HustleNoHuddle, Strategy::SpassOnly},
        {{4, 15, -2, true, false, false, false, 50}, Tempo::HustleNoHuddle, Strategy::LastPlayFG},
        {{4, 15, 0, true, false, false, false, 50}, Tempo::HustleNoHuddle, Strategy::Normal},
        {{4, 40, -7, true, false, false, false, 14}, Tempo::LastPlay, Strategy::NormalLosingTD},
        {{4, 40, -7, true, false, false, false, 15},
         Tempo::HustleNoHuddle,
         Strategy::NormalLosingTD},
        {{4, 300, -6, false, false, false, false, 50}, Tempo::Normal, Strategy::Normal},
        {{4, 300, -10, false, false, false, false, 50}, Tempo::Normal, Strategy::NormalLosing},
        {{5, 300, -7, true, false, true, false, 50}, Tempo::Normal, Strategy::NormalLosingTD},
        {{5, 30, 0, true, false, true, true, 60}, Tempo::Normal, Strategy::Normal},
        {{4, 30, -2, true, false, false, false, 45}, Tempo::NoHuddle, Strategy::NormalLosingFG},
        {{4, 30, -2, true, false, false, false, 44}, Tempo::LastPlay, Strategy::NormalLosingFG},
        {{4, 30, 0, true, false, false, false, 80}, Tempo::LastPlay, Strategy::Normal},
        {{4, 90, -1, false, true, false, false, 50}, Tempo::Tempo, Strategy::NormalLosingFG},
        {{4, 500, 2, false, true, false, false, 50}, Tempo::Chew, Strategy::Normal},
        {{4, 500, 12, false, true, false, false, 50}, Tempo::Chew, Strategy::NormalWinning},
        {{4, 200, 5, false, true, false, false, 50}, Tempo::Chew, Strategy::NormalWinningTD},
        {{4, 200, 7, false, true, false, false, 50}, Tempo::Chew, Strategy::NormalWinningFG},
    };
    for (const Case& c : cases) {
        // The whole situation is passed as an argument, so the rows need no engine state and their
        // order does not matter.
        const CallChoice choice = chooseTempoAndStrategy(c.situation);
        // Comparing the names instead of the enum values makes a failure readable. The name tables
        // are indexed by enum value, so their order has to match the enums.
        EXPECT_EQ(tempoNames[static_cast<std::size_t>(choice.tempo)],
                  tempoNames[static_cast<std::size_t>(c.tempo)])
            << "quarter " << c.situation.quarter << ", " << c.situation.secondsLeft << " s, margin "
            << c.situation.margin;
        EXPECT_EQ(strategyNames[static_cast<std::size_t>(choice.strategy)],
                  strategyNames[static_cast<std::size_t>(c.strategy)])
            << "quarter " << c.situation.quarter << ", " << c.situation.secondsLeft << " s, margin "
            << c.situation.margin;
    }
}

TEST_F(PlayCalling, TimeRunOffBeforeTheSnap) {
    // Puts the clock into a known third-quarter state before each call. Possession time and the
    // log are not reset and build up from call to call, which the sums below count on.
    auto runOff = [&](Tempo tempo, Int secondsLeft, bool running) {
        e.curQuarter = 3;
        e.quarterSecsLeft = secondsLeft;
        e.clockRunningFlag = running;
        e.noPlayFlag = false;
        // Starting at -1 tells a run-off of 0, as with a stopped clock, from a result that was
        // never written.
        Int seconds = -1;
        e.runOffClock(tempo, seconds);
        return seconds;
    };
    EXPECT_EQ(runOff(Tempo::LastPlay, 30, true), 26);
    // LastPlay would take 26 seconds but must leave time for a snap, so with 6 left it takes 5 and
    // the clock stops at 1.
    EXPECT_EQ(runOff(Tempo::LastPlay, 6, true), 5);
    EXPECT_EQ(e.quarterSecsLeft, 1);
    EXPECT_EQ(runOff(Tempo::Normal, 800, false), 0);
    // The stopped-clock call before this adds nothing, so the first two run-offs make up the whole
    // 31 seconds.
    EXPECT_EQ(e.teamStat(TeamStat::TimePoss, 0), 26 + 5);

    // The value handed back is the tempo's full 39 seconds, although the period had 20 left.
    // Possession time is credited with the 20 that were really played.
    EXPECT_EQ(runOff(Tempo::Chew, 20, true), 39);
    EXPECT_EQ(e.teamStat(TeamStat::TimePoss, 0), 26 + 5 + 20);
    EXPECT_EQ(e.curQuarter, 4);  // the period ended
    // Once the period has run out there is no snap, so the play is marked as not happening and a
    // row for the end of the quarter is logged.
    EXPECT_TRUE(e.noPlayFlag);
    EXPECT_EQ(e.gameLogRows.back().downPosition, "END OF 3RD QUARTER");

    // These run-offs are drawn from a range, so they are sampled repeatedly. With 800 seconds on
    // the clock the end of the period cannot cut them short.
    for (int i = 0; i < 30; ++i) {
        const Int normal = runOff(Tempo::Normal, 800, true);
        EXPECT_GE(normal, 30);
        EXPECT_LE(normal, 40);
        const Int hurry = runOff(Tempo::HustleNoHuddle, 800, true);
        EXPECT_GE(hurry, 5);
        EXPECT_LE(hurry, 9);
    }
}

// Calls the pre-snap foul check directly, with penalty factors so extreme that chance no longer
// decides whether a side fouls. The away side has the ball throughout, so its factors are the
// offence's and side index 0 is the offender on an offensive foul.
class PreSnapFouls : public EngineTest {
  protected:
    // Fouls by the offence are certain, by the defence impossible; or the other way round.
    void offenceAlwaysFouls() {
        e.awayTeamFactors.penalty = {100000, 100000};
        e.homeTeamFactors.penalty = {-100000, -100000};
    }
    void defenceAlwaysFouls() {
        e.awayTeamFactors.penalty = {-100000, -100000};
        e.homeTeamFactors.penalty = {100000, 100000};
    }
    void foulAt(Int yardsToGoal, Int runOff) {
        e.kickoffPendingFlag = false;
        // These flags would otherwise carry over from the previous foul. The foul name, log and
        // team totals are kept, so a test that depends on an empty name has to clear it itself.
        e.noPlayFlag = e.penaltyFlag = false;
        e.ballYardsToGoal = yardsToGoal;
        e.checkPreSnapPenalty(runOff);
    }
};

TEST_F(PreSnapFouls, OnlyAFullNormalRunOffCanBeADelayOfGame) {
    offenceAlwaysFouls();
    // A run-off of 40 is the longest that a Normal tempo gives, and it turns the offence's foul
    // into a delay. One second less makes it a false start.
    foulAt(50, 40);
    EXPECT_EQ(e.penaltyName, "Delay Of Game");
    foulAt(50, 39);
    EXPECT_EQ(e.penaltyName, "False Start");
    defenceAlwaysFouls();
    // Without this the name would still be "False Start" from the call above, and the check for an
    // empty name would fail.
    e.penaltyName.clear();
    // After a full 40 seconds even a defence that is certain to foul gets no penalty.
    foulAt(50, 40);
    EXPECT_FALSE(e.penaltyFlag);
    EXPECT_EQ(e.penaltyName, "");
}

TEST_F(PreSnapFouls, YardsAreHalvedNearAGoalLine) {
    offenceAlwaysFouls();
    // The distance to the offence's own goal is 100 minus the spot. Up to 5 yards the foul costs
    // half of it, rounded down: spot 95 is 5 yards out and costs 2, spot 99 is 1 yard out and
    // costs 0. At 94 there are 6 yards, so the full 5 apply.
    const std::pair<Int, Int> offence[] = {{98, -1}, {99, 0},  {97, -1},
                                           {96, -2}, {95, -2}, {94, -5}};
    for (auto [spot, yards] : offence) {
        foulAt(spot, 0);
        EXPECT_EQ(e.playYards, yards) << spot;
        EXPECT_EQ(e.penaltySideIdx, 0);
    }
    defenceAlwaysFouls();
    // For a defensive foul the spot itself is the distance to the goal line, and the yards are
    // positive because the ball moves forward: 5 gives 2, and 6 gives the full 5.
    const std::pair<Int, Int> defence[] = {{4, 2}, {1, 0}, {2, 1}, {5, 2}, {6, 5}};
    for (auto [spot, yards] : defence) {
        foulAt(spot, 0);
        EXPECT_EQ(e.penaltyName, "Defense Offside");
        EXPECT_EQ(e.playYards, yards) << spot;
        EXPECT_EQ(e.penaltySideIdx, 1);
        // Offside before the snap does not bring an automatic first down, unlike defensive holding
        // during a play.
        EXPECT_FALSE(e.penaltyFirstDownFlag);
    }
}

TEST_F(PreSnapFouls, TheFoulIsCountedAndLogged) {
    offenceAlwaysFouls();
    e.curQuarter = 4;
    e.clockRunningFlag = true;
    // The log row takes its time from this value: 125 seconds print as 02:05.
    e.snapSecsLeft = 125;
    e.curDown = 2;
    e.yardsToFirstDown = 7;
    foulAt(98, 0);
    EXPECT_TRUE(e.noPlayFlag);
    EXPECT_FALSE(e.clockRunningFlag);
    ASSERT_EQ(e.gameLogRows.size(), 1u);
    const GameLogNew& row = e.gameLogRows[0];
    EXPECT_EQ(row.logType, "Penalty");
    EXPECT_EQ(row.timeOnClock, "02:05 - Q4");
    // 98 yards to goal is printed from the nearer side of the field, as the away side's own 2.
    EXPECT_EQ(row.downPosition, "2 & 7 on AWY 2");
    EXPECT_EQ(row.yardChange, "-1 Yds");
    EXPECT_EQ(row.playType, "PENALTY");
    EXPECT_EQ(row.outcome, "False Start");
    EXPECT_EQ(row.playDetail, "Penalty against AWY - False Start");
    // The text carries the team's running totals, with the yards as a positive number although the
    // play lost one.
    EXPECT_EQ(row.playerStats, "1 PEN, 1 YDS");
    EXPECT_EQ(row.possTm, "AWY");
    EXPECT_EQ(e.teamStat(TeamStat::OffPenaltyCount, 0), 1);
    EXPECT_EQ(e.teamStat(TeamStat::OffPenaltyYards, 0), 1);

    foulAt(50, 0);
    // From midfield the foul costs the full 5 yards, so the totals become 2 fouls and 1 + 5 = 6
    // yards, and the word turns plural.
    EXPECT_EQ(e.gameLogRows.back().playerStats, "2 PENS, 6 YDS");
    EXPECT_EQ(e.gameLogRows.back().playNum, 1);

    // The enforcement is the bookkeeping step's.
    e.applyPlayResult();
    // The ball goes back from 50 to 55 and the down is played again, so the distance grows by the
    // same 5 yards from 7 to 12.
    EXPECT_EQ(e.ballYardsToGoal, 55);
    EXPECT_EQ(e.curDown, 2);
    EXPECT_EQ(e.yardsToFirstDown, 12);
}

TEST_F(PlayCalling, FourthAndOneAtMidfieldIsNeverAFieldGoal) {
    int punts = 0;
    for (int i = 0; i < 1000; ++i) {
        // The whole situation is set again on each pass, so that no draw depends on what the one
        // before left behind.
        e.curDown = 4;
        e.yardsToFirstDown = 1;
        e.ballYardsToGoal = 50;
        e.curPlayType = PlayType::none;
        e.chooseOffensivePlay(Strategy::Normal);
        // The thresholds are running totals, so each play's chance is the gap to the one before
        // it. The gap from 40 to 40 is empty, which rules out the field goal, and the last one
        // from 40 to 100 is the punt's 60 percent. The trailing 6 is the number of thresholds
        // listed.
        EXPECT_EQ(e.playMixThresholds, (PlayMix{{0, 5, 5, 40, 40, 100}, 6}));
        EXPECT_NE(e.curPlayType, PlayType::fg);
        punts += e.curPlayType == PlayType::punt;
    }
    EXPECT_NEAR(punts / 1000.0, 0.6, 0.05);
}

TEST_F(PlayCalling, EarlyDownsUseTheSchemeMixAndTheDownRow) {
    e.curDown = 1;
    e.ballYardsToGoal = 70;
    e.chooseOffensivePlay(Strategy::Normal);
    EXPECT_EQ(e.playMixThresholds,
              (PlayMix{{0, 33, 44, 100, 100, 100, 0}, 7}));  // away "Pro Style"
    // With the home side in possession the mix has to come from the home styles, so the thresholds
    // change along with the down.
    e.possessionIdx = 1;
    e.homeTeamStyles = {"3-4 Man", "Air Raid"};
    e.curDown = 3;
    e.chooseOffensivePlay(Strategy::Normal);
    EXPECT_EQ(e.playMixThresholds, (PlayMix{{0, 68, 87, 100, 100, 100, 1}, 7}));
    // A strategy with a mix of its own on third down from 30 yards.
    e.ballYardsToGoal = 30;
    // One gap covers the full 0 to 100 here, so the deep pass is certain and a single call is
    // enough to check it.
    e.chooseOffensivePlay(Strategy::LastPlayTD);
    EXPECT_EQ(e.playMixThresholds, (PlayMix{{0, 0, 100, 100, 100, 100}, 6}));
    EXPECT_EQ(e.curPlayType, PlayType::dpass);
}

TEST_F(PlayCalling, AScrimmageDownRunsOffTimeThenCallsAPlay) {
    e.kickoffPendingFlag = false;
    e.clockRunningFlag = true;
    // A foul before the snap would take the place of the play call, so both sides are kept from
    // fouling.
    e.awayTeamFactors.penalty = e.homeTeamFactors.penalty = {-100000, -100000};
    e.choosePlayCall();
    // With a running clock the Normal tempo takes 30 to 40 seconds, so a period of 900 seconds is
    // left with 860 to 870.
    EXPECT_GE(e.quarterSecsLeft, 860);
    EXPECT_LE(e.quarterSecsLeft, 870);
    EXPECT_TRUE(e.curPlayType == PlayType::spass || e.curPlayType == PlayType::dpass ||
                e.curPlayType == PlayType::rush);
}

}  // namespace
}  // namespace ostrel
