// The league's statistics tables of one season: for every side (offence, defence, special
// teams) and view, the column titles, which lines a player table keeps, its default order and
// the key and first direction of each of the five value columns. One table serves the clubs'
// and the players' statistics; the sorts are stable, so rows with equal keys keep the order
// they had before.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "records/players.h"
#include "records/team.h"

namespace ostrel {

// A club's key in whole numbers: a field, tenths of it per game played, or tenths of one field
// per unit of another. A divisor below 1 counts as 1.
struct TeamStatKey {
    enum Kind { field, perGame, ratio };
    Kind kind;
    Int SeasonRecord::*value;
    Int SeasonRecord::*per = nullptr;
};
struct TeamStatColumn {
    TeamStatKey key;
    bool highFirst;
};
struct TeamStatView {
    std::array<std::string_view, 6> titles;  // the name column's, then the five columns'
    std::array<TeamStatColumn, 5> columns;
};

// A player's key; none for a column that does not sort.
using PlayerStatKey = double (*)(const GameStat&);
struct PlayerStatView {
    std::array<std::string_view, 6> titles;
    bool (*keeps)(const GameStat&);
    PlayerStatKey defaultOrder;
    // Every player column sorts highest first unless reversed.
    std::array<PlayerStatKey, 5> columns;
};

// `side` 0 offence, 1 defence, anything more special teams; a segment past the side's last
// counts as its last.
const TeamStatView& teamStatView(int side, int segment);
const PlayerStatView& playerStatView(int side, int segment);

Int teamStatKeyValue(const TeamStatKey& key, const SeasonRecord& record);

// The season lines the player view lists, in its default order.
std::vector<GameStat> playerStatRows(const PlayerStatView& view, const std::vector<GameStat>& lines);

// Reorders by column `column` of the view, in its first direction or, when `reversed`, the
// other; equal keys keep their order. A column without a key leaves the rows as they are.
void sortTeamStatRows(std::vector<SeasonRecord>& rows, const TeamStatView& view, int column,
                      bool reversed);
void sortPlayerStatRows(std::vector<GameStat>& rows, const PlayerStatView& view, int column,
                        bool reversed);

// The current season's season lines, most fantasy points first (equal ones in store order).
std::vector<GameStat> seasonStatLines(Int season);

}  // namespace ostrel
