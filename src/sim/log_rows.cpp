// The fields every play-by-play row shares: numbering, clock, scores, clubs, down and spot.
#include "sim/game_engine.h"

namespace ostrel {

GameLogNew& GameEngine::newLogRow(std::string_view logType) {
    GameLogNew& row = gameLogRows.emplace_back();
    row.gameIden = setup_.gameIden;
    row.playNum = playCounter++;
    row.logType = logType;
    row.awayTmScore = std::to_string(gameScore[0]);
    row.homeTmScore = std::to_string(gameScore[1]);
    row.awayTm = gameTeamNames[0];
    row.homeTm = gameTeamNames[1];
    row.possTm = gameTeamNames[static_cast<std::size_t>(possessionIdx)];
    return row;
}

std::string GameEngine::snapTimeText() const {
    return snapClockText + " - Q" + std::to_string(curQuarter);
}

std::string GameEngine::downAndSpotText() const {
    // Past midfield the spot is named after the defence's side of the field.
    const bool ownHalf = ballYardsToGoal > 49;
    const std::string& side =
        gameTeamNames[static_cast<std::size_t>(ownHalf ? possessionIdx : 1 - possessionIdx)];
    const Int yardLine = ownHalf ? 100 - ballYardsToGoal : ballYardsToGoal;
    return std::to_string(curDown) + " & " + std::to_string(yardsToFirstDown) + " on " + side +
           " " + std::to_string(yardLine);
}

}  // namespace ostrel
