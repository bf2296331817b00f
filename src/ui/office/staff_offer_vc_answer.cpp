// Submitting an offer: the checks before he answers, his answer in the panel over the offer,
// the write of an accepted offer, and the escalation of declined ones to the end of the talks.
#include "core/random.h"
#include "players/user_contract_talks.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "staff/staff_contracts.h"
#include "ui/kit/button.h"
#include "ui/kit/segmented_control.h"
#include "ui/office/staff_offer_vc.h"

namespace ostrel {
namespace {

constexpr const char* anotherOffer = "MAKE ANOTHER OFFER";
constexpr const char* backToStaff = "BACK TO STAFF";

// What each accepted offer says.
struct Accepted {
    StaffOfferOutcome outcome;
    const char* headline;
    const char* valueTitle;
    const char* feedback;  // followed by the user's club where it ends in a blank
    const char* after;     // after the club's name
};
constexpr Accepted acceptedTexts[] = {
    {StaffOfferOutcome::Restructured, "SUCCESS", "TOTAL CONTRACT VALUE",
     "Happy to help the team achieve success this year", nullptr},
    {StaffOfferOutcome::Extended, "EXTENDED", "EXTENDED CONTRACT VALUE",
     "I'm delighted to extend my contract. Thanks for believing in me", nullptr},
    {StaffOfferOutcome::Promoted, "PROMOTED", "TOTAL CONTRACT VALUE",
     "Great offer. I'm delighted to step up as your new Head Coach", nullptr},
    {StaffOfferOutcome::Signed, "SIGNED", "TOTAL CONTRACT VALUE",
     "Great offer. I'm delighted to join ", ""},
    {StaffOfferOutcome::Poached, "POACHED", "TOTAL CONTRACT VALUE",
     "Great offer. I'm delighted to step up for ", " as your new Head Coach"},
};

}  // namespace

StaffOffer StaffOfferVC::currentOffer() const {
    return {static_cast<StaffOfferMode>(navSelected),
            salAmt,
            bonAmt,
            lengthAmt,
            contWeight,
            restructSeg_->selectedIndex(),
            poachForHC};
}

void StaffOfferVC::submitOfferButton() {
    // The answer is on screen: a second tap of the offer under it does nothing.
    if (!responseView_->hidden) return;
    const StaffNew staff = selection().selectedStaff;
    const StaffOffer offer = currentOffer();
    if (auto refusal = staffOfferRefusal(staff, offer))
        return alert(refusal->title, refusal->message);
    responseView_->hidden = false;
    const bool accepted = staffAcceptsOffer(staff, salAmt, bonAmt, lengthAmt);
    if (!accepted) return showDeclined(staff);
    const StaffOfferWrite written = writeAcceptedStaffOffer(staff, offer);
    if (!written.outcome) {
        responseView_->hidden = true;
        return alert(written.refusal->title, written.refusal->message);
    }
    Selection& sel = selection();
    keepInFocus(sel.selectedStaff, sel.selectedStaffByTab, written.staff);
    showAccepted(*written.outcome);
}

void StaffOfferVC::showAccepted(StaffOfferOutcome outcome) {
    responseButL_->title = backToStaff;
    segueAnotherOffer = false;
    const std::string& club = gameState().userTeam.name;
    // A restructure keeps his years: the answer shows the contract as it now runs.
    const bool restructured = outcome == StaffOfferOutcome::Restructured;
    for (const Accepted& a : acceptedTexts) {
        if (a.outcome != outcome) continue;
        showAnswer("checkmark.circle.fill", "RatDarkGreen", a.headline, a.valueTitle,
                   restructured ? "RESTRUCTURED" : offerValue(),
                   talksYears(restructured ? selection().selectedStaff.length : lengthAmt),
                   std::string(a.feedback) + (a.after ? club + a.after : ""));
    }
}

void StaffOfferVC::showDeclined(const StaffNew& before) {
    const std::string& user = gameState().userTeam.name;
    const bool farOff = gameState().offerResponse == "No";
    // His own man out of contract ends the talks on a far-off second offer; anyone else by an
    // even chance, however close the offer came.
    const bool ownExpired = before.team == user && before.length == 0;
    DeclineKind kind = DeclineKind::GoingElsewhere;
    if (before.offered == 0)
        kind = farOff ? DeclineKind::FirstFarOff : DeclineKind::FirstClose;
    else if (ownExpired && farOff)
        kind = DeclineKind::StillNotClose;
    else if (randomBelow(2) == 1)
        kind = DeclineKind::GettingCloser;
    else if (ownExpired || before.team == user)
        kind = DeclineKind::NoLongerInterested;
    const TalksDecline answer = talksDecline(kind);
    showAnswer("xmark.circle.fill", "RatDarkRed", "DECLINED",
               navSelected == 0 ? "TOTAL CONTRACT VALUE" : "EXTENDED CONTRACT VALUE", offerValue(),
               talksYears(lengthAmt), answer.feedback);
    responseButL_->title = answer.more ? anotherOffer : backToStaff;
    segueAnotherOffer = answer.more;
    // The coin's one more try leaves the count of his answers as it was.
    if (kind != DeclineKind::GettingCloser) {
        Selection& sel = selection();
        keepInFocus(sel.selectedStaff, sel.selectedStaffByTab, countAnsweredStaffOffer(before));
    }
}

}  // namespace ostrel
