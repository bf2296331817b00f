// How much each staff role weighs in its group's two star ratings (coaching: development and
// match day; scouting: evaluation and diamond spotting; medical: rehabilitation and
// prevention), in role order. The weights of a group add up to 100 in each rating.
#pragma once

#include <iterator>
#include <string_view>

#include "records/staff.h"
#include "tables/staff.h"

namespace ostrel {

struct StaffRoleShare {
    std::string_view role;
    Int firstWeight;
    Int StaffSkill::*first;
    Int secondWeight;
    Int StaffSkill::*second;
    Int group;  // 0 coaching, 1 scouting, 2 medical
};
inline constexpr StaffRoleShare staffRoleShares[] = {
    {"Head Coach", 30, &StaffSkill::HCcoachDev, 45, &StaffSkill::HCcoachMatch, 0},
    {"Off Co-ord", 30, &StaffSkill::OCcoachDev, 25, &StaffSkill::OCcoachMatch, 0},
    {"Def Co-ord", 30, &StaffSkill::DCcoachDev, 25, &StaffSkill::DCcoachMatch, 0},
    {"Special Teams", 10, &StaffSkill::STcoachDev, 5, &StaffSkill::STcoachMatch, 0},
    {"Head Scout", 40, &StaffSkill::HscoutEval, 40, &StaffSkill::HscoutDiamond, 1},
    {"Off Scout", 30, &StaffSkill::OscoutEval, 30, &StaffSkill::OscoutDiamond, 1},
    {"Def Scout", 30, &StaffSkill::DscoutEval, 30, &StaffSkill::DscoutDiamond, 1},
    {"Head Physio", 60, &StaffSkill::HphysioRehab, 60, &StaffSkill::HphysioPrev, 2},
    {"Assistant Physio", 40, &StaffSkill::AphysioRehab, 40, &StaffSkill::AphysioPrev, 2},
};
static_assert(std::size(staffRoleShares) == staffRoleList.size());

}  // namespace ostrel
