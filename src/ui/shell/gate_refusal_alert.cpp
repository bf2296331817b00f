/*
 * Leads the user from a refused advance through up to three alerts. The first offers a jump to a
 * club tab; for the player cap and the staff budget it also opens a second that asks for
 * confirmation, and a third then tells the outcome. Nobody is removed before the second alert is
 * confirmed. The button handlers refer to the presenting screen without owning it, so it has to
 * outlive the alerts it shows.
 */
#include "ui/shell/gate_refusal_alert.h"

#include <functional>
#include <string>

#include "core/format.h"
#include "league/team_cap.h"
#include "records/game_state.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/shell/club_tabs.h"

namespace ostrel {
namespace {

using Style = AlertController::ActionStyle;

void selectClubTab(ViewController& screen, int index) {
    // A screen that sits in no tab bar gets a null pointer here, and the tap then selects nothing.
    if (TabBarController* tabs = screen.tabBarController()) tabs->setSelectedIndex(index);
}

// The alert after the removal: who went, or why nobody could.
struct RemovalOutcome {
    std::string title;
    std::string message;
};

// The removal of one person at random, and the alert that names him.
void askRemoval(ViewController& screen, const std::string& title, const std::string& message,
                const std::string& button, std::function<RemovalOutcome()> remove) {
    auto ask = AlertController::make(title, message);
    // The handler runs after this function has returned, so it takes its own copy of `remove` but
    // only a reference to the screen.
    ask->addAction(button, Style::Destructive, [&screen, remove] {
        // The removal runs first because its outcome supplies both texts of the closing alert.
        const RemovalOutcome outcome = remove();
        auto done = AlertController::make(outcome.title, outcome.message);
        done->addAction("OK", Style::Default);
        screen.present(done);
    });
    // Cancel carries no handler, so `remove` is not called.
    ask->addAction("Cancel", Style::Default);
    screen.present(ask);
}

std::string millions(Int dollars) {
    return "$" + millionsRounded(dollars) + "M";
}

RemovalOutcome removePlayers() {
    // The club is looked up when the removal is confirmed, not when the refusal was made, so the
    // figures are those of that moment.
    const TeamNew club = teamNamed(gameState().userTeam.name);
    // This test comes before any release: if the club would still be over the cap with its
    // releases made, the function returns early and no player is lost in vain. An overage of
    // exactly 0 counts as within the cap.
    if (const Int over = capOverageAfterReleases(club); over > 0)
        return {"Cannot Get Under The Cap",
                "Releasing players cannot bring your club under the salary cap: with its dead "
                "money of " +
                    millions(club.deadCap) + " it stays " + millions(over) +
                    " over. Nobody was removed. Note: You can turn off salary cap in Menu."};
    // enforcePlayerCap returns the text shown as the alert's message.
    return {"Players Removed!", enforcePlayerCap(club)};
}

RemovalOutcome removeStaff() {
    const TeamNew club = teamNamed(gameState().userTeam.name);
    // The same order as for players: the budget must be reachable before enforceStaffCap is
    // called.
    if (const Int over = staffOverageAfterReleases(club); over > 0)
        return {"Cannot Get Under The Budget",
                "Releasing staff cannot bring your club within its staff budget: it stays " +
                    millions(over) +
                    " over. Nobody was removed. Note: You can turn off staff budget in Menu."};
    return {"Staff Removed!", enforceStaffCap(club)};
}

}  // namespace

void presentGateRefusal(ViewController& screen, const GateRefusal& refusal) {
    using Kind = GateRefusal::Kind;
    auto alert = AlertController::make(refusal.title, refusal.message);
    // The handlers copy this pointer, as they are called only after this function has ended.
    ViewController* owner = &screen;
    switch (refusal.kind) {
        case Kind::PlayerCap:
            alert->addAction("Go To Roster", Style::Default,
                             [owner] { selectClubTab(*owner, rosterTab); });
            alert->addAction("Not Possible", Style::Destructive, [owner] {
                askRemoval(
                    *owner, "Remove Players?",
                    "To continue, random players will be removed to reduce Cap Hit. This cannot "
                    "be undone. Note: You can turn off salary cap in Menu.",
                    "Remove Players", removePlayers);
            });
            break;
        case Kind::StaffBudget:
            alert->addAction("Go To Office", Style::Default,
                             [owner] { selectClubTab(*owner, officeTab); });
            alert->addAction("Not Possible", Style::Destructive, [owner] {
                askRemoval(
                    *owner, "Remove Staff?",
                    "To continue, random staff will be removed to reduce Cap Hit. This cannot be "
                    "undone. Note: You can turn off salary cap in Menu.",
                    "Remove Staff", removeStaff);
            });
            break;
        // A refusal of this kind offers no removal; its single button leads to the office tab.
        case Kind::Staff:
            alert->addAction("Go To Office", Style::Destructive,
                             [owner] { selectClubTab(*owner, officeTab); });
            break;
        // Any kind without a case of its own is sent to the roster tab, so a newly added kind
        // still gets a button.
        default:
            alert->addAction("Go To Roster", Style::Destructive,
                             [owner] { selectClubTab(*owner, rosterTab); });
    }
    screen.present(alert);
}

}  // namespace ostrel
