// The preview of a club the GM might take: the owner's goal, the club's three ratings, its cap
// room and open roster places, and its roster by position or its staff by role with the head
// coach's schemes. The club's button takes it when the club is open to the GM; it reads "NOT
// INTERESTED" and does nothing otherwise.
#pragma once

#include <string>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

// The cap room text: "$20.0m", "$-2.5m" (millions, one decimal, halves away from zero).
std::string capRoomText(Int dollars);

class SelectTeamDetailVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(SelectTeamDetailVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void rosterStaffSegAction();
    void userTeamSetButton();

    int numberOfSections(TableView&) override;
    int numberOfRows(TableView&, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(TableView&, int section) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

  private:
    bool staffTab();
    void showCoachSummary();
    void reloadTable();

    TeamNew team_;
    Results<PlayerNew> tmPlayers_;
    Results<StaffNew> tmStaff_;
    std::vector<std::vector<PlayerNew>> playerSections_;
    std::vector<std::vector<StaffNew>> staffSections_;
};

}  // namespace ostrel
