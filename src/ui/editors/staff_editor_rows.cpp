/*
 * Maps a staff role to one of three groups and gives the style row that group sees for each
 * picker. The group index found from the role is the second index into a table of pickers by
 * groups, so the columns must stand in the order of staffGroupNames. The table is built on the
 * first lookup and shared by later ones, which hand out references into it.
 */
#include "ui/editors/staff_editor_rows.h"

#include <algorithm>

#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

constexpr std::size_t kStaffGroups = 3;
using StyleCells = std::array<std::array<StaffStyleCell, kStaffGroups>, staffStyleRowCount>;

const StyleCells& staffStyleCells() {
    static const StyleCells cells = [] {
        using S = std::span<const std::string_view>;
        // A row the group lacks: its choices are empty and its member pointer is null, so test the
        // member before writing through it.
        const StaffStyleCell none{};
        StyleCells t{};
        t[0] = {{{"COACHING ROLE", "SELECT ROLE", staffGroupRoles("Coaches"), &StaffNew::role},
                 {"SCOUT ROLE", "SELECT ROLE", staffGroupRoles("Scouts"), &StaffNew::role},
                 {"PHYSIO ROLE", "SELECT ROLE", staffGroupRoles("Physios"), &StaffNew::role}}};
        t[1] = {
            {{"OFF STYLE", "SELECT OFF STYLE", S(offSchemeList), &StaffNew::offStyle},
             {"SCOUT STYLE", "SELECT SCOUT STYLE", S(scoutStyleList), &StaffNew::scoutStyle},
             {"PHYSIO STYLE", "SELECT PHYSIO STYLE", S(physioStyleList), &StaffNew::physioStyle}}};
        t[2] = {
            {{"DEF STYLE", "SELECT DEF STYLE", S(defSchemeList), &StaffNew::defStyle},
             {"POSITION EXPERT", "SELECT SCOUT SPECIALISM", S(positionList), &StaffNew::scoutBoost},
             {"INJURY EXPERT", "SELECT PHYSIO SPECIALISM", S(injuryTypeList),
              &StaffNew::physioBoost}}};
        t[3] = {{{"PLAYCALLING", "SELECT PLAYCALLING STYLE", S(playcallingStyleList),
                  &StaffNew::fourthStyle},
                 none,
                 none}};
        t[4] = {{{"RB APPROACH", "SELECT RB APPROACH", S(rbApproachList), &StaffNew::rbStyle},
                 none,
                 none}};
        t[5] = {{{"BLITZ FREQUENCY", "SELECT BLITZ APPROACH", S(blitzApproachList),
                  &StaffNew::blitzStyle},
                 none,
                 none}};
        return t;
    }();
    return cells;
}

}  // namespace

std::optional<std::size_t> staffEditorGroup(std::string_view role) {
    // The first group listing the role wins; a role found in none, such as an empty one not
    // listed, gives nullopt rather than a default column.
    for (std::size_t g = 0; g < staffGroupNames.size(); ++g) {
        const auto roles = staffGroupRoles(staffGroupNames[g]);
        if (std::find(roles.begin(), roles.end(), role) != roles.end()) return g;
    }
    return std::nullopt;
}

const StaffStyleCell& staffStyleCell(std::size_t picker, std::size_t group) {
    // Both lookups are bounds-checked: a picker of 6 or a group of 3 throws std::out_of_range.
    return staffStyleCells().at(picker).at(group);
}

}  // namespace ostrel
