// Runs and passes: a foul that wipes the play out, the two units measured against each other,
// one roll turned into yards, and sacks, interceptions and fumbles with their returns.
#include <algorithm>

#include "core/random.h"
#include "sim/game_engine.h"
#include "sim/play_odds.h"

namespace ostrel {

namespace {

enum class FoulYards { offensiveHolding, five, interference, fifteen };

struct FoulRule {
    std::string_view name;
    bool byOffence;
    double perDiscipline;
    double base;
    FoulYards yards;
};

// Tested in order; the first that holds is called. The offence's foul weighs A, the others H.
// clang-format off
constexpr FoulRule playFouls[] = {
    {"Holding: Offense", true, 0.02, 1.2, FoulYards::offensiveHolding},
    {"Holding: Defense", false, 0.008, 0.4, FoulYards::five},
    {"Pass Interference: Defense", false, 0.008, 0.4, FoulYards::interference},
    {"Unnecessary Roughness: Defense", false, 0.004, 0.2, FoulYards::fifteen},
    {"Roughing Passer: Defense", false, 0.004, 0.1, FoulYards::fifteen},
    {"Facemask: Defense", false, 0.002, 0.1, FoulYards::fifteen},
};
// clang-format on

// Yards of a foul; near a goal line, half the distance to it.
Int foulYards(FoulYards rule, Int yardsToGoal) {
    switch (rule) {
        case FoulYards::offensiveHolding:
            return yardsToGoal >= 90 ? (yardsToGoal - 100) / 2 : -10;
        case FoulYards::five:
            return yardsToGoal <= 5 ? yardsToGoal / 2 : 5;
        case FoulYards::interference: {
            const Int spot = randomInRange(1, 30);
            return spot >= yardsToGoal ? yardsToGoal / 2 : spot;
        }
        case FoulYards::fifteen:
            return yardsToGoal <= 15 ? yardsToGoal / 2 : 15;
    }
    return 0;
}

// The sack yardage bands: -12 to -9, -9 to -7, -7 to -5, -5 to 0.
constexpr std::array<Int, 5> sackBands{-12, -9, -7, -5, 0};

// Return of a lost fumble: mostly none, one in ten a run of 1 to 100 yards.
Int fumbleReturn() {
    return randomInRange(1, 100) <= 90 ? 0 : randomInRange(1, 100);
}

Int interceptionReturn() {
    const Int q = 1 + randomBelow(100);
    if (q <= 42) return 0;
    if (q <= 66) return randomInRange(1, 10);
    if (q <= 81) return randomInRange(11, 20);
    return randomInRange(21, 100);
}

}  // namespace

void GameEngine::runScrimmagePlay() {
    const auto p = static_cast<std::size_t>(possessionIdx);
    const double a = static_cast<double>(awayTeamFactors.penalty[p]);
    const double h = static_cast<double>(homeTeamFactors.penalty[1 - p]);
    std::array<double, std::size(playFouls)> draws{};
    for (double& u : draws) u = randomFraction(0, 100);
    for (std::size_t i = 0; i < std::size(playFouls); ++i) {
        const FoulRule& foul = playFouls[i];
        if (!(draws[i] < foul.perDiscipline * (foul.byOffence ? a : h) + foul.base)) continue;
        noPlayFlag = true;
        penaltyFlag = true;
        penaltyFirstDownFlag = !foul.byOffence;
        penaltyName = foul.name;
        playYards = foulYards(foul.yards, ballYardsToGoal);
        penaltyYards = playYards;
        penaltySideIdx = foul.byOffence ? possessionIdx : 1 - possessionIdx;
        // The foul never ends the period; a clock already at 0 (a try) stays there.
        const Int elapsed = 3 + randomBelow(3);
        quarterSecsLeft = std::max(std::min<Int>(quarterSecsLeft, 1), quarterSecsLeft - elapsed);
        clockRunningFlag = false;
        updateClockText();
        recordPenalty();
        return;
    }

    const Participants participants = selectPlayParticipants();
    const PlayType kind = curPlayType;

    // The offence's edge over the defence on this kind of play.
    const TeamFactors& offence = p == 0 ? awayTeamFactors : homeTeamFactors;
    const TeamFactors& defence = p == 0 ? homeTeamFactors : awayTeamFactors;
    const Int comeback = std::clamp<Int>(offence.ovr - defence.ovr + 5, 0, 10);
    auto total = [&](const TeamFactors& team, Int side) {
        Int t = team.unitPair(kind)[p] + team.ratBoost[p];
        if (curQuarter == 1 && quarterSecsLeft >= 301) t += 2 * team.ratBoost[2];
        if (curDown == 3) t += team.ratBoost[3];
        if (gameScore[static_cast<std::size_t>(side)] <
            gameScore[static_cast<std::size_t>(1 - side)])
            t += team.ratBoost[4] + comeback;
        return t;
    };
    const Int awayTotal = total(awayTeamFactors, 0);
    const Int homeTotal = total(homeTeamFactors, 1);
    // Playoff games count the difference 1.2 times (12/20 of it), exactly and truncated.
    const Int scale = isPlayoffGame() ? 12 : 10;
    Int edge = 0;
    if (p == 1)
        edge = scale * (homeTotal - awayTotal) / 20 + (ballYardsToGoal <= 10 ? 2 : 0);
    else
        edge = scale * (awayTotal - homeTotal) / 20 + (ballYardsToGoal > 10 ? 2 : 0);
    playMatchupEdge = std::clamp<Int>(edge, -15, 15);

    const Int roll = adjustedRoll(1 + randomBelow(100), playMatchupEdge);
    const OutcomeTable& outcomes = playOutcomeTable(kind);
    // From here on, distances are told from the offence's own goal line.
    auto ownGoalDistance = [&] { return 100 - ballYardsToGoal + playYards; };
    auto loseBall = [&](Int returnYards) {
        turnoverReturnYards = std::min(returnYards, ownGoalDistance());
        playYards -= turnoverReturnYards;
    };

    if (isPassPlay(kind)) {
        const GameStatTemp blank;
        const GameStatTemp& passer =
            participants[Role::passPass] ? *participants[Role::passPass] : blank;
        const bool deep = kind == PlayType::dpass;
        const Int sackChance = sackChancePercent(defence.sack[p], offence.sack[p], curDown, deep);
        const auto band = static_cast<std::size_t>(randomBelow(4));
        if (randomBelow(100) < sackChance) {
            sackFlag = true;
            playYards = randomInRange(sackBands[band], sackBands[band + 1]);
            if (ownGoalDistance() > 0) {
                const bool strip = 1 + randomBelow(100) < (75 - passer.ballSecurity) / 3 + 18;
                if (strip && !tryPendingFlag) {
                    fumbleFlag = true;
                    if (1 + randomBelow(100) > 50) {
                        possessionChangeFlag = true;
                        loseBall(fumbleReturn());
                    }
                }
            }
        } else {
            playYards = std::min(drawOutcomeYards(outcomes, roll), ballYardsToGoal);
            const bool picked =
                randomFraction(0, 100) < interceptionChancePercent(passer.qbIntRating, deep);
            if (picked && !tryPendingFlag) {
                interceptionFlag = true;
                possessionChangeFlag = true;
                if (ballYardsToGoal - playYards < 1) {
                    touchbackFlag = true;
                    turnoverReturnYards = 0;
                } else {
                    loseBall(interceptionReturn());
                }
            } else if (playYards != 0 && playYards != ballYardsToGoal &&
                       randomInRange(1, 100) == 100) {
                fumbleFlag = true;
                const bool recovered = randomInRange(1, 100) >= 51;
                if (recovered && !tryPendingFlag) {
                    possessionChangeFlag = true;
                    loseBall(fumbleReturn());
                }
            }
        }
        runPlayClock(sackFlag || interceptionFlag || fumbleFlag || playYards != 0);
    } else {
        // A run without an eligible runner is carried by a blank line.
        const GameStatTemp blank;
        const GameStatTemp& runner =
            participants[Role::rushRun] ? *participants[Role::rushRun] : blank;
        playYards = std::min(drawOutcomeYards(outcomes, roll), ballYardsToGoal);
        if (ownGoalDistance() >= 1 && playYards != ballYardsToGoal) {
            const bool fumbled = randomFraction(0, 100) < (100 - runner.ballSecurity) * 0.075;
            if (fumbled && !tryPendingFlag) {
                fumbleFlag = true;
                if (1 + randomBelow(100) >= 51) {
                    possessionChangeFlag = true;
                    loseBall(fumbleReturn());
                }
            }
        }
        runPlayClock(true);
    }

    if (possessionChangeFlag)
        touchdownFlag = ownGoalDistance() <= 0;
    else if (ballYardsToGoal - playYards < 1)
        touchdownFlag = true;
    else if (ownGoalDistance() <= 0)
        safetyFlag = true;

    recordPlay(participants);
}

}  // namespace ostrel
