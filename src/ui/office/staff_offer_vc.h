// The contract talks with one staff member: a new contract (a free agent, another club's
// coordinator poached as head coach, an own coach promoted to it), an extension or a
// restructure of an own member's contract. Press-and-hold steppers set the salary, bonus and
// years; a distribution shapes the years; a table shows each year with that season's staff
// budget room; the offer is answered in a panel over the screen, and an accepted one is
// written at once.
#pragma once

#include <string>

#include "staff/staff_offers.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class Button;
class Label;
class SegmentedControl;

class StaffOfferVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(StaffOfferVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Modes: 0 a new contract, 1 an extension, 2 a restructure.
    void newContAct();
    void extContAct();
    void restructAct();
    void reduceCapSegAct();
    void restructSegAct();
    void showSelectedTab();
    void refreshOfferLabels();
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
    bool poachForHC = false;
    HoldRepeat hold;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    StaffOffer currentOffer() const;
    void setInitialTerms();
    void showTerms();
    void styleSegments();
    void showNavigationBar();
    void alert(const std::string& title, const std::string& message);
    void showAnswer(bool accepted);
    void showAccepted(StaffOfferOutcome outcome);
    void showDeclined(const StaffNew& before);
    Int maxYears() const;

    std::array<PanelTab, 3> tabs_{};
    std::array<View*, 3> tabViews_{};
    View* contractOfferView_ = nullptr;
    View* restructureView_ = nullptr;
    SegmentedControl* reduceCapSeg_ = nullptr;
    SegmentedControl* restructSeg_ = nullptr;
    TableView* contractTable_ = nullptr;
    View* responseView_ = nullptr;
    Button* responseButL_ = nullptr;
};

}  // namespace ostrel
