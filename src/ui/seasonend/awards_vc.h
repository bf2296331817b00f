// The season's awards: loading the screen settles the season (final ranks, the draft order
// that follows from them, and the awards, each given once per season), then one table lists
// the individual awards, the All-Pro team, the conference bowl squads or the coach of the year
// by a four-segment control. A row opens its player's card or its coach's profile.
#pragma once

#include <optional>

#include "records/players.h"
#include "records/staff.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class AwardsVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(AwardsVC)

    void awardsSegAction();
    void continueButton();

    int numberOfSections(TableView&) override;
    int numberOfRows(TableView&, int section) override;
    std::optional<std::string> titleForHeader(TableView&, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    int segment();
    // The player award behind a row of segments 0 to 2, or nothing when no award fills it.
    std::optional<Award> awardAt(IndexPath indexPath);
    std::optional<StaffAward> coachAt(IndexPath indexPath);

    Results<Award> mvpPlyr_, defPlyr_, offRookPlyr_, defRookPlyr_, allProPlyrs_, confBowlPlyrs_;
    Results<StaffAward> coachOfYr_;
};

}  // namespace ostrel
