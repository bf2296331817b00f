// One club of the grid of clubs: its code, its overall rating and its colour, or all in grey
// when the club is not interested in the GM.
#pragma once

#include "records/team.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class SelectTeamCellVC : public TableViewCell {
  public:
    SelectTeamCellVC();

    // Reads the GM's reputation and the rating order afresh on every call.
    void configureTeamCell(const TeamNew& team);

    Label* tmName = nullptr;
    Label* tmOvr = nullptr;
    Label* ovrLabel = nullptr;
    ImageView* tmCirle = nullptr;
    ImageView* tmPrimary = nullptr;
};

}  // namespace ostrel
