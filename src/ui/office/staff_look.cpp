/*
 * Builds the staff header as a tree of named views and later fills it by looking the same names up
 * as outlets. addStaffHeader therefore has to run while the screen's view is built, before
 * showStaffHeader, and a name changed in one must change in the other. The remaining helpers style
 * single labels or derive colours from a rating, a change or a club.
 */
#include "ui/office/staff_look.h"

#include "core/text_case.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_ratings.h"
#include "store/store.h"
#include "ui/kit/image_view.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"

namespace ostrel {

Label* profileLabel(View& parent, const std::string& name, double size, bool bold,
                    const std::string& alignment) {
    return cellLabel(parent, name, size, bold, alignment);
}

View* profileRow(View& parent, const std::string& name) {
    return talksRow(parent, name);
}

Label* profileBadge(View& parent, const std::string& name) {
    Label* badge = cellLabel(parent, name, 14, true, "center");
    badge->textColor = Color::white();
    badge->layer().cornerRadius = 6;
    badge->layout().width = 38;
    badge->layout().height = 24;
    return badge;
}

Label* profileHeading(View& parent, const std::string& name, const std::string& text) {
    Label* heading = cellLabel(parent, name, 11, true);
    heading->text = text;
    heading->layout().padding = Insets{8, 14, 2, 14};
    return heading;
}

void addStaffHeader(View& root, double faceSide, bool withStatus) {
    auto* header = root.add<View>("staffHeader");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().spacing = 10;
    header->layout().padding = Insets::symmetric(8, 14);
    header->add<FaceStack>("staffFace", "staff", faceSide, faceSide, false);
    auto* words = header->add<View>("staffWords");
    // The words take the spare width, which pushes the rating to the far edge whatever the length
    // of the club's name.
    words->layout().grow = 1;
    words->layout().spacing = 1;
    profileLabel(*words, "staffRole", 15, true)->textColor = Color::named("CustomBlack");
    profileLabel(*words, "staffTeam", 13, true);
    profileLabel(*words, "staffAge", 12, false);
    profileLabel(*words, "staffExp", 12, false);
    // showStaffHeader never fills this label, so a screen that asks for it must set its text
    // itself.
    if (withStatus) profileLabel(*words, "staffStatus", 12, true);
    auto* rating = cellStack(*header, "staffRatingView", Axis::Vertical);
    rating->layout().spacing = 2;
    // circleBadge returns the circle and its figure as a pair; the figure's font is then replaced.
    Label* figure = circleBadge(*rating, "staffRatingCircle", "staffRatingNum", 52).second;
    figure->font = Font::system(20, true);
    profileLabel(*rating, "staffRatingOVRChange", 12, true, "center");
    profileLabel(*rating, "staffDevSpd", 10, true, "center");
}

// Every outlet here is used without a check, so the header must already be in the screen's view.
// The contract talks overwrite staffRole with "PROMOTE TO HC" afterwards, so a call placed later
// would undo that.
void showStaffHeader(ViewController& screen, const StaffNew& staff) {
    screen.title = upperCase(staff.forename) + " " + upperCase(staff.surname);
    auto* face = screen.outlet<FaceStack>("staffFace");
    face->showAppearance(staff.appearance, face->parts().size());
    screen.outlet<Label>("staffRole")->text = upperCase(staff.role);
    screen.outlet<Label>("staffTeam")->text = staff.team;
    screen.outlet<Label>("staffAge")->text = std::to_string(staff.age) + " YEAR OLD";
    // Counted in seasons since he started: a start in 2024 seen in 2030 gives "6 YEARS EXP", and a
    // first season gives 0.
    screen.outlet<Label>("staffExp")->text =
        std::to_string(gameState().curSeason - staff.startYear) + " YEARS EXP";
    screen.outlet<Label>("staffRatingNum")->text = std::to_string(staff.curRatingOVR);
    screen.outlet<ImageView>("staffRatingCircle")->tintColor =
        Color::named(ratingColorName(staff.curRatingOVR));
    screen.outlet<Label>("staffDevSpd")->text = staffDevSpeedLabel(staff);
}

void showBadge(Label& badge, Int value) {
    badge.text = std::to_string(value);
    badge.backgroundColor = Color::named(ratingColorName(value));
}

void showDelta(Label& label, Int change) {
    label.text = ratingDeltaText(change);
    label.textColor = ratingDeltaColor(change);
}

Color staffClubColor(const StaffNew& staff) {
    // The staff record holds its club by name, not by key, so a name that matches no TeamNew
    // record falls through to dark grey.
    if (auto club = store().first<TeamNew>(field(&TeamNew::name) == staff.team))
        return uiColor(club->primaryColor());
    return Color::systemDarkGray();
}

// Returns a new bar and applies nothing; the screen assigns it to its navigation item, and does so
// again when the staff member in focus may have changed.
NavigationBarAppearance staffClubBar(const StaffNew& staff) {
    NavigationBarAppearance bar;
    bar.backgroundColor = staffClubColor(staff);
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    return bar;
}

}  // namespace ostrel
