// Submitting an offer: the refusals and warnings before it, the tag, the offer filed for free
// agency or the player's answer in the panel over the talks, and where the panel's button leads.
#include "players/player_contracts.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "ui/contract/make_offer_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/look/list_texts.h"
#include "ui/talks/talks_parts.h"

namespace ostrel {
namespace {

// Where this file sets the button's title it sets segueAnotherOffer with it: true beside this
// title, false beside the next one.
constexpr const char* anotherOffer = "MAKE ANOTHER OFFER";
constexpr const char* backToPlayer = "BACK TO PLAYER";

}  // namespace

// The tab number is cast straight to ContractMode, so the order of the tabs in loadView has to
// match the enumerators: tab 3 is the tag, for instance. The last field is true when the segment
// stands on index 1, FRANCHISE TAG, and false on NO.
ContractTerms MakeOfferVC::currentTerms() const {
    return {static_cast<ContractMode>(navSelected),
            salAmt,
            bonAmt,
            lengthAmt,
            contWeight,
            restructSeg_->selectedIndex(),
            tagSeg_->selectedIndex() == 1};
}

// "No" carries no action, so nothing is submitted. "Yes" goes straight to showOfferResponse, which
// reads the terms from the screen again instead of taking the ones already checked.
void MakeOfferVC::warnOfHoldout() {
    using Style = AlertController::ActionStyle;
    auto box = AlertController::make("Player Holdout Threat", tagHoldoutMessage(player()));
    box->addAction("No", Style::Destructive);
    box->addAction("Yes", Style::Default, [this] { showOfferResponse(); });
    present(box);
}

void MakeOfferVC::warnOfCap(const std::string& message) {
    using Style = AlertController::ActionStyle;
    auto box = AlertController::make("Salary Cap Warning", message);
    box->addAction("Continue", Style::Default, [this] { showOfferResponse(); });
    box->addAction("Cancel", Style::Cancel);
    present(box);
}

// The checks run from firm to soft: a refusal ends in an alert with no way on, while the holdout
// and cap boxes can still lead to showOfferResponse. One tap raises at most one of them, so a tag
// with both a holdout threat and a cap warning shows just the holdout box.
void MakeOfferVC::submitOfferButton() {
    // The answer is on screen: a second tap of the button under it does nothing.
    if (!responseView_->hidden) return;
    const PlayerNew& p = player();
    const ContractTerms terms = currentTerms();
    if (auto refusal = contractOfferRefusal(p, terms))
        return alert(refusal->title, refusal->message);
    // The tag he may hold out over goes ahead on "Yes" whatever the cap.
    if (terms.mode == ContractMode::FranchiseTag && tagHoldoutThreat(p)) return warnOfHoldout();
    if (auto warning = contractCapWarning(p, terms)) return warnOfCap(*warning);
    showOfferResponse();
}

void MakeOfferVC::showOfferResponse() {
    // Tested again because the warnings' buttons call this method directly, past the test in
    // submitOfferButton. Without it an offer could be submitted while an answer is already
    // showing.
    if (!responseView_->hidden) return;
    const PlayerNew seen = player();
    const ContractTerms terms = currentTerms();
    // Worked out before the offer is submitted, from the same record that goes into it. The other
    // modes leave a default schedule, so its front() may be read in the Tagged case alone.
    const PaymentSchedule tag =
        terms.mode == ContractMode::FranchiseTag ? franchiseTagContract(seen) : PaymentSchedule{};
    const ContractOutcome outcome = submitContractOffer(seen, terms);
    Selection& sel = selection();
    // This comes ahead of the switch, so the outcome's player goes to the selection whichever kind
    // of answer came back.
    keepInFocus(sel.selectedPlayer, sel.selectedPlayerByTab, outcome.player);
    using Kind = ContractOutcome::Kind;
    const std::string value = offerValue();
    constexpr Symbol check = "checkmark.circle.fill";
    switch (outcome.kind) {
        case Kind::NotWritten:
            return alert("Offer Not Made",
                         "His contract situation changed before the offer was made. Nothing "
                         "was changed.");
        case Kind::Tagged:
            // The tag is shown as a single year: a first-year salary of 18 and bonus of 2 are
            // passed to contractMoney as 20.
            showAnswer(check, "RatDarkGreen", "TAG APPLIED", "EXTENDED CONTRACT VALUE",
                       contractMoney(tag.salary.front() + tag.bonus.front()), "1 Year",
                       "I'm ready to talk about a big new contract when you are!");
            // Ready for a long-term extension.
            navSelected = 1;
            updateContractNav();
            contractTable_->reloadData();
            return;
        case Kind::Filed:
            showAnswer(check, "RatAmber", "OFFER RECEIVED", "TOTAL CONTRACT VALUE", value,
                       talksYears(lengthAmt),
                       "Thanks. I'll review your offer and respond next week.");
            responseButL_->title = backToPlayer;
            segueAnotherOffer = false;
            return;
        case Kind::Accepted:
            responseButL_->title = backToPlayer;
            segueAnotherOffer = false;
            // A restructure has no new total to show, and its years come from the returned
            // player's length, not from the years stepper as in the cases below.
            if (terms.mode == ContractMode::Restructure)
                return showAnswer(check, "RatDarkGreen", "SUCCESS", "TOTAL CONTRACT VALUE",
                                  "RESTRUCTURED", talksYears(outcome.player.length),
                                  "Happy to help the team achieve success this year");
            if (terms.mode == ContractMode::Extension)
                return showAnswer(
                    check, "RatDarkGreen", "EXTENDED", "EXTENDED CONTRACT VALUE", value,
                    talksYears(lengthAmt),
                    "I'm delighted to extend my contract. Thanks for believing in me");
            return showAnswer(check, "RatDarkGreen", "SIGNED", "TOTAL CONTRACT VALUE", value,
                              talksYears(lengthAmt),
                              "Great offer. I'm delighted to join " + gameState().userTeam.name);
        case Kind::Declined:
            return showDeclined(outcome);
    }
}

void MakeOfferVC::showDeclined(const ContractOutcome& outcome) {
    // A restructure was judged on the contract it would leave him: show that one.
    const JudgedTerms judged = judgedTerms(player(), currentTerms());
    const TalksDecline answer = talksDecline(outcome.decline);
    // The value is the yearly salary and bonus times the years: 10 and 2 over 3 years give 36.
    showAnswer("xmark.circle.fill", "RatDarkRed", "DECLINED",
               navSelected == 0 ? "TOTAL CONTRACT VALUE" : "EXTENDED CONTRACT VALUE",
               contractMoney((judged.salary + judged.bonus) * judged.years),
               talksYears(judged.years), answer.feedback);
    responseButL_->title = answer.more ? anotherOffer : backToPlayer;
    segueAnotherOffer = answer.more;
}

}  // namespace ostrel
