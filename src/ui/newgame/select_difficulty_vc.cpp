/*
 * Shows the GM's face and name above two segmented controls, and explains the selected level and
 * reputation in a text under each. The controls themselves hold the current choice: the detail
 * texts and the saving both read the selected index from them, and no field of the class mirrors
 * it. Both ways onward store the choice first. One then opens the team selection, while the other
 * draws a position in the rating order, turns it into a team and places that in teamChoice()
 * before its segue.
 */
#include "ui/newgame/select_difficulty_vc.h"

#include <array>

#include "league/team_choice.h"
#include "records/gm.h"
#include "setup/difficulty.h"
#include "setup/team_interest.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/face_stack.h"
#include "ui/look/screen_parts.h"
#include "ui/newgame/setup_look.h"

namespace ostrel {
namespace {

// One line per setting of the level's preset, in the order the preset lists them.
constexpr std::array<std::array<const char*, 6>, 3> levelLines{{
    {" - LOW chance of player injury", " - HIGH scout accuracy", " - Minimum roster size of 0",
     " - SHOW draft ratings", " - SHOW other team player dev speed", " - LOW chance of firing"},
    {" - MED chance of player injury", " - MED scout accuracy", " - Minimum roster size of 0",
     " - HIDE draft ratings", " - HIDE other team player dev speed", " - MED chance of firing"},
    {" - HIGH chance of player injury", " - LOWER scout accuracy", " - Minimum roster size of 44",
     " - HIDE draft ratings", " - HIDE other team player dev speed", " - HIGHER chance of firing"},
}};
// Rows follow the segment titles UNPROVEN, RECRUITER and SUPERSTAR in loadView; changing the order
// of one means changing the other.
constexpr std::array<std::array<const char*, 2>, 3> reputationLines{{
    {" - Employing you is a big gamble", " - LOWER rated teams are interested"},
    {" - Leading College Recruiter", " - MOST teams are interested"},
    {" - EVERYONE wants you", " - Only one can have you"},
}};

// Puts a line break before each line except the first, so six lines give five breaks and none
// trails at the end. The length is a template parameter because the two tables have rows of
// different sizes.
template <std::size_t N>
std::string joinLines(const std::array<const char*, N>& lines) {
    std::string text;
    for (const char* line : lines) text += (text.empty() ? "" : "\n") + std::string(line);
    return text;
}

// Maps any index to a valid row: 0 and 1 stay, and everything else, including a negative index,
// becomes 2. The tables can therefore be indexed without a further check.
std::size_t choiceRow(int index) {
    return index == 0 || index == 1 ? static_cast<std::size_t>(index) : 2;
}

void styleSegments(SegmentedControl& seg) {
    tintSegments(seg, Color::named("setup1"));
}

}  // namespace

std::string difficultyDetailText(int levelIndex) {
    return joinLines(levelLines[choiceRow(levelIndex)]);
}

std::string reputationDetailText(int reputationIndex) {
    return joinLines(reputationLines[choiceRow(reputationIndex)]);
}

void SelectDifficultyVC::loadView() {
    auto root = makeSetupRoot();

    auto* faceRow = root->add<View>("faceRow");
    faceRow->layout().axis = Axis::Horizontal;
    faceRow->layout().justify = "center";
    addGmFace(*faceRow, 120);
    addSetupLabel(*root, "gmName", "", 20, true)->alignment = "center";

    // Describes one control with its heading and detail text, so that both are built by the same
    // loop. The heading's view name is derived from the segment's, as in "diffSegHeading".
    struct Choice {
        const char* heading;
        const char* segment;
        const char* detail;
        std::vector<std::string> titles;
        void (SelectDifficultyVC::*action)();
    };
    const Choice choices[] = {
        {"DIFFICULTY",
         "diffSeg",
         "diffDetail",
         {"EASY", "NORMAL", "HARD"},
         &SelectDifficultyVC::diffSegAct},
        {"REPUTATION",
         "repSeg",
         "repDetail",
         {"UNPROVEN", "RECRUITER", "SUPERSTAR"},
         &SelectDifficultyVC::repSegAct},
    };
    for (const Choice& c : choices) {
        addSetupLabel(*root, std::string(c.segment) + "Heading", c.heading, 13, true,
                      Color::named("ThemeLightGray"));
        auto* seg = root->add<SegmentedControl>(c.segment, c.titles);
        seg->layout().height = 34;
        // The method pointer is copied into the lambda, since the choices array is local and no
        // longer exists when the control changes.
        seg->onValueChanged = [this, action = c.action] { (this->*action)(); };
        auto* detail = addSetupLabel(*root, c.detail, "", 14, false);
        // A fixed height for both texts, so the six lines of a level and the two of a reputation
        // take the same room and the views below do not shift.
        detail->layout().height = 110;
    }
    root->add<View>()->layout().grow = 1;
    addActionButton(*root, "selTmBut", "CHOOSE A TEAM", "ThemeGreen")->onTap = [this] {
        goToSelTm();
    };
    addActionButton(*root, "randTmBut", "RANDOM TEAM", "setup1")->onTap = [this] { goToRandTm(); };
    setView(std::move(root));
}

void SelectDifficultyVC::viewDidLoad() {
    showSetupTitle(*this, "DIFFICULTY");
    auto* bg = outlet<View>("gmImageBg");
    // Half the height as corner radius turns a square background into a circle.
    bg->layer().cornerRadius = bg->size().height / 2;
    // A save without a GM shows an empty face and name rather than stopping.
    const GenMan gm = store().first<GenMan>().value_or(GenMan{});
    outlet<FaceStack>("gmFace")->showAppearance(gm.appearance, 9);
    outlet<Label>("gmName")->text = gm.forename + " " + gm.surname;
    for (const char* name : {"diffSeg", "repSeg"}) {
        auto* seg = outlet<SegmentedControl>(name);
        // Both controls start on the middle segment, NORMAL and RECRUITER, whatever was stored
        // before. The texts are filled after the loop because updateDetailTexts reads both
        // controls.
        seg->setSelectedIndex(1);
        styleSegments(*seg);
    }
    updateDetailTexts();
}

void SelectDifficultyVC::updateDetailTexts() {
    outlet<Label>("diffDetail")->text =
        difficultyDetailText(outlet<SegmentedControl>("diffSeg")->selectedIndex());
    outlet<Label>("repDetail")->text =
        reputationDetailText(outlet<SegmentedControl>("repSeg")->selectedIndex());
}

// The qualified call is needed: inside the class the plain name finds this method, which hides the
// free function and takes no arguments.
void SelectDifficultyVC::saveDifficultyChoice() {
    ostrel::saveDifficultyChoice(outlet<SegmentedControl>("diffSeg")->selectedIndex(),
                                 outlet<SegmentedControl>("repSeg")->selectedIndex());
}

void SelectDifficultyVC::goToSelTm() {
    saveDifficultyChoice();
    performSegue("goToSelectTeam", this);
}

void SelectDifficultyVC::goToRandTm() {
    pickRandomTeam();
}

// The choice is saved before gmReputation() is asked, so the draw follows the reputation selected
// on this screen. The drawn number is a position in the rating order, not a team's identifier, and
// the team is then found by its name.
void SelectDifficultyVC::pickRandomTeam() {
    saveDifficultyChoice();
    const std::vector<TeamRating> order = teamRatingOrder();
    const Int position = randomOpenRatingPosition(gmReputation());
    // With an empty order, a position of 0 already meets this test, so the element access below is
    // never out of range. No segue runs then, but the difficulty choice has been stored.
    if (position >= static_cast<Int>(order.size())) return;  // no league to choose from
    const std::string name = order[static_cast<std::size_t>(position)].teamName;
    teamChoice() = store().first<TeamNew>(field(&TeamNew::name) == name).value_or(TeamNew{});
    performSegue("randomTeamSelect", this);
}

}  // namespace ostrel
