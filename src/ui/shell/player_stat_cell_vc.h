// A player's line of one statistics category in a game's box score (stored, or the working
// line of the game being played), and the category's header row with its column heads.
#pragma once

#include <array>
#include <string>

#include "records/players.h"
#include "sim/game_line.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view.h"
#include "ui/kit/table_view_cell.h"
#include "ui/shell/face_stack.h"
#include "ui/shell/stat_categories.h"

namespace ostrel {

// The four figures of a line in a category (0 passing ... 8 punt returns).
template <class Line>
std::array<std::string, 4> statFigures(const Line& line, int category);

class PlayerStatCellVC : public TableViewCell, public PlayerFaceOutlets {
  public:
    explicit PlayerStatCellVC(bool header = false);

    void configureStatHeader(int category);
    void configureStatRow(const GameStat& line, int category, int row);
    void configureLiveStatRow(const GameStatTemp& line, int category, int row);

    Label* statTitle = nullptr;
    Label* playerPos = nullptr;
    Label* playerID = nullptr;
    std::array<Label*, 4> details{};  // detailOne ... detailFour

  private:
    void showPlayer(const std::string& playerIden);
};

// The cell of a row of a table of players by category: one section per category, its
// header on row 0, then the category's lines of a finished game (GameStat) or the live one.
template <class Line>
TableViewCell& statCategoryCell(TableView& table, IndexPath indexPath,
                                const std::array<std::vector<Line>, statCategoryCount>& lists);

}  // namespace ostrel
