// A player's season and career totals: the one rule by which a game line adds into a totals
// line, in memory and in the store, the first totals line a game starts, the subtraction of
// one line from another, and the keeper that adds each game's lines to the stored totals.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Adds one game into a totals line: one more game played, the snaps and every counter summed,
// the longest field goal and punt kept; identity fields stay. Changes only `total`.
void addGameStatToSeason(GameStat& total, const GameStat& game);
// Subtracts every counter and the games; longest values stay, and fantasy points never go
// below 0. Used on unmanaged copies (post-season totals = career line - season lines).
void subtractGameStat(GameStat& into, const GameStat& other);

// Adds the stored lines of finished games to their players' totals: a regular-season game to
// his totals of the season, every game to his career totals, each by addGameStatToSeason's
// rule; a player without such a row gets his first one from the game. It remembers the rows
// from game to game, so a later game adds to them without reading them first.
class TotalsKeeper {
  public:
    // A game's line to come: the player and whether the game counts for the season.
    struct Player {
        std::string iden;
        bool regular = true;
    };
    // Starts a game's write for `season`: reads the totals rows of the game's players that no
    // earlier game found, together.
    void startGame(WriteTx& tx, Int season, const std::vector<Player>& players);
    // Adds the stored game line to the player's totals inside the same write.
    void addGame(WriteTx& tx, const GameStat& game, bool regular);

  private:
    // The rows' idens, and their rowids where known (-1 not), by which they are found.
    struct Idens {
        std::string season;
        std::string career;
        Int seasonRowid = -1;
        Int careerRowid = -1;
    };
    struct Found {
        bool lookedUp = false;
        GameStat* season = nullptr;
        GameStat* career = nullptr;
    };
    void lookUp(WriteTx& tx, const std::vector<std::string>& players);
    void addTo(WriteTx& tx, const GameStat& game, Int season, std::string& knownIden,
               Int& knownRowid, GameStat* Found::*slot);

    // Kept between writes.
    std::unordered_map<std::string, Idens> known_;
    // Of the current write.
    Int season_ = 0;
    std::unordered_map<std::string, Found> found_;
};

}  // namespace ostrel
