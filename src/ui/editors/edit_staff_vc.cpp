// The staff editor's screen: its layout, opening, copies, face, save and the role pickers.
#include "ui/editors/edit_staff_vc.h"

#include <cstdio>

#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "staff/staff_contracts.h"
#include "staff/staff_edit.h"
#include "ui/editors/editor_rows.h"
#include "ui/editors/editor_rules.h"
#include "ui/editors/staff_editor_rows.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/kit/text_field.h"
#include "ui/look/face_stack.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr double kStaffEditorFaceSize = 110;

// A row of the role picker: the choice on alternating shades.
class RolePickerCell : public TableViewCell {
  public:
    RolePickerCell() {
        layout().padding = Insets::symmetric(0, 14);
        layout().justify = "center";
        roleLabel = add<Label>("roleLabel");
        roleLabel->font = Font::system(15, true);
        roleLabel->textColor = Color::named("CustomBlack");
    }
    // Sets both the text and the shade on each call, since a dequeued cell may have served another
    // row. Row 0 is white, row 1 grey, row 2 white again.
    void configureRoleRow(const std::string& text, int row) {
        roleLabel->text = text;
        backgroundColor = Color::named(row % 2 == 0 ? "CustomWhite" : "ThemeVeryLightGray");
    }
    Label* roleLabel = nullptr;
};

}  // namespace

// Builds the whole tree under a local root and hands it over to setView at the end. The members
// keep plain pointers into that tree and own nothing, so they are good only as long as the views
// are. No values are shown yet; viewDidLoad fills them from the copies.
void EditStaffVC::loadView() {
    auto root = std::make_unique<View>();
    View& faceHolder = buildEditorRoot(*root, "EDIT STAFF");
    faceStack_ = faceHolder.add<FaceStack>("playerFace", "player", kStaffEditorFaceSize,
                                           kStaffEditorFaceSize, false);

    View& personal = personalPanel();
    firstNameField_ = addEditorField(personal, "First Name", "firstNameField");
    surnameField_ = addEditorField(personal, "Surname", "surnameField");
    teamField_ = addEditorField(personal, "Team", "teamField");
    ageField_ = addEditorField(personal, "Age", "ageField", "number");
    initialSeasonField_ = addEditorField(personal, "First Season", "initialSeasonField", "number");
    addEditorHeading(personal, "stylesHeading", "ROLE AND STYLES");
    // staffStyleRowOrder sets only the order on screen. The arrays are still indexed by picker
    // number, the one that openRolePicker, staffStyleCell and the fill use, so the rows can be
    // rearranged without touching those.
    for (std::size_t index : staffStyleRowOrder) {
        const StaffStyleOutlets& names = staffStyleOutlets[index];
        TextField* field = addEditorField(personal, "", names.field, "default", names.label);
        // addEditorField returns just the text field, so the row around it is reached through its
        // parent. The caption is then looked up by the name given to it above, and the picker
        // button is added to the same row.
        View& line = *field->superview();
        styleLabels_[index] = line.outlet<Label>(names.label);
        styleFields_[index] = field;
        // Room for the longest choice ("Backfield Committee") and the longest caption ("BLITZ
        // FREQUENCY") beside the picker's button on the narrowest phone: two sizes smaller
        // than the other fields, a little narrower.
        field->font.size = 13;
        field->layout().width = 156;
        auto* picker = line.add<Button>(names.button);
        picker->symbol = "chevron.right";
        picker->layout().width = 26;
        picker->layout().height = 30;
        // The index is captured by value because the loop variable is gone by the time the button
        // is tapped.
        picker->onTap = [this, index] { openRolePicker(static_cast<int>(index)); };
        pickerButtons_[index] = picker;
    }
    // Glasses and clothes are added after the shared rows; their buttons call this class's own
    // step methods.
    std::vector<FaceButtonRow> faceRows = sharedFaceRows();
    faceRows.push_back({"glasses", "GLASSES", [this] { glassesDown(); }, [this] { glassesUp(); }});
    faceRows.push_back({"clothes", "CLOTHES", [this] { clothesDown(); }, [this] { clothesUp(); }});
    buildFaceButtons(personal, faceRows);

    View& skills = skillsPanel();
    EditorValueRow growth = addEditorValueRow(skills, "Future Growth", "futureGrowthCaption",
                                              "futureGrowth", "futureGrowthField");
    futureGrowth_ = growth.box;
    futureGrowthField_ = growth.field;
    for (std::size_t i = 0; i < staffFixedRows.size(); ++i) {
        const StaffFixedRow& row = staffFixedRows[i];
        // Only row 3 gets a named caption, as fillStaffFields rewrites that one depending on
        // whether he is a coach. The captions of the other rows are fixed, so no pointer to them
        // is kept.
        EditorValueRow made = addEditorValueRow(
            skills, row.caption, i == 3 ? "disciplineLabel" : "", row.box, row.field);
        fixedBoxes_[i] = made.box;
        fixedFields_[i] = made.field;
        if (i == 3) disciplineLabel_ = made.caption;
    }
    // Fills the three arrays in parallel: caption, box and field of one skill share an index.
    addEditorTechRows(skills, "SKILLS", techLabels_, techBoxes_, techFields_);

    // The picker panel lies in the same root as the editor and is shown or hidden as a whole;
    // viewDidLoad hides it at first.
    roleSelectView_ = root->add<View>("roleSelectView");
    roleSelectView_->backgroundColor = Color::named("CustomWhite");
    roleSelectView_->layout().padding = Insets::symmetric(10, 14);
    roleSelectView_->layout().spacing = 8;
    auto* pickerHead = roleSelectView_->add<View>("roleSelectHead");
    pickerHead->layout().axis = Axis::Horizontal;
    pickerHead->layout().align = "center";
    auto* back = pickerHead->add<Button>("roleSelectBackBut");
    back->symbol = "xmark";
    back->layout().width = 36;
    back->layout().height = 36;
    back->onTap = [this] { roleSelectBack(); };
    roleSelectTitle_ = pickerHead->add<Label>("roleSelectTitle");
    roleSelectTitle_->font = Font::bundledBold(16);
    roleSelectTitle_->textColor = Color::named("CustomBlack");
    roleSelectTitle_->layout().grow = 1;
    roleSelectTable_ = roleSelectView_->add<TableView>("roleSelectTable");
    roleSelectTable_->layout().grow = 1;
    roleSelectTable_->rowHeight = 44;
    // The name must be the one cellForRow dequeues with, and the type the one it asks for.
    roleSelectTable_->registerCell<RolePickerCell>("roleCell");
    setView(std::move(root));
}

// The order matters: the selection is settled before the copies are loaded, the copies before the
// fields are filled from them, and the change flag is cleared only after the face has been drawn.
void EditStaffVC::viewDidLoad() {
    openOnSelection();
    playerRatingPos_->text = selection().selectedStaff.role;
    loadStaffCopies();
    fillStaffFields();
    drawStaffFace();
    std::vector<TextField*> others = {teamField_, ageField_, initialSeasonField_,
                                      futureGrowthField_};
    // Roles and styles are wired like typed fields, so a text typed there goes through the same
    // checks as a picked one.
    for (std::size_t index : staffStyleRowOrder) others.push_back(styleFields_[index]);
    others.insert(others.end(), fixedFields_.begin(), fixedFields_.end());
    others.insert(others.end(), techFields_.begin(), techFields_.end());
    // The two names are passed apart from the rest: they have their own light path in
    // applyStaffNameFields, while the others lead to the full field pass.
    wireFields({firstNameField_, surnameField_}, others);
    roleSelectTable_->dataSource = this;
    roleSelectTable_->delegate = this;
    // roleSelectArray is still empty here, so the table starts with no rows until a picker opens.
    roleSelectTable_->reloadData();
    roleSelectView_->hidden = true;
    // drawStaffFace has just set the flag although nothing was edited. Without this reset a
    // freshly opened editor would count as changed.
    changeMadeFlag = false;
    // Uses the copies as opened, so the contract tab starts from his saved lists and expected
    // terms.
    prepareContractTab({tempStaffBase.salary, tempStaffBase.guarantee, tempStaffBase.length,
                        tempStaffBase.eSalary, tempStaffBase.eGuarantee, tempStaffBase.eLength});
}

// Takes the colour from the selected record, not from tempStaff, so typing another club does not
// recolour the tab.
Color EditStaffVC::tabAccent() const {
    return uiColor(staffTeamColor(selection().selectedStaff));
}

void EditStaffVC::loadStaffCopies() {
    loadPersonCopies(tempStaffBase, tempStaff, tempSkillBase, tempSkill);
}

// Names affect no rating or contract, so they skip the field pass. The flag is only ever raised
// here; an unchanged name leaves an earlier change standing.
void EditStaffVC::applyStaffNameFields() {
    if (takeNameFields(
            {{firstNameField_, &tempStaff.forename}, {surnameField_, &tempStaff.surname}}))
        changeMadeFlag = true;
}

// Hands over person, sheet and face names in one call, so that they are stored together.
// sheetToSave is given the opened sheet beside the working one to compare with.
void EditStaffVC::saveStaffChanges() {
    saveStaffEdit({tempStaff, sheetToSave(tempSkill, tempSkillBase), staffFaceNames()});
}

// ---- The face ----

void EditStaffVC::readFaceOptions() {
    // Reads the stored face, so steps made with the face buttons and not yet saved are replaced.
    // The true asks for glasses and clothes as well.
    face.read(storedPerson().appearance, true);
}

std::vector<std::string> EditStaffVC::staffFaceNames() {
    return face.names();
}

// Called after each face step, hence the change flag. The names come in layer order and are set by
// position, so the face stack needs at least as many parts as there are names.
void EditStaffVC::drawStaffFace() {
    changeMadeFlag = true;
    const std::vector<std::string> names = staffFaceNames();
    // Head to glasses, then the clothes in the last layer.
    for (std::size_t i = 0; i < names.size(); ++i) faceStack_->parts()[i]->setImage(names[i]);
}

// Stepping wraps: down from the first of the five glasses options goes to the last. The redraw is
// needed because the step only changes an index.
void EditStaffVC::glassesDown() {
    face.step(&EditorFace::glassesVar, false);
    drawStaffFace();
}
void EditStaffVC::glassesUp() {
    face.step(&EditorFace::glassesVar, true);
    drawStaffFace();
}
// There are two clothes options, so stepping down and stepping up lead to the same one.
void EditStaffVC::clothesDown() {
    face.step(&EditorFace::clothesVar, false);
    drawStaffFace();
}
void EditStaffVC::clothesUp() {
    face.step(&EditorFace::clothesVar, true);
    drawStaffFace();
}

// ---- The pickers ----

void EditStaffVC::openRolePicker(int index) {
    // The index is checked as a signed number before the cast; a negative one would otherwise
    // become a huge array index.
    if (index < 0 || index >= static_cast<int>(staffStyleRowCount)) return;
    const auto picker = static_cast<std::size_t>(index);
    // Uses the working role, so the lists offered follow a role changed earlier in this session.
    const std::optional<std::size_t> group = staffEditorGroup(tempStaff.role);
    if (group) {
        const StaffStyleCell& cell = staffStyleCell(picker, *group);
        // The coaches' own styles have nothing to offer a scout or a physio.
        if (cell.choices.empty()) return;
        roleSelectArray.assign(cell.choices.begin(), cell.choices.end());
        roleSelectTitle_->text = cell.pickerTitle;
    } else if (picker == 0) {
        // A role outside the nine keeps the last list under the role picker's title.
        roleSelectTitle_->text = "SELECT ROLE";
    } else if (picker > 2) {
        // For a role without a group, pickers 3 to 5 do not open. Pickers 1 and 2 pass through and
        // show the last title and list.
        return;
    }
    // Remembers which field the choice goes to. It is set only after the early returns, so a tap
    // that opens nothing leaves the previous target alone.
    roleFieldSelect = index;
    roleSelectTable_->reloadData();
    roleSelectView_->hidden = false;
}

// Closes the panel without running the field pass, so backing out changes nothing.
void EditStaffVC::roleSelectBack() {
    roleSelectView_->hidden = true;
}

// This screen serves two tables: the contract table is left to the base class, and the remaining
// one is the picker list. The same split comes first in cellForRow and didSelectRow.
int EditStaffVC::numberOfRows(TableView& table, int section) {
    if (&table == contractTable_) return EditorVC::numberOfRows(table, section);
    return static_cast<int>(roleSelectArray.size());
}

TableViewCell& EditStaffVC::cellForRow(TableView& table, IndexPath indexPath) {
    if (&table == contractTable_) return EditorVC::cellForRow(table, indexPath);
    auto& cell = table.dequeue<RolePickerCell>("roleCell");
    // The checked access throws on a row beyond the list, so the list must not shrink without a
    // reload.
    cell.configureRoleRow(roleSelectArray.at(static_cast<std::size_t>(indexPath.row)),
                          indexPath.row);
    return cell;
}

void EditStaffVC::didSelectRow(TableView& table, IndexPath indexPath) {
    if (&table == contractTable_) return;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The row and the remembered picker are both checked before they index anything. The choice is
    // only written as text; the copies change when the field pass reads it.
    if (row < roleSelectArray.size() && roleFieldSelect >= 0 &&
        roleFieldSelect < static_cast<int>(staffStyleRowCount))
        styleFields_[static_cast<std::size_t>(roleFieldSelect)]->text = roleSelectArray[row];
    roleSelectView_->hidden = true;
    // As the end of a field's editing: the choice he has already changes nothing.
    textFieldDidChange();
}

// ---- The contract ----

EditedContract EditStaffVC::workingContract() const {
    return {tempStaff.team, tempStaff.length, tempStaff.salary, tempStaff.guarantee};
}

// For staff, free agency is the one team value that is no club.
bool EditStaffVC::placeholderTeam(const std::string& team) const {
    return team == "Free Agent";
}

Int EditStaffVC::salaryFloor() const {
    return staffMinimumSalary;
}

}  // namespace ostrel
