// One draft pick: the club that holds it, its season, round and number, and the club that first
// owned it. Browsing, a button starts a trade offer for it (until the deadline after week 8);
// in trade mode an icon puts the pick into the offer being built or takes it out, and goes back
// to the offer.
#pragma once

#include "ui/kit/view_controller.h"

namespace ostrel {

class TradePickDetailVC : public ViewController {
  public:
    OSTREL_SCREEN(TradePickDetailVC)

    void tradeButAct();
    void tradeAct();

    // Raised by the trade screens before the page loads.
    bool tradeFlag = false;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    void showPick();
};

}  // namespace ostrel
