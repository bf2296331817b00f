// The staff editor's rows: the six role and style rows with what each shows, offers and writes
// for a coach, a scout and a physio; the four fixed skill rows; and the catalogue of the other
// skill rows by the label a row shows.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/staff.h"

namespace ostrel {

// 0 coaches, 1 scouts, 2 physios; nothing for a role in no group.
std::optional<std::size_t> staffEditorGroup(std::string_view role);

// One role or style row for one group: its caption, the picker's title and choices, and the
// field of the staff member it writes. A row a group lacks has no choices and no field.
struct StaffStyleCell {
    std::string_view caption;
    std::string_view pickerTitle;
    std::span<const std::string_view> choices;
    std::string StaffNew::*member = nullptr;
};
// By picker index (0 role, 1 offensive, 2 defensive, 3 playcalling, 4 running backs, 5 blitz)
// and group.
const StaffStyleCell& staffStyleCell(std::size_t picker, std::size_t group);
inline constexpr std::size_t staffStyleRowCount = 6;

// The outlets of the style rows by picker index, and the order the rows stand in.
struct StaffStyleOutlets {
    const char* label;
    const char* field;
    const char* button;
};
inline constexpr std::array<StaffStyleOutlets, staffStyleRowCount> staffStyleOutlets{{
    {"roleLabel", "roleField", "roleFieldZero"},
    {"offLabel", "offField", "roleFieldOne"},
    {"defLabel", "defField", "roleFieldTwo"},
    {"playcallLabel", "playcallField", "roleFieldThree"},
    {"rbLabel", "rbField", "roleFieldFour"},
    {"blitzLabel", "blitzField", "roleFieldFive"},
}};
inline constexpr std::array<std::size_t, staffStyleRowCount> staffStyleRowOrder{0, 3, 1, 4, 2, 5};

// Motivation, management, discipline and (coaches only) playcalling, in the rows whose
// outlets keep the player editor's names.
struct StaffFixedRow {
    const char* caption;
    const char* box;
    const char* field;
    Int StaffSkill::*skill;
};
inline constexpr std::array<StaffFixedRow, 4> staffFixedRows{{
    {"Motivation", "intelligence", "intelligenceField", &StaffSkill::motivation},
    {"Management", "vision", "visionField", &StaffSkill::management},
    {"Discipline", "decisions", "decisionsField", &StaffSkill::discipline},
    {"Playcalling", "discipline", "disciplineField", &StaffSkill::playcalling},
}};

struct StaffSkillRow {
    std::string_view label;
    Int StaffSkill::*skill;
};
inline constexpr std::array<StaffSkillRow, 12> staffSkillCatalogue{{
    {"Play Design", &StaffSkill::playDesign},
    {"Quarterbacks", &StaffSkill::quarterbacks},
    {"Rushing", &StaffSkill::rushing},
    {"Receivers", &StaffSkill::receivers},
    {"Blocking", &StaffSkill::blocking},
    {"Pass Rush", &StaffSkill::passRush},
    {"Coverage", &StaffSkill::coverage},
    {"Kicking", &StaffSkill::kicking},
    {"Re-Injury Risk", &StaffSkill::reInjuryRisk},
    {"Injury Prevent", &StaffSkill::injPrevent},
    {"Rehab Muscle", &StaffSkill::rehabMuscle},
    {"Rehab Bone", &StaffSkill::rehabBone},
}};

}  // namespace ostrel
