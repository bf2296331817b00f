// What carries a game from play to play: the clock after each play, the ends of periods with
// half time, overtime and the end of the game, and the bookkeeping after every step.
#include <algorithm>

#include "core/format.h"
#include "core/random.h"
#include "records/game_state.h"
#include "sim/game_engine.h"

namespace ostrel {

namespace {

// Each phrase follows the passer's name and a space, so it has to read as a verb phrase with no
// subject.
constexpr std::array<std::string_view, 2> expiringWhileAhead{
    "lets the clock expire as the game ends",
    "is happy to let time expire without snapping the ball"};
constexpr std::array<std::string_view, 2> expiringWhileBehind{
    "doesn't have time to run another play as clock hits zero",
    "can't run another play as time expires"};
// The article is part of each adjective because the text is inserted straight after "At the end of
// " or "After ".
constexpr std::array<std::string_view, 4> highScoringAdjectives{"an entertaining", "an exciting",
                                                                "an enthralling", "a pulsating"};
constexpr std::array<std::string_view, 4> middleAdjectives{"an intriguing", "a great", "a gripping",
                                                           "a pulsating"};
constexpr std::array<std::string_view, 2> lowScoringAdjectives{"a low scoring", "a tight"};
// These lead into " a wonderful performance by " when the best performer is on the winning side;
// losersPerformer leads into the losing side's wording.
constexpr std::array<std::string_view, 3> winnersPerformer{"thanks to", "led by", "after"};
constexpr std::array<std::string_view, 2> losersPerformer{"despite", "even after"};

template <std::size_t N>
std::string pick(const std::array<std::string_view, N>& words) {
    // The draw is used directly as an index, so randomBelow(N) has to stay within 0 to N - 1, and
    // an empty array must not be passed.
    return std::string(words[static_cast<std::size_t>(randomBelow(static_cast<Int>(N)))]);
}

// The adjective for a total of points: high from `high`, low up to `low`, middle between.
std::string scoringAdjective(Int total, Int high, Int low) {
    // Both bounds are inclusive and the high one is tested first. With 26 and 13, a total of 26 is
    // high, 13 is low and 14 to 25 is middle.
    if (total >= high) return pick(highScoringAdjectives);
    if (total <= low) return pick(lowScoringAdjectives);
    return pick(middleAdjectives);
}

}  // namespace

void GameEngine::updateClockText() {
    // Splits seconds into minutes and a remainder: 125 becomes 2 and 5. The snap text uses the
    // time saved by applyPlayResult or later run-offs, the quarter text the time left now.
    snapClockText = clockText(snapSecsLeft / 60, snapSecsLeft % 60);
    quarterClockText = clockText(quarterSecsLeft / 60, quarterSecsLeft % 60);
}

bool GameEngine::isPlayoffGame() const {
    // The last regular week still counts as regular season: with a length of 17, week 17 gives
    // false and week 18 gives true.
    return gameState().curWeek > gameState().curSeasonLength;
}

// Takes the play's duration off the quarter and decides whether the clock keeps running
// afterwards. It reads the sack, touchback and try flags, the possession index and
// possessionScoreMargin, so it must run before applyPlayResult, which clears or changes them.
void GameEngine::runPlayClock(bool moved) {
    auto runTime = [&](Int elapsed) {
        teamStat(TeamStat::TimePoss, possessionIdx) += elapsed;
        // Stopping at zero keeps a long play from leaving a negative clock: 3 seconds left and a
        // play of 5 gives 0, which checkPeriodEnd takes as the end of the period.
        quarterSecsLeft = std::max<Int>(0, quarterSecsLeft - elapsed);
    };
    if (isPassPlay(curPlayType)) {
        // A two-point try takes no time, just as a kicked try takes none in the field goal branch.
        if (tryPendingFlag) {
            clockRunningFlag = false;
        } else if (!moved) {
            // A pass that didn't move the ball takes 3 to 5 seconds and stops the clock.
            runTime(randomBelow(3) + 3);
            clockRunningFlag = false;
        } else {
            // Long gains set a minimum duration: 45 yards gives 45 / 10 + 2 = 6, so a draw of 4 to
            // 9 ends up between 6 and 9 seconds.
            runTime(std::max(playYards / 10 + 2, randomBelow(6) + 4));
            // Read after the run-off, so the late window is judged by the time left once the play
            // is over, not at the snap.
            const Int s = quarterSecsLeft;
            const bool lateWindow =
                ((curQuarter == 2 || curQuarter == 5 || curQuarter == 6) && s < 121) ||
                (curQuarter == 4 && s <= 300);
            // Outside the late window, or after a sack, the clock runs on. Otherwise the score
            // decides how likely it is to stop.
            if (!lateWindow || sackFlag) {
                clockRunningFlag = true;
            } else if (possessionScoreMargin >= 1) {
                // A side in front keeps the clock running 9 times in 10, except in the last 10
                // seconds of the second quarter, when it stops.
                clockRunningFlag = (curQuarter == 2 && s <= 10) ? false : randomBelow(10) + 1 < 10;
            } else {
                // A side that is level or behind stops the clock in the last 10 seconds, and
                // before that lets it run only 3 times in 10.
                clockRunningFlag = s <= 10 ? false : randomBelow(10) + 1 < 4;
            }
        }
    } else if (curPlayType == PlayType::rush) {
        runTime(std::max(playYards / 10 + 2, randomBelow(3) + 3));
        clockRunningFlag = true;
    } else if (curPlayType == PlayType::fg) {
        if (!tryPendingFlag) runTime(randomBelow(3) + 4);
        clockRunningFlag = false;
    } else if (curPlayType == PlayType::punt) {
        // A touchback has no return to time, so it costs nothing; otherwise the return yards set
        // the minimum, as a gain does for a rush.
        if (!touchbackFlag) runTime(std::max(puntReturnYards / 10 + 2, randomBelow(3) + 3));
        clockRunningFlag = false;
    } else {
        if (!touchbackFlag) runTime(std::max(kickoffReturnYards / 10 + 2, randomBelow(3) + 3));
        clockRunningFlag = false;
    }
}

// Returns a pointer into gameLines, or null when there are no lines. Equal scores keep the earlier
// line.
const GameStatTemp* GameEngine::bestPerformer() const {
    const GameStatTemp* best = nullptr;
    double bestPoints = 0;
    for (const GameStatTemp& line : gameLines) {
        const double points = gameLineFantasyPoints(line);
        // The null test lets the first line in whatever its score, so a best performer is found
        // even if all the scores are zero or below.
        if (!best || points > bestPoints) {
            best = &line;
            bestPoints = points;
        }
    }
    return best;
}

// Does nothing while time remains. At zero it logs the end of the period and sets the flags that
// the next applyPlayResult acts on: noPlayFlag for a step without a play, halfKickoffFlag for a
// fresh kickoff and kickoffCarryFlag for one still owed.
void GameEngine::checkPeriodEnd() {
    if (quarterSecsLeft > 0) return;
    const std::string& away = gameTeamNames[0];
    const std::string& home = gameTeamNames[1];

    // snapSecsLeft holds the time before the run-off, so a value of 1 or more with the quarter now
    // at zero means that seconds were left but no snap was made.
    if (snapSecsLeft >= 1 && curQuarter == 4) {
        // The run-off before the snap used up the last seconds.
        updateClockText();
        const Participants participants = selectPlayParticipants();
        const GameStatTemp* passer = participants[Role::passPass];
        // Worked out again here because applyPlayResult resets the margin to 0, and the choice of
        // wording below depends on it.
        possessionScoreMargin = gameScore[possessionIdx] - gameScore[1 - possessionIdx];
        GameLogNew& row = newLogRow("Play");
        row.timeOnClock = snapTimeText();
        row.downPosition = downAndSpotText();
        row.playType = "No Snap";
        row.outcome = "TIME EXPIRED";
        const std::string passerName = passer ? passer->playerName : "";
        row.playDetail =
            passerName + " " +
            (possessionScoreMargin >= 1 ? pick(expiringWhileAhead) : pick(expiringWhileBehind));
        const GameStatTemp* line = passer ? gameLineOfPlayer(passer->playerIden) : nullptr;
        row.playerIden = passer ? passer->playerIden : "";
        row.playerStats =
            line ? line->statSummary(curPlayType) : GameStatTemp{}.statSummary(curPlayType);
    }

    GameLogNew& row = newLogRow("Time");
    row.timeOnClock = "00:00 - Q" + std::to_string(curQuarter);
    const Int margin = std::abs(gameScore[0] - gameScore[1]);
    // With level scores this falls to the home side, so the name is meaningful only in texts for
    // an uneven score.
    const std::string& leader = gameScore[0] > gameScore[1] ? away : home;
    const bool level = gameScore[0] == gameScore[1];
    const Int total = gameScore[0] + gameScore[1];
    // Works on a copy, so an empty gameLines yields a blank performer instead of a null pointer.
    // It also fills in the player and statistics of the row being written.
    auto creditBestPerformer = [&]() -> GameStatTemp {
        const GameStatTemp* best = bestPerformer();
        GameStatTemp performer = best ? *best : GameStatTemp{};
        row.playerIden = performer.playerIden;
        const GameStatTemp* line = gameLineOfPlayer(performer.playerIden);
        row.playerStats =
            line ? line->statSummary(curPlayType) : GameStatTemp{}.statSummary(curPlayType);
        return performer;
    };
    // Kept because startNextPeriod raises curQuarter before the carry test at the end.
    const Int endingQuarter = curQuarter;

    if (curQuarter == 1) {
        startNextPeriod(900);
        row.downPosition = "END OF 1ST QUARTER";
        row.playDetail = level ? "The game remains in the balance with the scores tied at the end "
                                 "of the 1st quarter"
                               : "At the end of the 1st quarter, " + leader + " lead by " +
                                     std::to_string(margin) + " points";
    } else if (curQuarter == 2) {
        startNextPeriod(900);
        // Makes applyPlayResult set up the second-half kickoff instead of continuing the drive.
        halfKickoffFlag = true;
        row.downPosition = "END OF 2ND QUARTER";
        // The limits are for one half: 14-12 totals 26 and draws a high-scoring adjective, 10-3
        // totals 13 and draws a low-scoring one.
        const std::string adjective = scoringAdjective(total, 26, 13);
        row.playDetail =
            level ? "After " + adjective +
                        " 1st half, the scores are level. Both teams will be looking to make "
                        "the necessary adjustments to gain the win"
                  : "At the end of " + adjective + " 1st half, " + leader + " lead by " +
                        std::to_string(margin) + " points";
    } else if (curQuarter == 3) {
        startNextPeriod(900);
        row.downPosition = "END OF 3RD QUARTER";
        row.playDetail = level ? "Scores are tied as we enter the last 15 minutes. Who can gain "
                                 "the edge and bring the "
                                 "victory home?"
                               : "As we go into the final quarter, " + leader + " lead by " +
                                     std::to_string(margin) + " points";
    } else if (curQuarter == 4 && level) {
        startNextPeriod(600);
        halfKickoffFlag = true;
        // Must be set along with halfKickoffFlag, since applyPlayResult checks it to draw the
        // kicking side at random instead of using the half-time rule.
        overtimeFlag = true;
        row.downPosition = "OVERTIME";
        row.playDetail = "Four quarters can't split these teams, so we go into overtime.";
    } else if (curQuarter == 4) {
        // No overtime is played here, so the fifth entry is filled with the final score too.
        quarterScores[3] = gameScore;
        quarterScores[4] = gameScore;
        quarterSecsLeft = 0;
        noPlayFlag = true;
        gameOverFlag = true;
        row.downPosition = "END OF GAME";
        const GameStatTemp performer = creditBestPerformer();
        const std::string adjective = scoringAdjective(total, 51, 17);
        // Compares team names, so a line's team must be spelled as in gameTeamNames for the
        // winners' wording to be chosen.
        const std::string tribute =
            performer.team == leader ? pick(winnersPerformer) + " a wonderful performance by "
                                     : pick(losersPerformer) + " a valiant display by losing team ";
        row.playDetail = "At the end of " + adjective + " game, " + leader + " win by " +
                         std::to_string(margin) + " points, " + tribute + performer.playerPos +
                         ", " + performer.playerName;
    } else if (isPlayoffGame()) {
        // Another 600 seconds without halfKickoffFlag: applyPlayResult then takes its no-play
        // branch and leaves possession, down and spot as they were.
        quarterSecsLeft = 600;
        curQuarter += 1;
        noPlayFlag = true;
        row.downPosition = "MORE OVERTIME";
        row.playDetail = "Overtime has not split these teams so far, so we go again.";
    } else {
        quarterScores[4] = gameScore;
        quarterSecsLeft = 0;
        noPlayFlag = true;
        gameOverFlag = true;
        row.downPosition = "END OF GAME";
        const GameStatTemp performer = creditBestPerformer();
        row.playDetail =
            "Five quarters could not split these two teams, so the game ends in a tie. Both teams "
            "will feel they "
            "could've won it, especially " +
            performer.team + " after a wonderful performance by " + performer.playerPos + ", " +
            performer.playerName;
    }
    // A score on the last play of the first or third quarter leaves a kickoff owed.
    // applyPlayResult clears kickoffPendingFlag at its start, so this flag tells it to restore the
    // kickoff in the new quarter.
    if ((endingQuarter == 1 || endingQuarter == 3) && kickoffPendingFlag) kickoffCarryFlag = true;
}

void GameEngine::startNextPeriod(Int seconds) {
    // The index comes from the quarter that is ending, so this has to precede the increment:
    // quarter 1 fills entry 0.
    quarterScores[static_cast<std::size_t>(curQuarter - 1)] = gameScore;
    quarterSecsLeft = seconds;
    curQuarter += 1;
    clockRunningFlag = false;
    noPlayFlag = true;
}

void GameEngine::endGame() {
    quarterScores[4] = gameScore;
    gameOverFlag = true;
}

// Leaves possessionIdx alone, so the caller must already have it on the kicking side. A value of
// 65 puts the ball on that side's own 35, and 80 on its own 20.
void GameEngine::setUpKickoff(Int yardsToGoal) {
    kickoffPendingFlag = true;
    ballYardsToGoal = yardsToGoal;
    yardsToFirstDown = 10;
    curDown = 1;
}

void GameEngine::endOvertimeIfDecided() {
    // An uneven score settles overtime only once the possession count has reached 2, so an early
    // field goal doesn't end the game here.
    if (overtimeFlag && overtimePossessionCount >= 2 && gameScore[0] != gameScore[1]) endGame();
}

// Turns the flags and yards of one step into score, possession, down and spot. The order of the
// branches is the priority between flags, and the flags are cleared at the end, so it must run
// exactly once per step.
void GameEngine::applyPlayResult() {
    // The prev fields and snapSecsLeft are saved before anything changes, since the code below
    // overwrites the situation and then clears the flags.
    prevYardsToFirstDown = yardsToFirstDown;
    prevBallYardsToGoal = ballYardsToGoal;
    prevDown = curDown;
    snapSecsLeft = quarterSecsLeft;
    prevPenaltyFlag = penaltyFlag;
    prevSafetyFlag = safetyFlag;
    prevPossessionChangeFlag = possessionChangeFlag;
    prevSackFlag = sackFlag;
    prevTouchbackFlag = touchbackFlag;
    prevNoPlayFlag = noPlayFlag;
    prevFieldGoalGoodFlag = fieldGoalGoodFlag;
    prevTryPendingFlag = tryPendingFlag;
    prevKickoffPendingFlag = kickoffPendingFlag;
    kickoffPendingFlag = false;
    playBannerText.clear();

    if (possessionChangeFlag) {
        // Swapped before the branches, so a touchdown on a return scores for the side that took
        // the ball.
        possessionIdx = 1 - possessionIdx;
        clockRunningFlag = false;
    }

    // Only a snapped third down is an attempt: no foul, and no period end without a play.
    const bool thirdDownAttempt = curDown == 3 && !penaltyFlag && !noPlayFlag;
    if (thirdDownAttempt) teamStat(TeamStat::ThirdDownAtts, possessionIdx) += 1;

    const bool level = gameScore[0] == gameScore[1];
    if (halfKickoffFlag) {
        // possessionIdx is the kicking side while a kickoff is pending. The second half therefore
        // starts with the side other than openingKickoffIdx kicking.
        possessionIdx = overtimeFlag ? randomBelow(2) : 1 - openingKickoffIdx;
        setUpKickoff(65);
    } else if (penaltyFlag) {
        // For a foul, playYards is signed towards the goal and the down is kept: 3rd and 8 with 5
        // yards becomes 3rd and 3, while minus 10 makes it 3rd and 18.
        ballYardsToGoal -= playYards;
        yardsToFirstDown -= playYards;
        if (penaltyFirstDownFlag || yardsToFirstDown <= 0) {
            curDown = 1;
            // The distance can't exceed what is left to the goal: from the 6 it is 1st and 6.
            yardsToFirstDown = std::min<Int>(ballYardsToGoal, 10);
        }
    } else if (noPlayFlag) {
        // Nothing else moves at a period end, so a drive or a pending try carries over the break.
        if (kickoffCarryFlag) kickoffPendingFlag = true;
    } else if (touchdownFlag) {
        clockRunningFlag = false;
        if (tryPendingFlag) {
            gameScore[possessionIdx] += 2;
            playBannerText = "2PT CONVERSION";
            tryPendingFlag = false;
            setUpKickoff(65);
        } else {
            gameScore[possessionIdx] += 6;
            playBannerText = "TOUCHDOWN";
            const bool scorerLeads = gameScore[possessionIdx] > gameScore[1 - possessionIdx];
            // In the regular season any overtime touchdown ends the game at once. In a playoff it
            // does so only if the scorer now leads and the possession count isn't 1; otherwise the
            // try is played.
            if (overtimeFlag && !isPlayoffGame()) {
                endGame();
            } else if (overtimeFlag && overtimePossessionCount != 1 && scorerLeads) {
                endGame();
            } else {
                tryPendingFlag = true;
                ballYardsToGoal = 2;
                yardsToFirstDown = 2;
                curDown = 1;
            }
        }
    } else if (curPlayType == PlayType::fg) {
        if (fieldGoalGoodFlag) {
            // Read before the flag is cleared, because it decides between 1 and 3 points.
            const bool extraPoint = tryPendingFlag;
            gameScore[possessionIdx] += extraPoint ? 1 : 3;
            playBannerText = extraPoint ? "PAT" : "FIELD GOAL";
            tryPendingFlag = false;
            setUpKickoff(65);
            endOvertimeIfDecided();
        } else if (tryPendingFlag) {
            tryPendingFlag = false;
            setUpKickoff(65);
            endOvertimeIfDecided();
        } else {
            possessionIdx = 1 - possessionIdx;
            // The other side takes over at the spot, but no deeper than its own 20: a miss with 30
            // to go leaves it 70, and one with 10 to go gives 90, cut to 80.
            ballYardsToGoal = std::min<Int>(100 - ballYardsToGoal, 80);
            yardsToFirstDown = 10;
            curDown = 1;
            if (overtimeFlag) {
                if (overtimePossessionCount < 2)
                    overtimePossessionCount += 1;
                else if (!level)
                    endGame();
            }
        }
    } else if (tryPendingFlag) {
        tryPendingFlag = false;
        setUpKickoff(65);
        endOvertimeIfDecided();
    } else if (safetyFlag) {
        // The points go to the side without the ball. The side that conceded them keeps
        // possessionIdx, because it kicks next, from its own 20.
        gameScore[1 - possessionIdx] += 2;
        playBannerText = "SAFETY";
        setUpKickoff(80);
        if (overtimeFlag) endGame();
    } else if (possessionChangeFlag) {
        if (touchbackFlag && (sackFlag || interceptionFlag || fumbleFlag)) {
            ballYardsToGoal = 80;
            yardsToFirstDown = 10;
        } else {
            // Turns the spot round for the new side: from 70 to go, 45 net yards leave 25, which
            // is 75 to go the other way.
            ballYardsToGoal = 100 - (ballYardsToGoal - playYards);
            yardsToFirstDown = std::min<Int>(ballYardsToGoal, 10);
        }
        curDown = 1;
        // Receiving a kickoff swaps possession too, but doesn't use one up, so it is left out of
        // the overtime count.
        if (overtimeFlag && !prevKickoffPendingFlag) {
            if (level)
                overtimePossessionCount += 1;
            else
                endGame();
        }
    } else if (curDown <= 3 || playYards >= yardsToFirstDown) {
        ballYardsToGoal -= playYards;
        if (playYards < yardsToFirstDown) {
            yardsToFirstDown -= playYards;
            curDown += 1;
        } else {
            curDown = 1;
            yardsToFirstDown = std::min<Int>(ballYardsToGoal, 10);
        }
    } else {
        // Turnover on downs.
        prevPossessionChangeFlag = true;
        // The earlier swap didn't cover this case, since possessionChangeFlag isn't set for a
        // failed fourth down. That is also why the prev flag is set by hand.
        possessionIdx = 1 - possessionIdx;
        ballYardsToGoal = 100 - (ballYardsToGoal - playYards);
        yardsToFirstDown = std::min<Int>(ballYardsToGoal, 10);
        curDown = 1;
        if (overtimeFlag) {
            if (overtimePossessionCount < 2 || level)
                overtimePossessionCount += 1;
            else
                endGame();
        }
    }

    // The touchdown is tested as well because one that ends overtime leaves curDown at 3. This has
    // to come before the flags are cleared.
    if (thirdDownAttempt && !possessionChangeFlag && (curDown == 1 || touchdownFlag))
        teamStat(TeamStat::ThirdDownComp, possessionIdx) += 1;

    // These flags describe a single step, and one left set would be applied again to the next. The
    // pending try, pending kickoff, overtime and running-clock flags are kept because they
    // describe the game, not the step.
    touchdownFlag = fieldGoalGoodFlag = kickoffCarryFlag = noPlayFlag = halfKickoffFlag = false;
    safetyFlag = touchbackFlag = puntFairCatchFlag = puntDownedFlag = puntOutOfBoundsFlag = false;
    sackFlag = interceptionFlag = fumbleFlag = possessionChangeFlag = penaltyFlag =
        penaltyFirstDownFlag = false;
    penaltyName.clear();
    penaltyYards = 0;
    penaltySideIdx = 0;
    possessionScoreMargin = 0;
}

}  // namespace ostrel
