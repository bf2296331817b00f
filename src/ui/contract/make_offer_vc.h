// The contract talks with one player (the player in focus): a new contract, an extension, a
// restructure or the franchise tag. Press-and-hold steppers set the salary, bonus and years
// beside his asking terms; a distribution shapes the years; a table shows each year with the
// club's cap space; the competing offers open over the screen; the answer shows in a panel over
// everything, and each outcome is written at once.
#pragma once

#include <string>
#include <vector>

#include "players/user_contract_talks.h"
#include "records/players.h"
#include "ui/talks/talks_parts.h"

namespace ostrel {

class SegmentedControl;

// The modes' shared actions, the steppers' steps, the distribution and the answer's button are
// the talks' own (ContractTalksVC); this screen adds the franchise tag as mode 3, the player's
// panel and the other clubs' offers.
class MakeOfferVC : public ContractTalksVC {
  public:
    OSTREL_SCREEN(MakeOfferVC)

    void tagAct();
    void compOfferButtonAct();
    void compOfferDismiss();
    void updateOfferLabels();
    void updateContractNav();

    void submitOfferButton() override;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

    void showModes() override { updateContractNav(); }
    Int contractLength() const override { return player().length; }
    Int salaryFloor() const override;
    Int lengthFloor() const override { return 1; }
    Int lengthCeiling() const override;
    const char* unwindSegue() const override { return "unwindFromOffer"; }

  private:
    const PlayerNew& player() const;
    ContractTerms currentTerms() const;
    void showPlayerPanel();
    void showStatus();
    void setInitialTerms();
    void showNavigationBar();
    // The warnings whose confirming button makes the offer all the same.
    void warnOfHoldout();
    void warnOfCap(const std::string& message);
    void showOfferResponse();
    void showDeclined(const ContractOutcome& outcome);

    View* tagOfferView_ = nullptr;
    View* tableOfferView_ = nullptr;
    View* compOffersView_ = nullptr;
    Button* compOfferButton_ = nullptr;
    SegmentedControl* tagSeg_ = nullptr;
    TableView* compOfferTable_ = nullptr;
    std::vector<PlayerOffer> offersList_;
};

}  // namespace ostrel
