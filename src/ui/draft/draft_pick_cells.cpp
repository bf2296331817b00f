/*
 * Builds the two pick cells and fills them from pick and club records. The constructors lay out
 * the views once and keep pointers to the labels; configurePick then rewrites just texts, fonts
 * and colours, so a cell can be filled again for another pick. The strip cell is handed its pick,
 * while the row cell looks its own up in the store.
 */
#include "ui/draft/draft_pick_cells.h"

#include "cpu/positional_needs.h"
#include "records/game_state.h"
#include "ui/look/cell_layout.h"
#include "ui/look/team_colors.h"

namespace ostrel {

UpcomingCellVC::UpcomingCellVC() {
    layout().width = 44;
    layout().height = 30;
    layout().align = "center";
    layout().justify = "center";
    detailText = cellLabel(*this, "detailText", 10, false, "center");
}

void UpcomingCellVC::configurePick(const DraftPickNew& pick) {
    detailText->text = pick.curTeamNew().name;
    // Font and colour are set in both cases, so a cell that last showed the user's pick drops back
    // to 10 points and grey for another club.
    const bool users = pick.curTmIden == gameState().userTeam.iden;
    detailText->font = Font::system(users ? 12 : 10, users);
    detailText->textColor = Color::named(users ? "CustomBlack" : "CustomDarkGray");
}

DraftPicksCellVC::DraftPicksCellVC() {
    layout().axis = Axis::Horizontal;
    layout().spacing = 8;
    layout().padding = Insets::symmetric(4, 8);
    layout().align = "center";
    layout().height = 56;
    temCircle = squareImage(*this, "temCircle", 28);
    temCircle->setSymbol("circle.fill");
    View* club = cellStack(*this, "club", Axis::Vertical);
    club->layout().grow = 1;
    club->layout().align = "start";
    temName = cellLabel(*club, "temName", 14, true);
    temNeeds = cellLabel(*club, "temNeeds", 11, false);
    temStrength = cellLabel(*club, "temStrength", 11, false);
    View* pick = cellStack(*this, "pick", Axis::Vertical);
    plyrRd = cellLabel(*pick, "plyrRd", 12, true, "right");
    plyrPick = cellLabel(*pick, "plyrPick", 12, true, "right");
}

void DraftPicksCellVC::configurePick(Int index) {
    // Rounds and pick numbers count from 1 but index from 0: with 32 picks a round, index 33 gives
    // round 33 / 32 + 1 = 2 and pick 33 % 32 + 1 = 2.
    const auto pick =
        store().first<DraftPickNew>(field(&DraftPickNew::season) == gameState().curSeason &&
                                    field(&DraftPickNew::round) == index / picksPerRound + 1 &&
                                    field(&DraftPickNew::pickNum) == index % picksPerRound + 1);
    if (!pick) return;
    const TeamNew holder = pick->curTeamNew();
    temCircle->tintColor = uiColor(holder.primaryColor());
    temName->text = holder.name;
    const std::vector<std::string> needs = rankTeamNeeds(holder);
    OSTREL_CHECK(needs.size() == 12, "a club ranks twelve needs");
    temNeeds->text = needs[0] + ", " + needs[1] + ", " + needs[2];
    // The ranking runs from greatest need to least, so its tail is read backwards to put the
    // strongest position first.
    temStrength->text = needs[11] + ", " + needs[10] + ", " + needs[9];
    plyrRd->text = "RD: " + std::to_string(index / picksPerRound + 1);
    plyrPick->text = "PK: " + std::to_string(index % picksPerRound + 1);
}

}  // namespace ostrel
