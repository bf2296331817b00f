/*
 * Draws one team as a cell: a coloured plate with a circle, the name and the overall rating on
 * top. The constructor builds the views once and fixes what does not depend on a team;
 * configureTeamCell then fills in the rest and greys out a team that is not interested in the GM.
 */
#include "ui/newgame/select_team_cell_vc.h"

#include "setup/team_interest.h"
#include "store/store.h"
#include "ui/look/team_colors.h"

namespace ostrel {

SelectTeamCellVC::SelectTeamCellVC() : TableViewCell("SelectTeam") {
    // The plate is added first and the content second, so the overlay draws the text above it.
    layout().axis = Axis::Overlay;
    tmPrimary = add<ImageView>("tmPrimary");
    tmPrimary->layer().cornerRadius = 10;
    auto* content = add<View>("tmContent");
    content->layout().align = "center";
    content->layout().justify = "center";
    content->layout().spacing = 2;
    tmCirle = content->add<ImageView>("tmCirle");
    tmCirle->setSymbol("circle.fill");
    tmCirle->layout().width = tmCirle->layout().height = 22;
    tmName = content->add<Label>("tmName");
    tmName->font = Font::bundledBold(16);
    tmName->alignment = "center";
    auto* rating = content->add<View>("tmRatingRow");
    rating->layout().axis = Axis::Horizontal;
    rating->layout().spacing = 4;
    rating->layout().align = "center";
    ovrLabel = rating->add<Label>("ovrLabel");
    ovrLabel->text = "OVR";
    ovrLabel->font = Font::system(11);
    ovrLabel->textColor = Color::systemLightGray();
    tmOvr = rating->add<Label>("tmOvr");
    tmOvr->font = Font::system(15, true);
}

// Sets every team-dependent text and colour on both outcomes, so a cell configured again keeps
// nothing of its previous team.
void SelectTeamCellVC::configureTeamCell(const TeamNew& team) {
    const std::vector<TeamRating> order = teamRatingOrder();
    const bool open = teamInterestedInGM(team, order);
    tmName->text = team.name;
    const auto rating = store().find<TeamRating>(team.rating.iden);
    // A team whose rating record is not found gets a blank instead of a number.
    tmOvr->text = rating ? std::to_string(rating->overall) : "";
    const Color text = open ? Color::systemDarkGray() : Color::systemLightGray();
    tmName->textColor = text;
    tmOvr->textColor = text;
    tmCirle->tintColor = open ? uiColor(team.primaryColor()) : Color::systemLightGray();
    // The tint fills the cell's background plate.
    tmPrimary->tintColor = Color::named(open ? "ThemeLightGray" : "ThemeVeryLightGray");
    tmPrimary->backgroundColor = tmPrimary->tintColor;
}

}  // namespace ostrel
