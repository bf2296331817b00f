// The three save slots: each shows a summary of its save or that it is empty, and offers to
// load the save, start a new game in an empty slot, or delete the save after asking. A slot
// whose file cannot be used says why (damaged, not a save of the game, newer, older and beyond
// bringing up, cut short in another program's change, read-only), with the store's message
// beneath (for a damaged save, what was found where); a damaged save, one beyond bringing up
// and one cut short can be deleted, and the last loaded. Showing the slots writes nothing to
// their files.
//
// A load runs from LOAD to the club's first screen (or the page of a save whose league was never
// built). One that meets a failure ends there: its screens give way to the slots again, and when
// the failure is damage of the save, that save is shown damaged at its slot, with the failure's
// reason and the way to delete it, for the rest of the run (nothing of it is written: the next
// run looks at the file afresh). So does the game, later, when a failure leaves the league's
// pass unfinished (the next load goes on with it), or leaves a save that its slot, as it now
// stands, will not load (the alert says it must be mended or deleted first).
#pragma once

#include <array>
#include <string>

#include "core/clock.h"
#include "league/save_games.h"
#include "store/slots.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class Failure;
class Label;

// "M/d/y @ HH:mm" in the local time zone: 14 March 2026 at 18:05 -> "3/14/2026 @ 18:05".
std::string slotDateText(Date date);
// "45-30-1 (2 RINGS)" from the GM's career totals.
std::string slotRecordText(long wins, long losses, long ties, long rings);

class SlotsVC : public ViewController {
  public:
    OSTREL_SCREEN(SlotsVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // The outlets of one slot.
    struct SlotOutlets {
        Label* last;
        Label* week;
        Label* season;
        Label* team;
        Label* record;
        Label* empty;
        Label* problem;  // why a file that cannot be used is so
        Button* deleteButton;
        Button* load;
        Button* newButton;
    };
    const SlotOutlets& slot(int number) const {
        return slots_.at(static_cast<std::size_t>(number - 1));
    }

    void loadSlotGame(int slot);
    void continueSlotGame();
    void newSlotGame(int slot);
    void confirmDeleteSlot(int slot);
    void deleteSlotGame(int slot);
    void backToMain();

    // The load under way has reached the club (or the page of a league never built), or ended.
    static void loadArrived();

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    void fillSummary(int slot);
    void fillSaveSummary(int slot, const SlotSummary& summary);
    void showSummaryLabels(int slot, bool shown);
    void showEmpty(int slot);
    void showProblem(int slot, StoreFileState state, const std::string& message);
    void showAlert(const std::string& title, const std::string& message);
    void loadFailed(int slot, const Failure& failure);
    // Follows the game entered from slot `slot` for a failure that ends it.
    void watchGame(int slot);
    std::array<SlotOutlets, 3> slots_{};
};

}  // namespace ostrel
