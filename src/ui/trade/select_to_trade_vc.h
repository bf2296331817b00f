// What one club can put into the trade being built: its contracted players by position group,
// or its draft picks not yet used. A row opens the player card or the pick's page in trade
// mode, which puts the item in or takes it out and goes straight back to the offer.
#pragma once

#include <vector>

#include "records/draft_pick.h"
#include "records/players.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class SelectToTradeVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(SelectToTradeVC)

    void playerAct();
    void pickAct();
    void pickPlayerSegAction();
    void loadTradeList();

    // Players (0) or picks (1); kept between openings, so the screen opens on the list shown
    // last.
    static int tradeSelectMode;
    std::vector<PlayerNew> tradeSelectPlayers;
    std::vector<DraftPickNew> tradeSelectPicks;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
};

}  // namespace ostrel
