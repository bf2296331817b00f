// Before every snap: the try after a touchdown, the kind of kickoff, or on a scrimmage down the
// tempo and strategy, the time run off before the snap, a pre-snap foul and the play kind.
#include <algorithm>

#include "core/random.h"
#include "records/game_state.h"
#include "sim/game_engine.h"
#include "tables/schemes.h"

namespace ostrel {

// Settles what the next snap will be. A pending try comes first, then a pending kickoff, and
// otherwise a scrimmage call runs three steps in order: time off the clock, a possible foul, the
// play kind. The steps share noPlayFlag, and each returns at once when it is set, so a foul before
// the snap leaves no play to choose. The foul check also needs the seconds the first step ran off.
void GameEngine::choosePlayCall() {
    const Int p = possessionIdx;
    possessionScoreMargin = gameScore[p] - gameScore[1 - p];

    if (tryPendingFlag) {
        // A margin of -2 is in the list, so the try is an spass or a rush by an even draw; -1 is
        // not, so it is an fg.
        const bool goForTwo = std::find(twoPointMargins.begin(), twoPointMargins.end(),
                                        possessionScoreMargin) != twoPointMargins.end();
        curPlayType = goForTwo ? twoPointPlayKinds[static_cast<std::size_t>(randomBelow(2))]
                               : PlayType::fg;
        return;
    }

    if (kickoffPendingFlag) {
        clockRunningFlag = false;
        Int runOff = 0;
        // With the clock stopped this takes off no time, but it still reaches the period-end
        // check.
        runOffClock(Tempo::Null, runOff);
        if (prevSafetyFlag)
            curPlayType = PlayType::safetyKick;
        else if (curQuarter == 4 && possessionScoreMargin < 0 && quarterSecsLeft <= 119)
            curPlayType = PlayType::onsideKick;
        else
            curPlayType = PlayType::kick;
        return;
    }

    // The call uses the clock as it stands before the run-off, and the strategy is not chosen
    // again afterwards.
    const CallChoice choice = chooseTempoAndStrategy({.quarter = curQuarter,
                                                      .secondsLeft = quarterSecsLeft,
                                                      .margin = possessionScoreMargin,
                                                      .fourthDown = curDown == 4,
                                                      .clockRunning = clockRunningFlag,
                                                      .overtime = overtimeFlag,
                                                      .playoff = isPlayoffGame(),
                                                      .yardsToGoal = ballYardsToGoal});
    Int runOff = 0;
    runOffClock(choice.tempo, runOff);
    checkPreSnapPenalty(runOff);
    chooseOffensivePlay(choice.strategy);
}

void GameEngine::runOffClock(Tempo tempo, Int& runOff) {
    if (noPlayFlag) return;
    const Int s = quarterSecsLeft;
    const Int seconds = clockRunningFlag ? runOffSeconds(tempo, s) : 0;
    runOff = seconds;
    // Credits only the time that was left: a run-off of 5 with 3 seconds remaining adds 3 and
    // leaves the clock at 0.
    teamStat(TeamStat::TimePoss, possessionIdx) += std::min(s, seconds);
    quarterSecsLeft = std::max<Int>(0, s - seconds);
    checkPeriodEnd();
}

void GameEngine::checkPreSnapPenalty(Int runOff) {
    if (noPlayFlag) return;
    const Int p = possessionIdx;
    const double a = static_cast<double>(awayTeamFactors.penalty[static_cast<std::size_t>(p)]);
    const double h = static_cast<double>(homeTeamFactors.penalty[static_cast<std::size_t>(1 - p)]);
    const double u1 = randomFraction(0, 100);
    bool offenceFoul = true;
    // LastPlay is capped at 39 and Chew is fixed there, so neither gets here. In this case no
    // other foul is tested.
    if (runOff == 40) {
        // Only a full "Normal" run-off can run the play clock out.
        if (!(u1 < 0.1 * a + 3)) return;
        penaltyName = "Delay Of Game";
    } else {
        // Both draws are made before any test, so this branch uses the same number of random
        // values whatever the outcome.
        const double u2 = randomFraction(0, 100);
        const double u3 = randomFraction(0, 100);
        // The tests run in order, so a false start wins when more than one would pass.
        if (u1 < 0.02 * a + 1.2) {
            penaltyName = "False Start";
        } else if (u2 < 0.006 * h + 0.25) {
            penaltyName = "Defense Offside";
            offenceFoul = false;
        } else if (u3 < 0.004 * h + 0.12) {
            penaltyName = "Neutral Zone";
            offenceFoul = false;
        } else {
            return;
        }
    }
    noPlayFlag = true;
    penaltyFlag = true;
    if (offenceFoul) {
        penaltySideIdx = p;
        // Negative because the offence loses ground. Near its own goal it loses half the distance,
        // rounded toward zero: 96 yards to goal gives -2, while 94 gives the full -5.
        playYards = ballYardsToGoal >= 95 ? (ballYardsToGoal - 100) / 2 : -5;
    } else {
        penaltySideIdx = 1 - p;
        // Half the distance near the goal line: 5 yards gives 2 and 1 yard gives 0, while 6 gives
        // the full 5.
        playYards = ballYardsToGoal <= 5 ? ballYardsToGoal / 2 : 5;
    }
    penaltyYards = playYards;
    // Tests the time after the run-off, so a snap that began with 130 seconds can count as inside
    // the last 120.
    if (curQuarter >= 4 || (curQuarter == 2 && quarterSecsLeft <= 120)) clockRunningFlag = false;
    updateClockText();
    recordPenalty();
}

void GameEngine::chooseOffensivePlay(Strategy strategy) {
    if (noPlayFlag) return;
    PlayMix base;
    if (curDown == 4) {
        base = fourthDownBaseMix(ballYardsToGoal, yardsToFirstDown);
    } else {
        const std::string& scheme = possessionIdx == 0 ? awayTeamStyles[0] : homeTeamStyles[1];
        const std::array<Int, 7>& schemeMix = playbookPlayMix(scheme);
        const std::array<Int, 7>& adjust = playMixAdjust[static_cast<std::size_t>(curDown - 1)];
        // The down's adjustment is added to cumulative thresholds, so it shifts the boundaries
        // between kinds, not their separate shares.
        for (std::size_t i = 0; i < 7; ++i) base.thresholds[i] = schemeMix[i] + adjust[i];
        base.size = 7;
    }
    playMixThresholds = strategyMix(strategy, ballYardsToGoal, curDown, base);
    // A roll from 1 to 100. With thresholds 0, 20, 20, 80, 100, 100, a 20 gives spass, 21 gives
    // rush and 81 gives fg.
    const Int roll = randomBelow(100) + 1;
    // If no threshold reaches the roll, as with an empty mix, curPlayType keeps its earlier value.
    for (std::size_t i = 0; i < playMixThresholds.size; ++i) {
        if (playMixThresholds.thresholds[i] >= roll) {
            curPlayType = playKindNames[i];
            return;
        }
    }
}

std::string GameEngine::penaltySummary(Int side) const {
    // Adds the side's fouls on offence and on defence, so one foul of each kind reads as 2 PENS.
    const Int count = std::abs(teamStat(TeamStat::OffPenaltyCount, side) +
                               teamStat(TeamStat::DefPenaltyCount, side));
    const Int yards = std::abs(teamStat(TeamStat::OffPenaltyYards, side) +
                               teamStat(TeamStat::DefPenaltyYards, side));
    return std::to_string(count) + (count == 1 ? " PEN, " : " PENS, ") + std::to_string(yards) +
           " YDS";
}

void GameEngine::recordPenalty() {
    const Int side = penaltySideIdx;
    // Totals are kept apart by whether the side had the ball, and yards are stored without their
    // sign.
    if (side == possessionIdx) {
        teamStat(TeamStat::OffPenaltyYards, side) += std::abs(playYards);
        teamStat(TeamStat::OffPenaltyCount, side) += 1;
    } else {
        teamStat(TeamStat::DefPenaltyYards, side) += std::abs(playYards);
        teamStat(TeamStat::DefPenaltyCount, side) += 1;
    }
    GameLogNew& row = newLogRow("Penalty");
    row.timeOnClock = snapTimeText();
    row.downPosition = downAndSpotText();
    // Keeps the sign, so a false start reads -5 Yds here while the team total grows by 5.
    row.yardChange = std::to_string(penaltyYards) + " Yds";
    row.playType = "PENALTY";
    row.outcome = penaltyName;
    row.playDetail = "Penalty against " + gameTeamNames[static_cast<std::size_t>(side)] + " - " +
                     penaltyName + (penaltyFirstDownFlag ? ". Automatic first down." : "");
    // Built after the totals are raised, so the summary includes this foul.
    row.playerStats = penaltySummary(side);
}

}  // namespace ostrel
