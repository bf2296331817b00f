// The profile's two actions: the offer button's gate before the contract talks, and the
// release of one of the user's own staff within the owner's staff budget.
#include "records/game_state.h"
#include "records/selection.h"
#include "staff/staff_contracts.h"
#include "staff/staff_offers.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/office/staff_vc.h"
#include "ui/office/staff_vc_gate.h"

namespace ostrel {
namespace {

using Style = AlertController::ActionStyle;

// The gate's refusals: title, message and the one button that closes them.
struct GateAlert {
    StaffOfferGate gate;
    const char* title;
    const char* message;
    const char* button;
};
// A gate value with a row here is a refusal, and makeOfferButton searches this table before its
// switch. A new refusing value needs its row, or it falls through to the switch's default and
// opens the talks.
constexpr GateAlert gateAlerts[] = {
    {StaffOfferGate::NotAvailable, "Not Available!", "He is not free to join your staff", "OK"},
    {StaffOfferGate::NoVacancy, "No Vacancy!",
     "You must release existing staff before attempting to make this signing", "OK"},
    {StaffOfferGate::NotInterested, "Not Interested!",
     "I want to win Championships and I don't think I can do that here!", "OK"},
    {StaffOfferGate::Retiring, "Thanks!", "But I've decided to retire", "I understand"},
    {StaffOfferGate::OffersRejected, "Offers Already Rejected!", "Try again next week!", "OK"},
    {StaffOfferGate::NoHeadCoachToPoach, "No Head Coach Vacancy",
     "You may only poach to Head Coach if there is an existing vacancy", "OK"},
};

}  // namespace

// The cancel action has no handler, so the button only closes the box and leaves the profile as it
// was.
void StaffVC::alert(const std::string& title, const std::string& message,
                    const std::string& button) {
    auto box = AlertController::make(title, message);
    box->addAction(button, Style::Cancel);
    present(box);
}

void StaffVC::startTalks(bool headCoach) {
    // The flag must be set before the segue starts, because prepareForSegue copies it into the
    // talks screen. Setting it on every call also clears a true left by an earlier promotion or
    // poaching.
    hcPoach = headCoach;
    performSegue("makeOfferSegue", this);
}

void StaffVC::makeOfferButton() {
    const StaffNew& staff = selection().selectedStaff;
    const StaffOfferGate gate = staffOfferGate(staff);
    for (const GateAlert& a : gateAlerts)
        if (a.gate == gate) return alert(a.title, a.message, a.button);
    switch (gate) {
        case StaffOfferGate::PromoteOrManage: {
            auto choice = AlertController::make(
                "Promote or Manage",
                "Do you want to manage existing contract or promote to Head Coach (if vacancy)?");
            choice->addAction("Promote To HC", Style::Default, [this] {
                // The vacancy is checked when the action is tapped, so the question appears even
                // while no promotion is possible.
                if (userHeadCoachStays())
                    return alert("No Head Coach Vacancy",
                                 "You may only promote to Head Coach if there is an existing "
                                 "vacancy",
                                 "OK");
                startTalks(true);
            });
            choice->addAction("Manage Contract", Style::Default, [this] { startTalks(false); });
            choice->addAction("Cancel", Style::Cancel);
            present(choice);
            return;
        }
        case StaffOfferGate::Poach:
            return startTalks(true);
        // Whatever is neither refused by the table nor handled above goes to ordinary talks, with
        // no head coach flag.
        default:
            return startTalks(false);
    }
}

void StaffVC::releaseButton() {
    const StaffNew& staff = selection().selectedStaff;
    const std::string name = staff.fullName();
    // This case comes first, so a retiring member never reaches staffReleaseRefusal or the second
    // confirmation below. One tap on Release leads to releaseNow.
    if (staff.retiring) {
        auto box = AlertController::make("Release Staff", name + " is planning to retire anyway");
        box->addAction("Dismiss", Style::Destructive);
        box->addAction("Release", Style::Default, [this] { releaseNow(); });
        present(box);
        return;
    }
    if (auto refusal = staffReleaseRefusal(staff, gameState().curWeek)) {
        auto box = AlertController::make(refusal->title, refusal->message);
        box->addAction("Dismiss", Style::Destructive);
        present(box);
        return;
    }
    auto ask = AlertController::make("Release", "Do you want to release your " + staff.role + "?");
    // The handler runs after this method has returned, so it captures the name by value. The local
    // reference to the staff record must not be captured in its place.
    ask->addAction("Release " + name, Style::Destructive, [this, name] {
        auto sure = AlertController::make("Are You Sure?", name + " will become a Free Agent");
        sure->addAction("Release", Style::Destructive, [this] { releaseNow(); });
        sure->addAction("Cancel", Style::Cancel);
        present(sure);
    });
    ask->addAction("Cancel", Style::Cancel);
    present(ask);
}

void StaffVC::releaseNow() {
    Selection& s = selection();
    // When the release is turned down, nothing on the screen changes.
    if (!releaseStaffFromUserClub(s.selectedStaff, gameState().curWeek)) return;
    // Both copies are replaced, the one in focus and the one this tab keeps, because viewDidAppear
    // restores the focus from the tab's copy.
    if (auto fresh = store().find<StaffNew>(s.selectedStaff.iden)) {
        s.selectedStaff = *fresh;
        s.selectedStaffByTab[tabIndex()] = *fresh;
    }
    // The profile changes in place; the rest follows at the next appearance.
    release_->hidden = true;
    outlet<Label>("staffTeam")->text = "Free Agent";
    showNavigationBar(Color::systemLightGray());
    // numberOfRows counts the rows from the length in the focused record, so the reload has to
    // follow the refresh above.
    contractTable_->reloadData();
    outlet<Label>("contYears")->text = "0";
}

}  // namespace ostrel
