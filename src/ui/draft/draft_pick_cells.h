// The two pick cells of the draft room: an item of the strip of picks to come (the club holding
// it, in bold when it is the user's) and a row of the picks-to-come tab (the club, its three
// greatest needs, its three strongest positions, the round and pick).
#pragma once

#include "records/draft_pick.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class UpcomingCellVC : public TableViewCell {
  public:
    UpcomingCellVC();
    void configurePick(const DraftPickNew& pick);
    Label* detailText = nullptr;
};

class DraftPicksCellVC : public TableViewCell {
  public:
    DraftPicksCellVC();
    // The pick of the 0-based overall index of this season; a missing pick changes nothing.
    void configurePick(Int index);
    ImageView* temCircle = nullptr;
    Label* temName = nullptr;
    Label* temNeeds = nullptr;
    Label* temStrength = nullptr;
    Label* plyrRd = nullptr;
    Label* plyrPick = nullptr;
};

}  // namespace ostrel
