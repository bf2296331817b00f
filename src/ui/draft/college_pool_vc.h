// The college pool: the college players of the coming drafts, best scouted first, narrowed by a
// position segment and by one of two toggles, the players old enough for the draft or the
// latest intake of freshmen. A row opens the player's page.
#pragma once

#include "records/players.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class CollegePoolVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(CollegePoolVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void eligAct();
    void newIntakeAct();
    void posSegAct() { filterCollegeList(); }
    void filterCollegeList();

    Results<PlayerNew> baseCollegePlayerList;
    Results<PlayerNew> collegePlayerList;
    bool eligFlag = false;
    bool newIntakeFlag = false;

    int numberOfRows(TableView&, int) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void styleSegments();
};

}  // namespace ostrel
