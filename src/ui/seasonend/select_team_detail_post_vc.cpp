/*
 * Shows the club picked from the offers, read through teamChoice(), and lets the GM take its job.
 * Each override runs the base class's step first and then replaces what differs. takeJob stores
 * the name that SeasonSummaryVC::viewDidAppear reads after the unwind.
 */
#include "ui/seasonend/select_team_detail_post_vc.h"

#include "league/team_cap.h"
#include "league/team_choice.h"
#include "records/game_state.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/seasonend/avail_tm_cell_vc.h"

namespace ostrel {

void SelectTeamDetailPostVC::loadView() {
    SelectTeamDetailVC::loadView();
    outlet<Button>("userTeamSetDisplay")->onTap = [this] { takeJob(); };
}

void SelectTeamDetailPostVC::viewDidLoad() {
    SelectTeamDetailVC::viewDidLoad();
    const TeamNew& club = teamChoice();
    // With a cap of 200, 10 carried over and hits of 185, the room is 25.
    outlet<Label>("capHitLabel")->text =
        capRoomText(gameState().salaryCapAmount + club.capCarry - teamCapHit(club));
}

void SelectTeamDetailPostVC::viewWillAppear() {
    SelectTeamDetailVC::viewWillAppear();
    // A club without a goal text reads "TBC".
    outlet<Label>("ownerExpect")->text = clubGoalText(teamChoice()).value_or("TBC");
}

void SelectTeamDetailPostVC::takeJob() {
    if (!outlet<Button>("userTeamSetDisplay")->userInteractionEnabled) return;
    gameState().gmNewTeamName = teamChoice().name;
    performSegue("unwindToSeasonSum", this);
}

}  // namespace ostrel
