#include "ui/shell/gate_refusal_alert.h"

#include <functional>
#include <string>

#include "league/team_cap.h"
#include "records/game_state.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/shell/club_tabs.h"

namespace ostrel {
namespace {

using Style = AlertController::ActionStyle;

void selectClubTab(ViewController& screen, int index) {
    if (TabBarController* tabs = screen.tabBarController()) tabs->setSelectedIndex(index);
}

// The removal of one person at random, and the alert that names him.
void askRemoval(ViewController& screen, const std::string& title, const std::string& message,
                const std::string& button, const std::string& doneTitle,
                std::function<std::string()> remove) {
    auto ask = AlertController::make(title, message);
    ask->addAction(button, Style::Destructive, [&screen, doneTitle, remove] {
        auto done = AlertController::make(doneTitle, remove());
        done->addAction("OK", Style::Default);
        screen.present(done);
    });
    ask->addAction("Cancel", Style::Default);
    screen.present(ask);
}

}  // namespace

void presentGateRefusal(ViewController& screen, const GateRefusal& refusal) {
    using Kind = GateRefusal::Kind;
    auto alert = AlertController::make(refusal.title, refusal.message);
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
                    "Remove Players", "Players Removed!",
                    [] { return enforcePlayerCap(teamNamed(gameState().userTeam.name)); });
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
                    "Remove Staff", "Staff Removed!",
                    [] { return enforceStaffCap(teamNamed(gameState().userTeam.name)); });
            });
            break;
        case Kind::Staff:
            alert->addAction("Go To Office", Style::Destructive,
                             [owner] { selectClubTab(*owner, officeTab); });
            break;
        default:
            alert->addAction("Go To Roster", Style::Destructive,
                             [owner] { selectClubTab(*owner, rosterTab); });
    }
    screen.present(alert);
}

}  // namespace ostrel
