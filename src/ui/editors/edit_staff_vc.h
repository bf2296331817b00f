// The staff editor, opened from the menu's staff list: a coach's, scout's or physio's names,
// club, age, first season, role within his group, styles, skills, growth, face and contract,
// edited on working copies of him and his sheet of the editing season and saved in one write
// that rates him again. Pickers offer the roles and styles of his group.
#pragma once

#include <array>

#include "records/staff.h"
#include "staff/staff_edit.h"
#include "ui/editors/editor_vc.h"

namespace ostrel {

// The rating of a sheet for the role written on it: its own key's weighted skills on the
// staff rating scale (44 to 99).
Int staffEditorRoleRating(const StaffSkill& sheet);

// The staff member and his sheet as the editor finds them; his future growth rounded half up.
struct StaffEditorRecords {
    using Person = StaffNew;
    using Sheet = StaffSkill;
    static constexpr auto chosen = &Selection::selectedStaff;
    static constexpr auto chosenByTab = &Selection::selectedStaffByTab;
    static constexpr auto sheetOwner = &StaffSkill::staffIden;
    static Int editingSeason(const StaffNew& staff) { return staffEditingSeason(staff); }
    static Int firstSeason(const StaffNew& staff) { return staff.startYear; }
    static void blankSheet(StaffSkill& sheet, const StaffNew& staff) {
        sheet.staffRole = staff.role;
    }
    static Int growthRating(Int points) { return (2 * points + 50) / 100; }
};

class EditStaffVC : public PersonEditorVC<StaffEditorRecords> {
  public:
    OSTREL_SCREEN(EditStaffVC)

    StaffNew tempStaffBase;
    StaffNew tempStaff;
    StaffSkill tempSkillBase;
    StaffSkill tempSkill;

    void applyStaffFieldChanges();
    void fillStaffFields();
    void applyStaffNameFields();
    void loadStaffCopies();
    void saveStaffChanges();
    void drawStaffFace();
    std::vector<std::string> staffFaceNames();

    void glassesDown();
    void glassesUp();
    void clothesDown();
    void clothesUp();

    // The role and style pickers: 0 role, 1 offensive style (scout style, physio style),
    // 2 defensive style (position, injury expertise), 3 playcalling, 4 running backs, 5 blitz.
    std::vector<std::string> roleSelectArray;
    int roleFieldSelect = 0;
    void openRolePicker(int index);
    void roleSelectBack();

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;

    void applyFieldChanges() override { applyStaffFieldChanges(); }
    void takeFieldValues(bool trial) override;
    StaffNew& workingPerson() override { return tempStaff; }
    StaffSkill& workingSheet() override { return tempSkill; }
    void fillFields() override { fillStaffFields(); }
    void applyNameFields() override { applyStaffNameFields(); }
    void drawFace() override { drawStaffFace(); }
    void readFaceOptions() override;
    void loadCopies() override { loadStaffCopies(); }
    void writeChanges() override { saveStaffChanges(); }
    Color tabAccent() const override;
    EditedContract workingContract() const override;
    bool placeholderTeam(const std::string& team) const override;
    Int salaryFloor() const override;

  private:
    void takeStyles(const std::string& role);
    void takeSkillRows();
    void fillStyleRows();
    void fillSkillRows();

    TextField *firstNameField_ = nullptr, *surnameField_ = nullptr, *teamField_ = nullptr,
              *ageField_ = nullptr, *initialSeasonField_ = nullptr, *futureGrowthField_ = nullptr;
    Label* futureGrowth_ = nullptr;
    // role, playcall, off, rb, def, blitz: the captions, the fields and the picker buttons.
    std::array<Label*, 6> styleLabels_{};
    std::array<TextField*, 6> styleFields_{};
    std::array<Button*, 6> pickerButtons_{};
    // intelligence (motivation), vision (management), decisions (discipline), discipline
    // (playcalling).
    std::array<TextField*, 4> fixedFields_{};
    std::array<Label*, 4> fixedBoxes_{};
    Label* disciplineLabel_ = nullptr;
    std::array<Label*, 8> techLabels_{};
    std::array<Label*, 8> techBoxes_{};
    std::array<TextField*, 8> techFields_{};
    View* roleSelectView_ = nullptr;
    Label* roleSelectTitle_ = nullptr;
    TableView* roleSelectTable_ = nullptr;
};

}  // namespace ostrel
