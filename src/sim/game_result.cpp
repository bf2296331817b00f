// A game played through the front door: from its set-up to its result.
#include "sim/game_engine.h"

#include <utility>

namespace ostrel {

GameSetup GameSetup::of(const GameNew& game) {
    return {game.iden, game.season, game.week, {game.teamAway, game.teamHome}};
}

GameResult GameEngine::playGame(const GameSetup& setup) {
    prepareGame(setup);
    return playPreparedGame();
}

GameResult GameEngine::playPreparedGame() {
    while (!gameOverFlag) playStep();
    updateClockText();
    return takeResult();
}

GameResult GameEngine::takeResult() {
    GameResult result;
    result.setup = setup_;
    result.score = gameScore;
    result.quarterScores = quarterScores;
    result.teamStats = teamGameStats;
    result.lines = std::move(gameLines);
    result.logRows = std::move(gameLogRows);
    result.logText = std::move(gameLogText);
    result.rerated = std::exchange(rerated_, {});
    // Nothing points into the lines any more.
    gameLines.clear();
    passerLines = {};
    sideLinesCount_ = noSideLines;
    lineIndex_.clear();
    // The next game's log grows in one piece.
    gameLogRows.clear();
    gameLogRows.reserve(result.logRows.size());
    gameLogText.clear();
    return result;
}

}  // namespace ostrel
