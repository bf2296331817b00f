// The staff editor's write: every editable field of the working copies in one write, his sheet
// and awards row of the editing season moved with an edited first season, and his role ratings
// rated again from the saved sheet for his (possibly new) role.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/staff.h"

namespace ostrel {

// The season whose sheet the editor works on: the later of this season and his first season.
Int staffEditingSeason(const StaffNew& staff);

// The sixteen staff skills the editor loads and saves.
inline constexpr std::array<Int StaffSkill::*, 16> editableStaffSkills{
    &StaffSkill::motivation,   &StaffSkill::management, &StaffSkill::discipline,
    &StaffSkill::playcalling,  &StaffSkill::playDesign, &StaffSkill::quarterbacks,
    &StaffSkill::rushing,      &StaffSkill::receivers,  &StaffSkill::blocking,
    &StaffSkill::passRush,     &StaffSkill::coverage,   &StaffSkill::kicking,
    &StaffSkill::reInjuryRisk, &StaffSkill::injPrevent, &StaffSkill::rehabBone,
    &StaffSkill::rehabMuscle};

struct StaffEdit {
    StaffNew staff;                      // the working copy; its iden names the stored member
    StaffSkill sheet;                    // the working copy of his sheet of the editing season
    std::vector<std::string> faceParts;  // all nine
};

// One write. Nothing happens when he is no longer stored; without a sheet or awards row of the
// editing season his own fields are written all the same. A club of "Rookie" (the draft
// prospects' marker) is refused: his club stays as stored.
void saveStaffEdit(const StaffEdit& edit);

}  // namespace ostrel
