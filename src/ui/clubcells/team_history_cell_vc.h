// One season of a club's history: the season, its regular-season record and, once the season
// is over, how far the club went in the playoffs, its final rank and a cup for a title. The
// header prototype ("historyHeaderCell") carries the column heads only.
#pragma once

#include "records/team.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class TeamHistoryCellVC : public TableViewCell {
  public:
    explicit TeamHistoryCellVC(bool header = false);
    // Row r shows the save's season r (the first season at row 1).
    void configureHistorySeason(const TeamNew& club, int row);

    Label* sznLabel = nullptr;
    Label* regRecLabel = nullptr;
    Label* playoffLabel = nullptr;
    Label* rankLabel = nullptr;
    ImageView* bowlLabel = nullptr;
};

}  // namespace ostrel
