// The staff editor's two passes: the field pass takes what stands in the fields into the
// working copies within the editor's bounds and lists and derives his rating, curve, expected
// contract and contract lists; the fill shows the copies again, with the rows of his group.
#include <algorithm>

#include "records/game_state.h"
#include "staff/staff_contracts.h"
#include "staff/staff_generation.h"
#include "staff/staff_ratings.h"
#include "tables/league_layout.h"
#include "tables/staff.h"
#include "ui/editors/edit_staff_vc.h"
#include "ui/editors/editor_rows.h"
#include "ui/editors/editor_rules.h"
#include "ui/editors/staff_editor_rows.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/text_field.h"

namespace ostrel {
namespace {

// Index of the fourth row in staffFixedRows and fixedFields_. loadView singles out the same index
// when it keeps disciplineLabel_, so the two must move together if the rows are ever reordered.
constexpr std::size_t kPlaycallingRow = 3;

}  // namespace

// Reads the role from the sheet itself, so the sheet's staffRole has to be current before this is
// called; takeFieldValues sees to that in the field pass.
Int staffEditorRoleRating(const StaffSkill& sheet) {
    // A role outside the nine is rated as an assistant physio.
    const std::string_view role =
        staffEditorGroup(sheet.staffRole) ? std::string_view(sheet.staffRole) : "Assistant Physio";
    // rateStaffSkills gives a list of ratings, of which only the entry at allAvgSlot is used here.
    return rateStaffSkills(role, staffSkillsOf(sheet), "")[allAvgSlot];
}

// The steps build on each other: the fields are taken first, the rating comes from the sheet they
// leave, the potential from the rating, the curve from both, and the contract ask from the new
// rating and role. Moving a step up would make it work from the values of the previous pass.
void EditStaffVC::applyStaffFieldChanges() {
    const Int season = gameState().curSeason;
    changeMadeFlag = true;
    takeFieldValues(false);
    // The sheet belongs to the current season, or to his first season if that still lies ahead.
    // This has to follow takeFieldValues, which can move startYear.
    tempSkill.season = std::max(tempStaff.startYear, season);

    tempStaff.curRatingOVR = staffEditorRoleRating(tempSkill);
    // Growth is held in rating points, so it adds straight onto the rating, and the sum stops at
    // 99: a rating of 90 with growth of 15 gives 99, not 105.
    tempStaff.potRatingOVR = std::min<Int>(tempStaff.curRatingOVR + tempSkill.potential, 99);
    // Seasons since his first, from which his age at the start follows. In season 2030, a man of
    // 60 who started in 2022 has 8 seasons behind him and was 52 then, so he turns 70 in season 18
    // of his count.
    const Int sinceStart = season - tempStaff.startYear;
    // The season he turns 70, counted from his first.
    const Int declineAt = staffRetireAge - (tempStaff.age - sinceStart);
    const EditedDevelopment development = drawEditedDevelopment(
        tempStaff.curRatingOVR, tempStaff.potRatingOVR, sinceStart, declineAt, 51);
    // The curve and the season's points go to the sheet, the value rating to the person, so both
    // copies must be saved together to agree.
    tempSkill.growthType = development.curve;
    tempSkill.sznSkillPointsLeft = development.seasonPoints;
    tempStaff.valRatingOVR = development.valueRating;

    // The ask depends on rating and role alone here, so a changed skill or role also changes the
    // expected contract.
    const StaffAsk ask = staffContractAsk(tempStaff.curRatingOVR, tempStaff.role, 50);
    tempStaff.eSalary = ask.eSalary;
    tempStaff.eGuarantee = ask.eGuarantee;
    tempStaff.eLength = ask.eLength;
    // The callback lets the shared rebuild use the staff schedule. The plan is local to each call,
    // so its two lists are moved out rather than copied.
    rebuildEditedContract(tempStaff, tempStaffBase,
                          [](const StaffNew& m, Int salary, Int bonus, Int years, double weight) {
                              StaffContractSchedule plan =
                                  staffContractSchedule(m, salary, bonus, years, "New", weight);
                              return std::pair{std::move(plan.salary), std::move(plan.bonus)};
                          });
}

// Reads the fields' texts into tempStaff and tempSkill and derives nothing. A text that is not
// accepted leaves the copy's value standing. Age is taken before the first season because the
// season's bounds are counted from the new age.
void EditStaffVC::takeFieldValues(bool /*trial: nothing of a staff member's is drawn*/) {
    const Int season = gameState().curSeason;
    const std::string& role = styleFields_[0]->text;
    const std::optional<std::size_t> group = staffEditorGroup(role);
    // A role changes only within the group of the role he was opened with.
    if (group && group == staffEditorGroup(tempStaffBase.role)) {
        // The role is kept twice: the rating reads it from the sheet, the contract ask from the
        // person. Writing only one would rate him for one job and price him for another.
        tempStaff.role = role;
        tempSkill.staffRole = role;
    }
    takeStyles(role);
    // Staff never join the draft prospects: only a club or free agency is taken.
    const std::string& team = teamField_->text;
    // The text must match an entry of teamFilterList exactly; a half-typed club name leaves the
    // old club in the copy.
    if (std::find(teamFilterList.begin(), teamFilterList.end(), team) != teamFilterList.end())
        tempStaff.team = team;
    // An empty result means there is no typed age to take, and the field is then set back to the
    // copy's age. A typed 75 becomes 70 and a typed 22 becomes 30.
    const std::optional<Int> typedAge = typedNumber(*ageField_, tempStaff.age);
    if (typedAge)
        tempStaff.age = std::clamp<Int>(*typedAge, 30, 70);
    else
        ageField_->text = std::to_string(tempStaff.age);
    // He was 30 to 50 in a past first season, which a typed age moves too; a later one typed is
    // this season.
    const std::optional<Int> typedFirst = typedNumber(*initialSeasonField_, tempStaff.startYear);
    const Int first = typedFirst.value_or(tempStaff.startYear);
    // In season 2030 a man of 60 must have started between 2000 and 2020, so a typed 2025 becomes
    // 2020. With only the age typed, the old first season goes through the same bounds; with
    // neither typed, it stays as it is.
    if (first < season && (typedFirst || typedAge))
        tempStaff.startYear =
            std::clamp(first, season + 30 - tempStaff.age, season + 50 - tempStaff.age);
    else if (typedFirst)
        tempStaff.startYear = season;
    tempSkill.potential = typedOrPlaceholder(*futureGrowthField_, 0, 30, tempSkill.potential);
    for (std::size_t i = 0; i < staffFixedRows.size(); ++i) {
        // A reference to the member this row names, so one statement both offers the present value
        // and stores the result. Row i of staffFixedRows belongs to fixedFields_[i].
        Int& skill = tempSkill.*staffFixedRows[i].skill;
        skill = typedOrPlaceholder(*fixedFields_[i], 40, 99, skill);
    }
    takeSkillRows();
}

void EditStaffVC::takeStyles(const std::string& role) {
    const std::optional<std::size_t> group = staffEditorGroup(role);
    if (!group) return;
    // Starts at 1 because picker 0 is the role, which takeFieldValues has already handled under
    // its own group rule.
    for (std::size_t picker = 1; picker < staffStyleRowCount; ++picker) {
        const StaffStyleCell& cell = staffStyleCell(picker, *group);
        const std::string& text = styleFields_[picker]->text;
        // A null member means the group has no such style, so it must be tested before it is used
        // to reach into tempStaff. A text outside the choices is ignored.
        if (cell.member &&
            std::find(cell.choices.begin(), cell.choices.end(), text) != cell.choices.end())
            tempStaff.*cell.member = text;
    }
}

// The rows are matched by caption, not by position, because which skills stand in which row
// depends on the sheet he was opened with. The captions written by fillSkillRows must therefore
// stay equal to the catalogue's labels.
void EditStaffVC::takeSkillRows() {
    for (std::size_t i = 0; i < techFields_.size(); ++i) {
        const std::string& label = techLabels_[i]->text;
        // An empty caption marks a row that fillSkillRows left unused.
        if (label.empty()) continue;
        for (const StaffSkillRow& row : staffSkillCatalogue)
            if (row.label == label)
                tempSkill.*row.skill =
                    typedOrPlaceholder(*techFields_[i], 40, 99, tempSkill.*row.skill);
    }
}

// Writes the copies back to the screen, so clamped or refused input is replaced by the value
// really held. The colours are computed from the fields' texts and so come after the texts are
// set.
void EditStaffVC::fillStaffFields() {
    showEditorValue(*futureGrowthField_, tempSkill.potential, tempSkillBase.potential);
    showRating(tempStaff.curRatingOVR);
    for (auto [fieldView, member] :
         {std::pair{firstNameField_, &StaffNew::forename},
          std::pair{surnameField_, &StaffNew::surname}, std::pair{teamField_, &StaffNew::team}}) {
        fieldView->text = tempStaff.*member;
        fieldView->placeholder = tempStaffBase.*member;
    }
    showEditorValue(*ageField_, tempStaff.age, tempStaffBase.age);
    showEditorValue(*initialSeasonField_, tempStaff.startYear, tempStaffBase.startYear);
    for (std::size_t i = 0; i < staffFixedRows.size(); ++i) {
        const Int StaffSkill::*skill = staffFixedRows[i].skill;
        showEditorValue(*fixedFields_[i], tempSkill.*skill, tempSkillBase.*skill);
    }
    fillStyleRows();
    // Only coaches call plays; anyone else's playcalling stays as saved (the hint keeps it).
    const bool coach = staffEditorGroup(tempStaff.role) == std::optional<std::size_t>(0);
    TextField& playcalling = *fixedFields_[kPlaycallingRow];
    disciplineLabel_->text = coach ? "Playcalling" : "";
    // Only the text is emptied; the value in tempSkill is not touched.
    if (!coach) playcalling.text.clear();
    playcalling.hidden = !coach;
    playcalling.userInteractionEnabled = coach;
    fillSkillRows();
    futureGrowth_->backgroundColor = editorValueColor(futureGrowthField_->text, 2, 73);
    for (std::size_t i = 0; i < fixedFields_.size(); ++i)
        fixedBoxes_[i]->backgroundColor = editorValueColor(fixedFields_[i]->text, 1, 0);
    writeExpectedLabels(tempStaff.eSalary, tempStaff.eGuarantee, tempStaff.eLength);
    refreshContractSummary();
}

void EditStaffVC::fillStyleRows() {
    // Physios' rows stand for any role outside the coaches and scouts.
    const std::size_t group = staffEditorGroup(tempStaff.role).value_or(2);
    for (std::size_t picker = 0; picker < staffStyleRowCount; ++picker) {
        const StaffStyleCell& cell = staffStyleCell(picker, group);
        TextField& fieldView = *styleFields_[picker];
        // Decides the whole row: without a member there is nothing to show, and the tests below
        // keep the null member pointer from being used.
        const bool shown = cell.member != nullptr;
        styleLabels_[picker]->text = std::string(cell.caption);
        fieldView.hidden = !shown;
        pickerButtons_[picker]->hidden = !shown;
        fieldView.text = shown ? tempStaff.*cell.member : std::string();
        fieldView.placeholder = shown ? tempStaffBase.*cell.member : std::string();
    }
}

void EditStaffVC::fillSkillRows() {
    std::vector<const StaffSkillRow*> rows;
    // Rows are chosen from the sheet as opened, not the working one, so they keep their places
    // while he is edited. A skill that stood at 0 gets no row.
    for (const StaffSkillRow& row : staffSkillCatalogue)
        if (tempSkillBase.*row.skill > 0) rows.push_back(&row);
    // There are eight rows at most: with five skills, rows 5 to 7 are emptied and hidden, and
    // skills beyond the eighth are not shown.
    for (std::size_t i = 0; i < techFields_.size(); ++i) {
        TextField& fieldView = *techFields_[i];
        const bool shown = i < rows.size();
        techLabels_[i]->text = shown ? std::string(rows[i]->label) : std::string();
        if (shown)
            showEditorValue(fieldView, tempSkill.*rows[i]->skill, tempSkillBase.*rows[i]->skill);
        else
            fieldView.text.clear();
        fieldView.hidden = !shown;
        fieldView.userInteractionEnabled = shown;
        techBoxes_[i]->backgroundColor = editorValueColor(fieldView.text, 1, 0);
    }
}

}  // namespace ostrel
