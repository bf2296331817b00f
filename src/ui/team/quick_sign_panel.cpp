// The roster tab's quick re-sign panel: the player's face and facts, the terms he asks of the
// club and the club's cap space before and after them, and the signing at those terms.
#include "core/format.h"
#include "league/team_cap.h"
#include "players/quick_resign.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/club_shirt.h"
#include "ui/look/face_stack.h"
#include "ui/look/list_texts.h"
#include "ui/look/rating_display.h"
#include "ui/team/my_team_roster_vc.h"

namespace ostrel {
namespace {

// "$2.4m": dollars in millions, one decimal, halves away from zero.
std::string panelMoney(Int dollars) {
    return "$" + millionsRounded(dollars) + "m";
}

}  // namespace

void MyTeamRosterVC::fillQuickSignPanel() {
    const PlayerNew& p = selection().selectedPlayer;
    const GameState& gs = gameState();
    outlet<Label>("quickPlyrPos")->text = p.position;
    outlet<Label>("quickPlyrNum")->text = "#" + std::to_string(p.teamNum);
    outlet<Label>("quickPlyrName")->text = p.shortName();
    outlet<Label>("quickPlyrProto")->text = playerArchetypeLabel(p);
    outlet<Label>("quickPlyrAge")->text = "Age: " + std::to_string(p.age);
    outlet<Label>("quickPlyrExp")->text = "Exp: " + std::to_string(gs.curSeason - p.draftSeason);
    outlet<Label>("quickPlyrRat")->text = std::to_string(p.curRatingOVR);
    outlet<ImageView>("quickPlyrRatCircle")->tintColor =
        Color::named(ratingColorName(p.curRatingOVR));
    auto* face = outlet<FaceStack>("quickPlyrFace");
    face->showAppearance(p.appearance, 8);
    dressInClub(*face, clubNamed(p.team));
    showQuickSignTerms();
}

void MyTeamRosterVC::showQuickSignTerms() {
    const PlayerNew& p = selection().selectedPlayer;
    const GameState& gs = gameState();
    // What is shown here is what the signing writes.
    const QuickResignTerms terms = quickResignTerms(p, club_);
    outlet<Label>("quickPlyrLength")->text =
        terms.length == 1 ? "1 Yr" : std::to_string(terms.length) + " Yrs";
    outlet<Label>("quickPlyrSalary")->text = panelMoney(terms.salary);
    outlet<Label>("quickPlyrBonus")->text = panelMoney(terms.guarantee);
    outlet<Label>("quickPlyrTotalHit")->text = panelMoney(terms.firstYearHit());
    const TeamNew club = teamNamed(club_.name);
    const Int space = gs.salaryCapAmount + club.capCarry - teamCapHit(club);
    outlet<Label>("quickPlyrCurSpace")->text = gs.salaryCapOn ? panelMoney(space) : "∞";
    outlet<Label>("quickPlyrFutSpace")->text =
        gs.salaryCapOn ? panelMoney(space - terms.firstYearHit()) : "∞";
}

void MyTeamRosterVC::quickSignAct() {
    quickResignPlayer(selection().selectedPlayer.iden, club_);
    quickSignView_->hidden = true;
    refreshRosterSummary();
    teamTableView_->reloadData();
}

void MyTeamRosterVC::quickGoToPlyr() {
    quickSignView_->hidden = true;
    performSegue("playerSegue", this);
}

void MyTeamRosterVC::quickSignClose() {
    quickSignView_->hidden = true;
}

}  // namespace ostrel
