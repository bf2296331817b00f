// The between-phase screen: where the game lands whenever the league moves on. Before it
// appears it reloads the game state and shows the page of the point just reached; once on show
// it runs the season driver's pass, and its continue button leads back to the club's tab bar.
#pragma once

#include <string>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class UnwindVC : public ViewController, public TableDataSource {
  public:
    OSTREL_SCREEN(UnwindVC)

    // The page's lists, filled on every appearance.
    std::vector<PlayerNew> draftedTeamPlayers;
    std::vector<PlayerNew> topFreeAgents;
    std::vector<PlayerNew> rookiePoolList;
    std::vector<PlayerNew> hofInductees;
    std::vector<StaffNew> hofInducteesStaff;
    std::vector<PlayerNew> expiringPlyrs;

    int numberOfSections(TableView&) override;
    int numberOfRows(TableView&, int section) override;
    TableViewCell& cellForRow(TableView&, IndexPath) override;

    void continueAction();

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void buildPhasePage();
    void fillLists();

    View* newGameView_ = nullptr;
    Label* headerBanner_ = nullptr;
    Label* headline_ = nullptr;
    ImageView* headlineImage_ = nullptr;
    Label* caption_ = nullptr;
    Label* content_ = nullptr;
    View* preSeasonTableView_ = nullptr;
    Label* preSeasonTitle_ = nullptr;
    TableView* preSeasonTable_ = nullptr;
    Label* weekNum_ = nullptr;
    Button* continueButton_ = nullptr;
    Button* draftSummaryButton_ = nullptr;
    Label* loadingLabel_ = nullptr;
};

}  // namespace ostrel
