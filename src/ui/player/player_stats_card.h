// One cell of a player's statistics grid: a game, a season's totals, a career season, the
// post-season or the career, one column per statistic of his position. The player card lays
// the grid out; each cell finds its line, picks its column's figure and writes it, or shows the
// season's award badges.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/players.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"

namespace ostrel {

// The rows of the grid: a game of a season ("week"), the season's total under its games
// ("season"), a season of the career ("careerSeason"), the post-season ("careerPost") and the
// career total ("career").
enum class StatCardMode { week, season, careerSeason, careerPost, career };

// The column keys of a position's grid in a mode's layout: the game layout (week, season) reads
// "Week", "Team", "Vs" and the statistics; the career layout "Week", "Award", "Team", "Games"
// and the statistics. The card sizes its grid from these.
std::vector<std::string_view> statCardColumns(std::string_view basePosition, StatCardMode mode);

// What the cells of one grid row read, fetched once for the row: its lines, the player's club of
// that season (from his sheet) and the season's awards.
struct StatCardRow {
    StatCardMode mode = StatCardMode::week;
    Int season = 0;
    int row = 0;
    std::vector<std::string_view> columns;
    std::optional<GameStat> game;  // "week": the player's line of that game
    std::vector<GameStat> lines;   // the season lines, the career lines, or the post line
    std::optional<std::string> sheetTeam;
    std::optional<Award> award;
};

// The row for `player` in `mode`: `season` is the row's season (the current one for the post and
// career rows), `row` the grid row (the week number of a game row).
StatCardRow statCardRow(const PlayerNew& player, Int season, int row, StatCardMode mode);

// The text of a column of a row.
std::string statCardText(const StatCardRow& row, int column);

class PlayerStatsCardCell : public CollectionViewCell {
  public:
    PlayerStatsCardCell();

    // Fills the cell at `column` of the grid row: reads the row's records itself.
    void configureStatCard(const PlayerNew& player, Int season, int column, int row,
                           StatCardMode mode);
    // The same from a row read once for all its cells.
    void configureStatCard(const StatCardRow& row, int column);

    Label* titleLabel = nullptr;
    ImageView* ringImg = nullptr;
    ImageView* potyImg = nullptr;
    ImageView* allProImg = nullptr;
};

}  // namespace ostrel
