// The contract talks with one staff member: a new contract (a free agent, another club's
// coordinator poached as head coach, an own coach promoted to it), an extension or a
// restructure of an own member's contract. Press-and-hold steppers set the salary, bonus and
// years; a distribution shapes the years; a table shows each year with that season's staff
// budget room; the offer is answered in a panel over the screen, and an accepted one is
// written at once.
#pragma once

#include <string>

#include "staff/staff_offers.h"
#include "ui/talks/talks_parts.h"

namespace ostrel {

// The modes' actions, the steppers' steps, the distribution and the answer's button are the
// talks' own (ContractTalksVC); this screen adds the staff member's header, his asking terms or a
// head coach's, and the year rows against the staff budget.
class StaffOfferVC : public ContractTalksVC {
  public:
    OSTREL_SCREEN(StaffOfferVC)

    void showSelectedTab();
    void refreshOfferLabels();

    void submitOfferButton() override;

    bool poachForHC = false;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

    void showModes() override { showSelectedTab(); }
    Int contractLength() const override;
    Int salaryFloor() const override;
    Int lengthFloor() const override;
    Int lengthCeiling() const override { return maxYears(); }
    const char* unwindSegue() const override { return "unwindFromStaffOffer"; }

  private:
    StaffOffer currentOffer() const;
    void setInitialTerms();
    void showNavigationBar();
    void showAccepted(StaffOfferOutcome outcome);
    void showDeclined(const StaffNew& before);
    Int maxYears() const;
};

}  // namespace ostrel
