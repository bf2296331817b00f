// Kickoffs, punts, field goals and extra points, and the dispatch of every play kind.
#include <algorithm>

#include "core/random.h"
#include "sim/game_engine.h"
#include "sim/play_odds.h"

namespace ostrel {

// Index the pair with possessionIdx for the attacking club's value and with 1 - possessionIdx for
// the defending club's. Kicks have no pair here and end in the fatal error.
const std::array<Int, 2>& TeamFactors::unitPair(PlayType playKind) const {
    if (playKind == PlayType::rush) return rush;
    if (playKind == PlayType::spass) return spass;
    if (playKind == PlayType::dpass) return dpass;
    OSTREL_FATAL("no unit factor for \"" + std::string(playTypeName(playKind)) + "\"");
}

void GameEngine::runPlay() {
    if (noPlayFlag) return;
    if (isKickoff(curPlayType))
        runKickoff();
    else if (curPlayType == PlayType::punt)
        runPunt();
    else if (curPlayType == PlayType::fg)
        runFieldGoal();
    else
        runScrimmagePlay();
}

// The call sets curPlayType, which the next two steps branch on. The injury check precedes
// applyPlayResult because it tells offence from defence by possessionIdx, which must still
// describe the play just run.
void GameEngine::playStep() {
    choosePlayCall();
    runPlay();
    if (isScrimmagePlay(curPlayType)) checkInGameInjury();
    applyPlayResult();
}

namespace {

// The receiving side's return value and the kicking side's run defence.
struct ReturnMatchup {
    Int returning;
    Int covering;
};
// On a kick possessionIdx is the kicking club. The home club's pairs are stored as defence,
// offence and the away club's the other way round, so its run defence is entry 0 for home and
// entry 1 for away.
ReturnMatchup returnMatchup(const GameEngine& e) {
    if (e.possessionIdx == 1) return {e.awayTeamFactors.stRet, e.homeTeamFactors.rush[0]};
    return {e.homeTeamFactors.stRet, e.awayTeamFactors.rush[1]};
}

}  // namespace

void GameEngine::runKickoff() {
    const Participants participants = selectPlayParticipants();
    if (overtimeFlag) overtimePossessionCount += 1;
    kickoffReturnYards = 0;
    bool returned = false;
    if (curPlayType == PlayType::onsideKick) {
        kickoffDistance = 10 + randomBelow(6);
        // The kicking side keeps an onside kick 15 times in 100.
        if (1 + randomBelow(100) > 15) possessionChangeFlag = true;
        playYards = kickoffDistance;
    } else if (curPlayType == PlayType::safetyKick) {
        possessionChangeFlag = true;
        kickoffDistance = 60 + randomBelow(11);
        returned = true;
    } else {
        possessionChangeFlag = true;
        const bool deep = 1 + randomBelow(100) <= 68;
        // In the last 14 seconds of either half a kick is always returned, even when the deep draw
        // succeeds.
        const bool lastSecondsOfHalf =
            quarterSecsLeft <= 14 && (curQuarter == 2 || curQuarter == 4);
        if (deep && !lastSecondsOfHalf) {
            touchbackFlag = true;
            kickoffDistance = ballYardsToGoal;
            // With 65 yards to goal this is a net 40, which leaves the ball 25 yards from the
            // receivers' goal line.
            playYards = ballYardsToGoal - 25;
        } else {
            kickoffDistance = 60 + randomBelow(11);
            returned = true;
        }
    }
    if (returned) {
        const ReturnMatchup matchup = returnMatchup(*this);
        // An edge raises n by at most 2 and the roll is then cut to 100, so n = 102 gives three
        // chances of a 100. A deficit shrinks n and removes the top rolls: 60 against 80 gives n =
        // 90.
        const Int n = 100 + std::min<Int>((matchup.returning - matchup.covering) / 2, 2);
        const Int roll = std::min<Int>(1 + randomBelow(n), 100);
        const Int yards = drawOutcomeYards(playOutcomeTable(PlayType::kick), roll);
        // A 62-yard kick with 65 to goal is caught at the 3, so the return is capped at 97. That
        // makes playYards -35, and 100 - 65 - 35 = 0 is a touchdown.
        kickoffReturnYards = std::min(yards, kickoffDistance - ballYardsToGoal + 100);
        playYards = kickoffDistance - kickoffReturnYards;
        if (100 - ballYardsToGoal + playYards <= 0) touchdownFlag = true;
    }
    runPlayClock(false);
    recordPlay(participants);
}

void GameEngine::runPunt() {
    const Participants participants = selectPlayParticipants();
    const GameStatTemp blank;
    const GameStatTemp& punter =
        participants[Role::puntPunter] ? *participants[Role::puntPunter] : blank;
    possessionChangeFlag = true;
    puntReturnYards = 0;

    const Int y = ballYardsToGoal;
    const PuntRange range = puntRange(punter.kickPower, punter.kickAccuracy, y);
    // Ten yards is the floor, and also the result when the range is empty or a single value.
    if (range.longest <= 10)
        puntDistance = 10;
    else
        puntDistance =
            range.shortest < range.longest ? randomInRange(range.shortest, range.longest) : 10;

    if (puntDistance >= y) {
        touchbackFlag = true;
        puntFairCatchFlag = puntDownedFlag = puntOutOfBoundsFlag = false;
        playYards = y - 25;
    } else {
        // Only a punt landing within 15 yards of the goal line can be downed. Near the goal the
        // chances are 40% downed, 9% out of bounds, 25.5% fair catch and 25.5% returned; elsewhere
        // 15%, 42.5% and 42.5% without the first.
        if (puntDistance >= y - 15 && 1 + randomBelow(100) <= 40)
            puntDownedFlag = true;
        else if (1 + randomBelow(100) <= 15)
            puntOutOfBoundsFlag = true;
        else if (1 + randomBelow(100) <= 50)
            puntFairCatchFlag = true;

        touchbackFlag = false;
        if (puntDownedFlag || puntOutOfBoundsFlag || puntFairCatchFlag) {
            puntReturnYards = 0;
            playYards = puntDistance;
        } else {
            const ReturnMatchup matchup = returnMatchup(*this);
            const Int roll =
                adjustedRoll(1 + randomBelow(100), (matchup.returning - matchup.covering) / 2);
            const Int yards = drawOutcomeYards(playOutcomeTable(PlayType::punt), roll);
            // Never past the kicking side's goal line, never back behind the returner's own 1.
            puntReturnYards =
                std::max(std::min(yards, puntDistance - y + 100), puntDistance - y + 1);
            // A 45-yard punt with y = 60 is caught at the 15, so the return lies between -14 and
            // 85; at 85 the net is -40 and the test below reaches 0.
            playYards = puntDistance - puntReturnYards;
            if (100 - y + playYards <= 0) touchdownFlag = true;
        }
    }
    runPlayClock(false);
    recordPlay(participants);
}

// A kick must pass two draws: the first depends on distance alone, the second sets the club's
// kicking factor against the threshold of the same distance band. Failing either leaves
// fieldGoalGoodFlag untouched.
void GameEngine::runFieldGoal() {
    const Participants participants = selectPlayParticipants();
    const FieldGoalBand& band = fieldGoalBand(ballYardsToGoal + 17);
    if (1 + randomBelow(100) <= band.firstRollCeiling) {
        const FieldGoalRoll roll =
            fieldGoalRoll(possessionIdx == 0 ? awayTeamFactors.fg : homeTeamFactors.fg);
        if (roll.low + randomBelow(roll.n) < band.successThreshold) fieldGoalGoodFlag = true;
    }
    runPlayClock(false);
    recordPlay(participants);
}

}  // namespace ostrel
