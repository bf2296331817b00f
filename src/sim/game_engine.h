// The play-by-play game engine: one object holding the state of the game being simulated and
// the steps a driver calls, one play per step. A driver calls prepareGame with the game's
// set-up, then repeats playStep (or its parts: choosePlayCall, runPlay, the injury check after
// runs and passes, applyPlayResult) until gameOverFlag, and takes the result, which the season
// layer stores (saveGameSync); playGame does it all at once. Screens read the state between
// steps. Two engines never share anything, and only set-up reads the store: a prepared game
// may be played on another thread (one engine per thread, each with its own random source for
// the same draws whatever runs beside it).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/game.h"
#include "sim/engine_tables.h"
#include "sim/game_club.h"
#include "sim/game_line.h"
#include "sim/game_result.h"
#include "sim/play_call_tables.h"
#include "sim/play_types.h"

namespace ostrel {

// A club's game factors. Every pair is indexed by possessionIdx, so entry possessionIdx is the
// club's value for its role on the current play: the away club's pairs are [offence, defence],
// the home club's [defence, offence].
struct TeamFactors {
    std::array<Int, 2> na{};
    std::array<Int, 2> rush{};
    std::array<Int, 2> spass{};
    std::array<Int, 2> dpass{};
    Int fg = 0;
    std::array<Int, 5> ratBoost{};  // the coach effects; entries 2 to 4 are always 0
    std::array<Int, 2> penalty{};   // discipline
    Int stRet = 0;                  // return value
    std::array<Int, 2> sack{};      // pass-blocking and pass-rush lines
    Int ovr = 0;

    // The pair of a run, short pass or deep pass.
    const std::array<Int, 2>& unitPair(PlayType playKind) const;
};

// The roles of a play.
enum class Role {
    passPass,
    passVSRec,
    passRec,
    passCover,
    passSack,
    passBlock,
    passInt,
    rushRun,
    rushTackle,
    rushBlock,
    fgKicker,
    puntPunter,
    kickReturn,
};
inline constexpr std::size_t roleCount = 13;
extern const std::array<std::string_view, roleCount> roleNames;

// Who takes part in the current play: lines of gameLines (or the passer line), absent roles null.
struct Participants {
    std::array<GameStatTemp*, roleCount> lines{};

    GameStatTemp* operator[](Role role) const { return lines[static_cast<std::size_t>(role)]; }
    GameStatTemp*& operator[](Role role) { return lines[static_cast<std::size_t>(role)]; }
};

// The engine's variables; index 0 of every [away, home] pair is the away club.
struct EngineState {
    // Game and clubs.
    std::array<std::string, 2> gameTeamNames;
    TeamFactors awayTeamFactors;
    TeamFactors homeTeamFactors;
    std::array<std::string, 2> awayTeamStyles;   // [offStyle, defStyle]
    std::array<std::string, 2> homeTeamStyles;   // [defStyle, offStyle]
    std::deque<GameStatTemp> gameLines;          // stable addresses: plays point into it
    std::array<GameStatTemp*, 2> passerLines{};  // null: no passer, a blank line stands in

    // Ball, downs and possession.
    Int ballYardsToGoal = 65;
    Int yardsToFirstDown = 10;
    Int curDown = 1;
    Int possessionIdx = 0;
    Int openingKickoffIdx = 0;
    Int possessionScoreMargin = 0;
    Int prevBallYardsToGoal = 65;
    Int prevYardsToFirstDown = 10;
    Int prevDown = 1;

    // Clock and periods.
    Int quarterSecsLeft = 900;
    Int snapSecsLeft = 900;
    std::string quarterClockText;
    std::string snapClockText;
    Int curQuarter = 1;
    bool clockRunningFlag = false;
    bool overtimeFlag = false;
    Int overtimePossessionCount = 0;
    bool halfKickoffFlag = false;

    // Sequencing.
    bool kickoffPendingFlag = true;
    bool kickoffCarryFlag = false;
    bool tryPendingFlag = false;
    bool gameOverFlag = false;

    // The current play.
    PlayType curPlayType = PlayType::none;
    Int playYards = 0;
    PlayMix playMixThresholds{{0}, 1};
    Int playMatchupEdge = 0;
    Int puntDistance = 0;
    Int puntReturnYards = 0;
    Int kickoffDistance = 0;
    Int kickoffReturnYards = 0;
    Int turnoverReturnYards = 0;
    std::string penaltyName;
    Int penaltyYards = 0;
    Int penaltySideIdx = 0;
    std::string playBannerText;

    // Events of the current play.
    bool touchdownFlag = false;
    bool fieldGoalGoodFlag = false;
    bool safetyFlag = false;
    bool touchbackFlag = false;
    bool puntFairCatchFlag = false;
    bool puntDownedFlag = false;
    bool puntOutOfBoundsFlag = false;
    bool sackFlag = false;
    bool interceptionFlag = false;
    bool fumbleFlag = false;
    bool possessionChangeFlag = false;
    bool penaltyFlag = false;
    bool penaltyFirstDownFlag = false;
    bool noPlayFlag = false;

    // The last step's events, for the live screen and the next play call.
    bool prevTryPendingFlag = false;
    bool prevFieldGoalGoodFlag = false;
    bool prevKickoffPendingFlag = false;
    bool prevNoPlayFlag = false;
    bool prevSafetyFlag = false;
    bool prevTouchbackFlag = false;
    bool prevSackFlag = false;
    bool prevPossessionChangeFlag = false;
    bool prevPenaltyFlag = false;

    // Score, statistics and log.
    std::array<Int, 2> gameScore{};
    std::array<std::array<Int, 2>, 5>
        quarterScores{};  // at the end of quarters 1-4 and of the game
    std::array<std::array<Int, 2>, teamStatCount> teamGameStats{};
    std::vector<GameLogNew> gameLogRows;
    Int playCounter = 0;
    std::string gameLogText;

    Int& teamStat(TeamStat key, Int side) {
        return teamGameStats[static_cast<std::size_t>(key)][static_cast<std::size_t>(side)];
    }
    Int teamStat(TeamStat key, Int side) const {
        return teamGameStats[static_cast<std::size_t>(key)][static_cast<std::size_t>(side)];
    }
};

// A player's values for one game, read once: his ratings for the resolvers and, per cumulative
// role of the lineup, his own weight (the unit value raised to the role's power, over its
// divisor, times the position's weight).
inline constexpr std::size_t lineupRoleCount = 15;

struct PlayerGameValues {
    bool read = false;
    Int scale = 100;
    Int ballSecurity = 0, qbIntRating = 0, kickPower = 40, kickAccuracy = 40;
    std::array<Int, lineupRoleCount> perWeight{};
    Int injury = 0;
    Int returnWeight = 0;
};

// How long an injury of a severity (8 serious, 1 to 7 minor) lasts after the physio's rehab
// value shortens it: serious ones 8 to 20 weeks (baseWeeks 0 to 12), minor ones the severity.
struct InjuryOutcome {
    Int weeks;
    bool serious;
};
InjuryOutcome injuryOutcome(Int severity, Int baseWeeks, Int rehab);
// What a head physio's sheet gives: the chance in 101 of preventing an injury, and the rehab
// value that shortens it.
struct PhysioValues {
    Int prevention = 0;
    Int rehab = 0;
};
PhysioValues physioValues(const StaffSkill& sheet);

// A new line of a player in a game (it joins the game only inside his position's rotation).
GameStatTemp makeGameStatTemp(const PlayerNew& player, const GameSetup& setup);

class GameEngine : public EngineState {
  public:
    // Plays the game of the set-up from its start to its end and hands back the result.
    GameResult playGame(const GameSetup& setup);
    // Plays the prepared game to its end and hands back the result; reads nothing of the store.
    GameResult playPreparedGame();

    // Set-up: starts the game of the set-up from a clean state, every staff role of both clubs
    // filled first (the staff market hires for a vacant one). The only part that reads or
    // writes the store. readGameSetup then buildGameSetup.
    void prepareGame(const GameSetup& setup);
    // The part of set-up that reads (and may write) the store: the clean state, the opening
    // toss and both clubs loaded.
    void readGameSetup(const GameSetup& setup);
    // The rest, from what readGameSetup loaded alone: the clubs' factors and the lineups. It
    // reads nothing of the store, so it may run on the thread that then plays the game.
    void buildGameSetup();

    // One step of the week-results driver: play call, resolution, injury check, bookkeeping.
    void playStep();

    // The steps.
    void choosePlayCall();
    void runPlay();
    void runKickoff();
    void runPunt();
    void runFieldGoal();
    void runScrimmagePlay();
    void checkInGameInjury();
    void applyPlayResult();
    void updateClockText();

    // The result of the finished game. The lines and the play-by-play move into it: the
    // engine holds none until the next set-up.
    GameResult takeResult();

    // The parts of play calling.
    void runOffClock(Tempo tempo, Int& runOff);
    void checkPreSnapPenalty(Int runOff);
    void chooseOffensivePlay(Strategy strategy);

    // Game flow.
    void runPlayClock(bool moved);
    void checkPeriodEnd();

    // Who takes part in the current play.
    Participants selectPlayParticipants();
    // The play's row, team statistics and player counters.
    void recordPlay(const Participants& participants);

    // In-game injuries: who may be hurt on this play, and the line drawn (null: nobody).
    bool isInjuryCandidate(const GameStatTemp& line) const;
    GameStatTemp* chooseInjuredLine();

    // The first line of a player in gameLines, or null.
    GameStatTemp* gameLineOfPlayer(std::string_view playerIden);
    // The line whose fantasy score is highest (the first among equals); null without lines.
    const GameStatTemp* bestPerformer() const;

    // Both clubs' lines and probabilities from their players in depth order, then the passers.
    void buildGameLineups();
    void choosePassers();

    // The game and clubs being played, as set up by prepareGame.
    const GameSetup& setup() const { return setup_; }
    const GameClub& club(std::size_t side) const { return clubs_[side]; }

  private:
    // The club's factors and styles from its rating, coaches and players.
    void buildTeamFactors(std::size_t side);
    // A player's ratings and role values for this game, read on first use.
    const PlayerGameValues& gameValuesOf(std::size_t side, std::size_t playerIndex);
    // The lines of each club, in gameLines order; rebuilt when lines join.
    const std::vector<GameStatTemp*>& linesOfSide(std::size_t side);
    // A new last row of the log with the fields every row shares, numbered from playCounter;
    // it is written in place until the next row is added.
    GameLogNew& newLogRow(std::string_view logType);
    // "2 & 7 on NAME 35": down, distance and the spot from the offence's side.
    std::string downAndSpotText() const;
    // The time of the snap and the period: "12:34 - Q2".
    std::string snapTimeText() const;
    // Counts the foul just called and writes its "Penalty" row.
    void recordPenalty();
    // Snapshots the score of the period that ends and starts the next one, clock stopped.
    void startNextPeriod(Int seconds);
    // The penalty count and yards of a club: "1 PEN, 5 YDS", "3 PENS, 25 YDS".
    std::string penaltySummary(Int side) const;
    // Ends the game from the bookkeeping step.
    void endGame();
    // The next play is a kickoff from yardsToGoal yards out.
    void setUpKickoff(Int yardsToGoal);
    // In overtime from the second possession on, a score that splits the sides ends the game.
    void endOvertimeIfDecided();
    bool isPlayoffGame() const;
    // After an injury: the club's rating made afresh from what set-up read, as the weekly
    // processing would make it; once a game per club, as the copies stay the same.
    void rerateClub(std::size_t side);

    GameSetup setup_;
    std::array<GameClub, 2> clubs_;
    std::array<std::vector<PlayerGameValues>, 2> clubValues_;
    // The clubs rated afresh in this game, for the result.
    std::array<std::optional<TeamRating>, 2> rerated_;
    static constexpr std::size_t noSideLines = static_cast<std::size_t>(-1);
    std::array<std::vector<GameStatTemp*>, 2> sideLines_;
    std::size_t sideLinesCount_ = noSideLines;
    std::vector<GameStatTemp*> eligibleScratch_;
    // The first line of each player in gameLines by player iden (then place), for lineup builds.
    std::vector<std::tuple<std::string_view, std::size_t, GameStatTemp*>> lineIndex_;
    void indexGameLines();
    GameStatTemp* indexedLineOf(std::string_view playerIden) const;
};

}  // namespace ostrel
