// A game seen from neither side: a game of the week, both clubs with their records and
// points, the result in colour once played, the user's game shaded with his side in bold; or a
// game that ended with a chosen score, with its week and season instead of the records.
#pragma once

#include "records/game.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class GameWeekCellVC : public TableViewCell {
  public:
    GameWeekCellVC();
    void configureWeekGame(const GameNew& game);
    void configureScoriGame(const GameNew& game, int row);

    Label* AwRecord = nullptr;
    Label* AwTeam = nullptr;
    Label* AwScore = nullptr;
    Label* HmRecord = nullptr;
    Label* HmTeam = nullptr;
    Label* HmScore = nullptr;
    Label* scoriWkYr = nullptr;

  private:
    void showScores(const GameNew& game);
};

}  // namespace ostrel
