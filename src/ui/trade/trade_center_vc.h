// The trade centre: this season's offers computer clubs have sent the user and he has not
// answered yet (each opens the trade offer screen), the league's trades carried out this
// season, and the ways to the league's trade block, all its players and its draft picks, from
// which the user starts a trade of his own. It keeps the roster tab's badge of open offers.
#pragma once

#include <vector>

#include "records/offer.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class TradeCenterVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(TradeCenterVC)

    void tradeOfferSegAct();
    void tradeBlockAct();
    void allPlayersAct();
    void allPicksAct();

    std::vector<OfferNew> userTradeOffers;
    std::vector<OfferNew> completedTradeOffers;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    void buildLists();
    void showHeader();
    void openList(const std::string& mode, std::optional<bool> tradeBlockOnly);
};

}  // namespace ostrel
