// A club that offers the GM a job after the season: the new game's club preview, with the
// club's carried-over cap room counted and the goal its owner sets for the coming season. Its
// button takes the job: the club's name is kept for the season's roll-over and the screen goes
// back to the season summary.
#pragma once

#include "ui/newgame/select_team_detail_vc.h"

namespace ostrel {

class SelectTeamDetailPostVC : public SelectTeamDetailVC {
  public:
    OSTREL_SCREEN(SelectTeamDetailPostVC)
    void takeJob();

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
};

}  // namespace ostrel
