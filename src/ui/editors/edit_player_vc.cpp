// The player editor's screen: its layout, opening, copies, face, save and the draft status.
#include "ui/editors/edit_player_vc.h"

#include <algorithm>

#include "players/contract_schedule.h"
#include "players/player_contracts.h"
#include "players/player_edit.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "records/team.h"
#include "tables/league_layout.h"
#include "ui/editors/editor_rows.h"
#include "ui/editors/editor_rules.h"
#include "ui/editors/player_editor_rows.h"
#include "ui/kit/label.h"
#include "ui/kit/text_field.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr double kPlayerEditorFaceSize = 110;

bool isLeagueClub(const std::string& team) {
    return std::find(teamNameList.begin(), teamNameList.end(), team) != teamNameList.end();
}

// A field that takes no typing, greyed.
void lockPlayerField(TextField& field, bool locked) {
    field.userInteractionEnabled = !locked;
    field.textColor = Color::named(locked ? "CustomLightGray" : "CustomBlack");
}

}  // namespace

// Builds the whole view tree and keeps pointers to the fields, boxes and hints that the later
// passes fill. These pointers are null until this has run.
void EditPlayerVC::loadView() {
    auto root = std::make_unique<View>();
    View& faceHolder = buildEditorRoot(*root, "EDIT PLAYER");
    // Fills faceLayers_ with the face's layers. drawPlayerFace needs both this and the stack taken
    // from it on the next line.
    faceLayers_.addPlayerFace(faceHolder, kPlayerEditorFaceSize, kPlayerEditorFaceSize);
    faceStack_ = faceLayers_.playerFace;

    View& personal = personalPanel();
    firstNameField_ = addEditorField(personal, "First Name", "firstNameField");
    surnameField_ = addEditorField(personal, "Surname", "surnameField");
    collegeField_ = addEditorField(personal, "Home State", "collegeField");
    teamField_ = addEditorField(personal, "Team", "teamField");
    jerseyNumField_ = addEditorField(personal, "Jersey Number", "jerseyNumField", "number");
    ageField_ = addEditorField(personal, "Age", "ageField", "number");
    ageDraftAlert_ = addEditorHint(personal, "ageDraftAlert");
    ageDraftAlert_->text = "A prospect is 19 to 24 in his draft season";
    draftSeasonField_ = addEditorField(personal, "Draft Season", "draftSeasonField", "number");
    draftPickField_ = addEditorField(personal, "Draft Pick", "draftPickField", "number");
    draftPickAlert_ = addEditorHint(personal, "draftPickAlert");
    heightField_ =
        addEditorValueRow(personal, "Height (in)", "heightCaption", "height", "heightField").field;
    weightField_ =
        addEditorValueRow(personal, "Weight (lb)", "weightCaption", "weight", "weightField").field;
    buildFaceButtons(personal, sharedFaceRows());

    View& skills = skillsPanel();
    EditorValueRow growth = addEditorValueRow(skills, "Future Growth", "futureGrowthCaption",
                                              "futureGrowth", "futureGrowthField");
    futureGrowth_ = growth.box;
    futureGrowthField_ = growth.field;
    for (std::size_t i = 0; i < playerAbilityRows.size(); ++i) {
        const PlayerAbilityRow& row = playerAbilityRows[i];
        // The headings go in by index: six physical abilities come first, then the mental ones
        // from index 6. Reordering or inserting rows in playerAbilityRows means moving these
        // numbers too.
        if (i == 0) addEditorHeading(skills, "physicalHeading", "PHYSICAL");
        if (i == 6) addEditorHeading(skills, "mentalHeading", "MENTAL");
        EditorValueRow made = addEditorValueRow(skills, row.caption, "", row.box, row.field);
        abilityBoxes_[i] = made.box;
        abilityFields_[i] = made.field;
    }
    addEditorTechRows(skills, "TECHNICAL", techLabels_, techBoxes_, techFields_);
    // Hands over the root last. The pointers kept above stay good, because the move passes on
    // ownership and leaves the views where they are.
    setView(std::move(root));
}

// The order counts: the selection is settled first, then a missing home state is filled in, then
// the copies are made. Filling the fields, drawing the face and asking isProspect all read those
// copies.
void EditPlayerVC::viewDidLoad() {
    openOnSelection();
    PlayerNew& chosen = selection().selectedPlayer;
    // A player without a home state gets one drawn and kept at once.
    if (chosen.draftCollege.empty()) chosen.draftCollege = storeMissingHomeState(chosen.iden);
    playerRatingPos_->text = chosen.basePosition + " Overall";
    loadPlayerCopies();
    fillPlayerFields();
    drawPlayerFace();
    std::vector<TextField*> others = {teamField_,        jerseyNumField_, ageField_,
                                      draftSeasonField_, draftPickField_, futureGrowthField_,
                                      heightField_,      weightField_};
    others.insert(others.end(), abilityFields_.begin(), abilityFields_.end());
    others.insert(others.end(), techFields_.begin(), techFields_.end());
    // The two names and the home state are passed apart from the rest; applyBasicFieldChanges
    // takes these three, while the other fields belong to the full field pass.
    wireFields({firstNameField_, surnameField_, collegeField_}, others);
    // drawPlayerFace has just raised the flag, so it is lowered here; otherwise merely opening the
    // editor would count as a change.
    changeMadeFlag = false;
    prepareContractTab({tempPlayerBase.salary, tempPlayerBase.guarantee, tempPlayerBase.length,
                        tempPlayerBase.eSalary, tempPlayerBase.eGuarantee, tempPlayerBase.eLength});
    // Only a club's player wears a number.
    if (!isLeagueClub(tempPlayer.team)) lockPlayerField(*jerseyNumField_, true);
    // Fields are locked here but not unlocked, so the jersey lock set just above for a player
    // without a club stays in place.
    const bool prospect = isProspect();
    if (prospect)
        for (TextField* field : {teamField_, draftPickField_, jerseyNumField_})
            lockPlayerField(*field, true);
    ageDraftAlert_->hidden = !prospect;
    draftPickAlert_->text = prospect ? "(-1 = UNDRAFTED)" : "(224 = UDFA)";
}

Color EditPlayerVC::tabAccent() const {
    // Follows the selected player, not the working copy, so typing another club doesn't recolour
    // the tabs by itself.
    return uiColor(playerTeamColor(selection().selectedPlayer));
}

// Reads the working copy, so the answer can change as soon as a typed draft season is taken. A
// draft season equal to the current one counts as a prospect in week 0 and no longer in week 1.
bool EditPlayerVC::isProspect() const {
    const GameState& s = gameState();
    return tempPlayer.draftSeason > s.curSeason ||
           (tempPlayer.draftSeason == s.curSeason && s.curWeek <= 0);
}

// Called by each full field pass, and it works both ways: moving the draft season into the past
// unlocks the fields again. viewDidLoad sets the same hint texts, so a change of wording belongs
// in both places.
void EditPlayerVC::showDraftStatus(bool prospect) {
    for (TextField* field : {teamField_, draftPickField_, jerseyNumField_})
        lockPlayerField(*field, prospect);
    ageDraftAlert_->hidden = !prospect;
    draftPickAlert_->text = prospect ? "(-1 = UNDRAFTED)" : "(224 = UDFA)";
}

void EditPlayerVC::loadPlayerCopies() {
    loadPersonCopies(tempPlayerBase, tempPlayer, tempSkillBase, tempSkill);
}

// The flag is raised here but not lowered: names left unchanged must not hide an earlier edit.
void EditPlayerVC::applyBasicFieldChanges() {
    // The home state may be left empty, but not filled with spaces.
    if (takeNameFields({{firstNameField_, &tempPlayer.forename},
                        {surnameField_, &tempPlayer.surname},
                        {collegeField_, &tempPlayer.draftCollege, &homeStateText, "Home State"}}))
        changeMadeFlag = true;
}

// The edited sheet goes through sheetToSave together with the opened one, and player, sheet and
// face names are passed on in a single call.
void EditPlayerVC::savePlayerChanges() {
    savePlayerEdit({tempPlayer, sheetToSave(tempSkill, tempSkillBase), playerFaceNames()});
}

// ---- The face ----

void EditPlayerVC::readFaceOptions() {
    // The face is read from the stored person, not from the working copy. The glasses are the
    // eighth appearance name, index 7, so the list must hold more than seven before it is read; a
    // shorter one clears the layer.
    const PlayerNew stored = storedPerson();
    face.read(stored.appearance, false);
    // Players keep the glasses they were made with; the editor never changes them.
    faceLayers_.playerGlasses->setImage(stored.appearance.size() > 7 ? stored.appearance[7]
                                                                     : std::string());
}

std::vector<std::string> EditPlayerVC::playerFaceNames() {
    std::vector<std::string> names = face.names();
    // Fixes the count at seven: extra names are dropped and missing ones become empty strings.
    // drawPlayerFace relies on it to bound its loop.
    names.resize(7);
    return names;
}

void EditPlayerVC::drawPlayerFace() {
    changeMadeFlag = true;
    const std::vector<std::string> names = playerFaceNames();
    // Names and layers are matched by position, so the stack must have a part for each of the
    // seven names, in the same order.
    for (std::size_t i = 0; i < names.size(); ++i) faceStack_->parts()[i]->setImage(names[i]);
    FaceLayer& shirt = *faceLayers_.playerShirtBase;
    FaceLayer& neck = *faceLayers_.playerNeckBase;
    neck.setImage("neckBase");
    // An inducted player wears the special shirt in its own colours, so its tint is removed and
    // the neck's is made clear. The early return keeps the club colours below from tinting them
    // again.
    if (selection().selectedPlayer.hofInductYear >= 1) {
        shirt.setImage("HOF-Jersey");
        shirt.tintColor.reset();
        neck.tintColor = Color::clear();
        return;
    }
    shirt.setImage("shirtBase");
    // Uses the edited team, so a redraw after a change of club shows the new colours. A team that
    // matches no club gets a grey shirt and a white neck.
    const std::optional<TeamNew> club = clubNamed(tempPlayer.team);
    shirt.tintColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
    neck.tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
}

// ---- The contract ----

EditedContract EditPlayerVC::workingContract() const {
    // The values are matched by position: team, length, salary, guarantee.
    return {tempPlayer.team, tempPlayer.length, tempPlayer.salary, tempPlayer.guarantee};
}

bool EditPlayerVC::placeholderTeam(const std::string& team) const {
    // The field pass writes these same two texts into the team, so the spelling must agree in both
    // places.
    return team == "Rookie" || team == "Free Agent";
}

// For example, a minimum of 900 with a bonus of 300 gives a floor of 600; a bonus of 1000 would
// give -100, which is raised to 0.
Int EditPlayerVC::salaryFloor() const {
    // Salary and bonus together pay the league's minimum: a bonus of it or more lets the salary
    // reach 0.
    return std::max<Int>(minimumContractSalary - bonAmt, 0);
}

}  // namespace ostrel
