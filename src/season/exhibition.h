// Exhibition games: two generated clubs with players, sheets, coaches and a physio in the
// current slot, a run of games between them played through the engine and stored as the
// season stores games, and a signature of their play-by-play. The engine's bench and its
// tests play them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/game_engine.h"

namespace ostrel {

struct ExhibitionLeague {
    std::array<std::string, 2> clubs;
    std::vector<GameSetup> games;
};

// Stores the two clubs (the first is the GM's), their season rows and `games` scheduled
// games between them, alternating home and away, all in the current week. Draws from the
// shared random source.
ExhibitionLeague createExhibitionLeague(Int games);

// What a run of games gave.
struct ExhibitionResult {
    Int games = 0;
    Int plays = 0;   // play-by-play rows
    Int points = 0;  // both clubs
    std::uint64_t signature = 0;
    double seconds = 0;  // in the engine's steps and writes
};

// Plays every game of the league in turn; with `save`, stores each one (saveGameSync) and then,
// untimed, heals the clubs' injured players (no weekly processing runs here), so the rosters stay
// whole.
ExhibitionResult playExhibitionGames(GameEngine& engine, const ExhibitionLeague& league, bool save);

// Folds a game's play-by-play into a signature; the texts only, never the record idens.
std::uint64_t playByPlaySignature(std::uint64_t signature, const std::vector<GameLogNew>& rows);

}  // namespace ostrel
