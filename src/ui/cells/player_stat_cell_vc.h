// A player's line of one statistics category (stored, or the working line of the game being
// played), the category's header row with its column heads, and a club's cap commitments of
// one season with the fixed head and foot of the cap table.
#pragma once

#include <array>
#include <string>

#include "records/players.h"
#include "records/team.h"
#include "sim/game_line.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"
#include "ui/look/stat_categories.h"

namespace ostrel {

// The four figures of a line in a category (0 passing ... 8 punt returns).
template <class Line>
std::array<std::string, 4> statFigures(const Line& line, int category);

class PlayerStatCellVC : public TableViewCell, public PlayerFaceOutlets {
  public:
    // "playerHeaderCell", "playerStatCell", "capHeaderCell", "capCell", "capCellExplainer".
    enum class Prototype { StatHeader, Stat, CapHeader, Cap, CapExplainer };
    explicit PlayerStatCellVC(Prototype prototype);
    explicit PlayerStatCellVC(bool header = false)
        : PlayerStatCellVC(header ? Prototype::StatHeader : Prototype::Stat) {}

    void configureStatHeader(int category);
    void configureStatRow(const GameStat& line, int category, int row);
    void configureLiveStatRow(const GameStatTemp& line, int category, int row);
    // The club's salaries, bonuses, dead money, carried-over space, space left and rookie
    // reserve of one season, the current one or a later one.
    void configureCapSeason(const TeamNew& club, Int season, int row);

    Label* statTitle = nullptr;
    Label* playerPos = nullptr;
    Label* playerID = nullptr;
    std::array<Label*, 4> details{};  // detailOne ... detailFour
    Label* sznLabel = nullptr;
    Label* salLabel = nullptr;
    Label* bonLabel = nullptr;
    Label* deadLabel = nullptr;
    Label* carryLabel = nullptr;
    Label* spaceLabel = nullptr;
    Label* drftReq = nullptr;

  private:
    void buildStat(bool header);
    void buildCap(bool header);
    void showPlayer(const std::string& playerIden);
};

// The cell of a row of a table of players by category: one section per category, its
// header on row 0, then the category's lines of a finished game (GameStat) or the live one.
template <class Line>
TableViewCell& statCategoryCell(TableView& table, IndexPath indexPath,
                                const std::array<std::vector<Line>, statCategoryCount>& lists);

}  // namespace ostrel
