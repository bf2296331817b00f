/*
 * Dresses a player's face in club colours, or empties it again.
 */
#include "ui/look/club_shirt.h"

#include "ui/look/team_colors.h"

namespace ostrel {

// The images are set on each call because clearPlayerFace removes them; the tints then colour
// shirt and collar.
void dressInClub(FaceStack& face, const std::optional<TeamNew>& club) {
    face.shirtBase()->setImage("shirtBase");
    face.neckBase()->setImage("neckBase");
    face.shirtBase()->tintColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
    face.neckBase()->tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
}

void clearPlayerFace(FaceStack& face) {
    face.clearFace();
    face.shirtBase()->clear();
    face.neckBase()->clear();
}

}  // namespace ostrel
