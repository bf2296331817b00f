// The trade offer screen: one trade between the user's club (team 1, the offer's receiving
// club) and another (team 2), each side's items with their values, the clubs' cap space after
// the trade and greatest needs, and the meter of team 2's interest. The user adds and removes
// items on either side, answers an offer a computer club sent (decline or counter), and with a
// full meter carries the trade out through the one execution every trade goes through.
#pragma once

#include "records/offer.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/trade/offer_totals.h"

namespace ostrel {

class TradeOfferVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(TradeOfferVC)

    void tem1Add();
    void tem2Add();
    void declineOfferAct();
    void counterOfferAct();
    void offerButtonAct();
    void makeAnotherOffer();
    void tradeHelp();
    void tradeHelpClose();

    bool resetOffer = false;
    double interestProgress = 0;
    // The other club's demand: drawn when the screen loads, kept while the user goes to the
    // selection screens and back.
    double interestFactor = 1;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    int tabIndex() const;
    void refreshOffer();
    void showTeam(int side, const TeamNew& club, Int capChange);
    void showOutcome(const std::string& header, const std::string& text, bool another);
    void carryOut(const std::string& header, const std::string& text);
    bool leftTable(const TableView& table) const;

    OfferTotals totals_;
};

}  // namespace ostrel
