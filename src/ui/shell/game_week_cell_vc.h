// A game of the week seen from neither side: both clubs with their records and points, the
// result in colour once played, the user's game shaded with his side in bold.
#pragma once

#include "records/game.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class GameWeekCellVC : public TableViewCell {
  public:
    GameWeekCellVC();
    void configureWeekGame(const GameNew& game);

    Label* AwRecord = nullptr;
    Label* AwTeam = nullptr;
    Label* AwScore = nullptr;
    Label* HmRecord = nullptr;
    Label* HmTeam = nullptr;
    Label* HmScore = nullptr;
};

}  // namespace ostrel
