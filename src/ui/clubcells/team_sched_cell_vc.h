// One week of a club's schedule seen from that club: the week, the opponent with "vs" or "@"
// and his record, both scores, the club's own score shaded by the result; a bye is greyed.
// The header prototype ("teamScheduleHeader") carries the column heads only.
#pragma once

#include "records/game.h"
#include "records/team.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class TeamSchedCellVC : public TableViewCell {
  public:
    explicit TeamSchedCellVC(bool header = false);
    void configureSchedGame(const GameNew& game, const TeamNew& club, int row);

    Label* weekNumLabel = nullptr;
    Label* gameOpponentLabel = nullptr;
    Label* gameOppoRecord = nullptr;
    Label* aScore = nullptr;
    Label* hScore = nullptr;
    Label* scoreDiv = nullptr;
};

}  // namespace ostrel
