// The engine's front door: the set-up of a game to play, and the result a finished game hands
// back, which holds all that storing the game needs (the season layer stores it).
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "records/game.h"
#include "records/team.h"
#include "sim/engine_tables.h"
#include "sim/game_line.h"

namespace ostrel {

// The game to play and its two clubs.
struct GameSetup {
    std::string gameIden;
    Int season = 0;
    Int week = 0;
    std::array<std::string, 2> clubs;  // [away, home]

    // The set-up of a scheduled game.
    static GameSetup of(const GameNew& game);
};

// A finished game; index 0 of every [away, home] pair is the away club.
struct GameResult {
    GameSetup setup;
    std::array<Int, 2> score{};
    std::array<std::array<Int, 2>, 5> quarterScores{};  // at the end of quarters 1-4 and the game
    std::array<std::array<Int, 2>, teamStatCount> teamStats{};
    // Every player's line: his box score and the injury he took.
    std::deque<GameStatTemp> lines;
    std::vector<GameLogNew> logRows;
    std::string logText;
    // The clubs rated afresh after an in-game injury: their new ratings go into the store with
    // the game.
    std::array<std::optional<TeamRating>, 2> rerated;

    Int teamStat(TeamStat key, Int side) const {
        return teamStats[static_cast<std::size_t>(key)][static_cast<std::size_t>(side)];
    }
};

}  // namespace ostrel
