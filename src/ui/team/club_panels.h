// What the club pages show of a club besides its depth chart, for the user's club or any
// other: the roster sections' titles with the counts its head coach's schemes rotate, its
// players' statistics of the season by category, its yards a game with their league ranks,
// its history in figures, and the tables of the statistics, schedule and history panels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/color.h"
#include "ui/kit/table_view.h"
#include "ui/look/stat_categories.h"

namespace ostrel {

class ViewController;

// "WR (4 REQUIRED)": the position and the players the club's head coach's schemes rotate there
// (the schemes read afresh, so a new head coach shows at the next reload).
std::string rosterSectionTitle(const TeamNew& club, std::string_view position);

// The season lines of a club's players, in their order, and the nine category lists of them.
struct ClubStatLists {
    std::vector<GameStat> all;
    std::array<std::vector<GameStat>, statCategoryCount> categories;
};
ClubStatLists buildStatLists(const std::vector<PlayerNew>& players);

// A summary figure and its colour; no colour keeps the label's own.
struct SummaryFigure {
    std::string text;
    std::optional<Color> color;
};
// Pass, rush and total yards a game with the club's league rank, gained (offPass, offRush,
// offTotal) then allowed (defPass, defRush, defTotal); "-" before its first game.
std::array<SummaryFigure, 6> clubStatsSummary(const TeamNew& club);

// Every season of the club: wins, losses and ties with the playoffs'; the share of its finished
// seasons that reached the playoffs ("-" before one has finished); its titles.
struct HistorySummary {
    std::string record;
    std::string playoffShare;
    std::string titles;
};
HistorySummary clubHistorySummary(const TeamNew& club);

// The club's games of the current season, its bye among them, by week.
Results<GameNew> clubSeasonGames(const TeamNew& club);

// The club's players in depth order: posOrder highest first, ties by the higher rating.
Results<PlayerNew> clubPlayersInDepthOrder(const TeamNew& club);

// A club's players in the sections of positionList, in their result's order (depth order); made
// again when the store has changed, as the result runs its query again.
class PositionSections {
  public:
    const std::vector<PlayerNew>& at(const Results<PlayerNew>& players, int section);

  private:
    std::vector<std::vector<PlayerNew>> sections_;
    std::uint64_t generation_ = 0;
    bool made_ = false;
};

// The statistics, schedule and history panels of a club page's table: their sections, rows,
// cells and heights, and what a tap on a row opens.
class ClubPanelTables {
  public:
    enum class Panel { Stats, Schedule, History };

    // Both club pages keep these three panels in the last three segments of their control
    // (2, 3, 4); the first two segments are each page's own.
    static std::optional<Panel> atSegment(int segment);

    // The cells the three panels dequeue.
    static void registerCells(TableView& table);

    TeamNew club;
    ClubStatLists stats;
    Results<GameNew> games;

    int sections(Panel panel) const;
    int rows(Panel panel, int section) const;
    TableViewCell& cell(Panel panel, TableView& table, IndexPath indexPath) const;
    double height(Panel panel, IndexPath indexPath) const;
    // The player of a statistics row, the game of a schedule row (never a bye); none for a
    // header row or any other row.
    std::optional<std::string> playerIdenAt(Panel panel, IndexPath indexPath) const;
    std::optional<GameNew> gameAt(Panel panel, IndexPath indexPath) const;
    // A tap on a row: a statistics row's player (when he is still stored) goes in focus and
    // `screen` opens him by `playerSegue`, a schedule row's game by `gameSegue`; any other row
    // does nothing.
    void openRow(Panel panel, IndexPath indexPath, ViewController& screen,
                 const std::string& playerSegue, const std::string& gameSegue) const;
};

}  // namespace ostrel
