// The contract talks with one player (the player in focus): a new contract, an extension, a
// restructure or the franchise tag. Press-and-hold steppers set the salary, bonus and years
// beside his asking terms; a distribution shapes the years; a table shows each year with the
// club's cap space; the competing offers open over the screen; the answer shows in a panel over
// everything, and each outcome is written at once.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "players/user_contract_talks.h"
#include "records/players.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class Button;
class Label;
class SegmentedControl;

// A rating's change: "" for none, "↑3", "↓2"; in dark grey, dark green or dark red.
std::string signedChangeText(Int change);
Color ratingChangeColor(Int change);

class MakeOfferVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(MakeOfferVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Modes: 0 new contract, 1 extension, 2 restructure, 3 franchise tag.
    void newContAct();
    void extContAct();
    void restructAct();
    void tagAct();
    void compOfferButtonAct();
    void compOfferDismiss();
    void reduceCapSegAct();
    void updateOfferLabels();
    void updateContractNav();
    void applyDarkModeSetting();

    // The steppers' steps, each given the tick of the press.
    void salaryDown(int tick);
    void salaryUp(int tick);
    void bonusDown(int tick);
    void bonusUp(int tick);
    void lengthDown(int tick);
    void lengthUp(int tick);

    void submitOfferButton();
    void responseButLAct();

    int navSelected = 0;
    bool segueAnotherOffer = true;
    Int salAmt = 0;
    Int bonAmt = 0;
    Int lengthAmt = 0;
    double contWeight = 0.5;
    HoldRepeat hold;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    const PlayerNew& player() const;
    ContractTerms currentTerms() const;
    void showPlayerPanel();
    void showStatus();
    void setInitialTerms();
    void showNavigationBar();
    void styleSegments();
    void alert(const std::string& title, const std::string& message);
    // The warnings whose confirming button makes the offer all the same.
    void warnOfHoldout();
    void warnOfCap(const std::string& message);
    void showOfferResponse();
    void showPanel(const char* symbol, const char* colour, const std::string& headline,
                   const std::string& valueTitle, const std::string& value,
                   const std::string& length, const std::string& feedback);
    void showDeclined(const ContractOutcome& outcome);
    void keepInFocus(const PlayerNew& player);

    std::array<PanelTab, 4> tabs_{};
    std::array<View*, 4> tabViews_{};
    View* contractOfferView_ = nullptr;
    View* restructureView_ = nullptr;
    View* tagOfferView_ = nullptr;
    View* tableOfferView_ = nullptr;
    View* compOffersView_ = nullptr;
    Button* compOfferButton_ = nullptr;
    SegmentedControl* reduceCapSeg_ = nullptr;
    SegmentedControl* restructSeg_ = nullptr;
    SegmentedControl* tagSeg_ = nullptr;
    TableView* contractTable_ = nullptr;
    TableView* compOfferTable_ = nullptr;
    View* responseView_ = nullptr;
    Button* responseButL_ = nullptr;
    std::vector<PlayerOffer> offersList_;
};

}  // namespace ostrel
