// The cell of the league's history rows: a season's champions, a Hall-of-Fame player or coach,
// and a record-book entry. One class serves the three prototypes; each configure call reads
// what its row shows from the store at that moment and shades the row by its index.
#pragma once

#include <string>

#include "records/game.h"
#include "records/players.h"
#include "records/staff.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"

namespace ostrel {

class RecordCellVC : public TableViewCell, public PlayerFaceOutlets {
  public:
    enum class Prototype { Champion, HallOfFame, Record };
    // "ChampsCell" a season's final; "HOFCell" (or "hofCell") a Hall-of-Fame member;
    // "RecordCell" a record-book entry. Any other identifier stops the program.
    explicit RecordCellVC(std::string reuseIdentifier);
    Prototype prototype() const { return prototype_; }

    // The final's winner with its season's record, the beaten finalist and the score.
    void configureChampion(const GameNew& game, int row);
    // The holder of a category's record in the scope of the row: 0 a game, 1 a regular season,
    // anything more a career.
    void configureRecord(const GameStat& stat, const std::string& category, int row);
    void configureHofPlayer(const PlayerNew& player, int row);
    void configureHofStaff(const StaffNew& staff, int row);

    // Champion.
    ImageView* tmBgColor = nullptr;
    Label* tmName = nullptr;
    Label* yrChamps = nullptr;
    Label* tmChamps = nullptr;
    Label* tmLose = nullptr;
    Label* gmResult = nullptr;
    // Hall of Fame.
    Label* playerPoints = nullptr;
    Label* playerName = nullptr;
    Label* playerYears = nullptr;
    Label* playerPick = nullptr;
    Label* playerAwards = nullptr;
    Label* playerStats = nullptr;
    Label* playerTeams = nullptr;
    // Record book.
    Label* plyrName = nullptr;
    Label* plyrRecordType = nullptr;
    Label* plyrRecordStat = nullptr;
    Label* plyrRecordDetail = nullptr;

  private:
    void buildChampion();
    void buildHallOfFame();
    void buildRecord();
    void showFace(const std::vector<std::string>& appearance);
    Prototype prototype_;
};

}  // namespace ostrel
