// A club that offers the GM a job, as the season summary lists it: its name on its colour, the
// goal its owner sets and its three ratings.
#pragma once

#include "records/team.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

// The goal a club's owner sets for the coming season, from the club's rating (memoised per
// club, so every screen shows the same goal); nothing when the club has no record this season
// or no rating.
std::optional<std::string> clubGoalText(const TeamNew& club);

class AvailTmCellVC : public TableViewCell {
  public:
    AvailTmCellVC();
    void configure(const TeamNew& club, int row);

    ImageView* teamBg = nullptr;
    Label* teamName = nullptr;
    Label* teamGoal = nullptr;
    Label* defRat = nullptr;
    Label* offRat = nullptr;
    Label* ovrRat = nullptr;
};

}  // namespace ostrel
