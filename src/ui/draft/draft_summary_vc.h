// The draft summary: one club's draft class of this season with the club's ratings, its rank of
// the season before and a grade for the class; the buttons and swipes step through all 32
// clubs, starting at the user's. A row opens the player's page.
#pragma once

#include <string>

#include "records/players.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

// The grade of a club's class and the name of its colour: the places in their class of the
// players it took against the picks it spent on them; "N/A" while the class has no true scores.
std::pair<std::string, std::string> draftClassGrade(const std::vector<PlayerNew>& drafted);

class DraftSummaryVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(DraftSummaryVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void teamUp();
    void teamDown();
    void handleGesture(SwipeDirection direction);
    void showDraftSummary();

    Results<PlayerNew> draftedPlyrs;
    TeamNew selDraftTm;
    int selDraftTmPos = 0;

    int numberOfRows(TableView&, int) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
};

}  // namespace ostrel
