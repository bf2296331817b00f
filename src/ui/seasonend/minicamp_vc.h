// The head coach's review of the user's players: this season's rookies, the players who
// improved and those who declined since their previous season, with the head coach's name and
// face. Opened from a minicamp or development mail, and once at the end of the season after
// the awards, when it leads on to the season summary.
#pragma once

#include <vector>

#include "records/players.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

struct ReviewLists {
    std::vector<PlayerNew> rookies;
    std::vector<PlayerNew> improving;
    std::vector<PlayerNew> declining;
};
// The user club's players in the three lists, each from the highest current overall down (the
// rookies in draft order).
ReviewLists buildReviewLists();

class MinicampVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(MinicampVC)

    void rookieAct();
    void improvAct();
    void declineAct();
    const ReviewLists& lists() const { return lists_; }
    int navSelected() const { return navSelected_; }

    int numberOfRows(TableView&, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void styleReviewTabs();
    void showHeadCoach();
    void choose(int list);
    const std::vector<PlayerNew>& selectedList() const;

    ReviewLists lists_;
    int navSelected_ = 0;
    std::vector<PanelTab> tabs_;
};

}  // namespace ostrel
