// Making new coaches, scouts and physios: a whole generated member in the JSON form (age,
// career, name, face, personality, skills aimed at a drawn rating, growth plan, styles and the
// contract he expects), and a stored-form free agent built from one.
#pragma once

#include <string_view>

#include "staff/staff_contracts.h"
#include "staff/staff_ratings.h"
#include "staff/staff_simple.h"

namespace ostrel {

// A rating from the staff bands: 60-65 for 35 in 100 ... 95-99 for 3 in 100.
Int randomStaffRating();

struct GeneratedStaffSkills {
    Int greed = 0;
    Int loyalty = 0;
    Int ambition = 0;
    StaffSkillWeights skills{};  // in staffSkillKeys order
    StaffRatings ratings{};      // the 27 keys, then ALLavg
};
// Skills of a role aimed at the target rating, then lowered by the development delta: growth
// still to come (positive) or decline already suffered (negative), in rating points.
GeneratedStaffSkills generateStaffSkills(std::string_view role, Int targetRating, Int delta,
                                         std::string_view scoutStyle);

// The contract a member of this rating expects when he is made.
StaffAsk staffContractAsk(Int rating, std::string_view role, Int greed);

// A new member of the role with team "Unallocated" and his asked terms as his contract. The
// league build passes true: every member then gets a drawn rating and growth.
StaffSimple generateStaffMember(std::string_view role, bool leagueBuild);

// A new free agent of the role, not yet stored.
NewStaffMember createFreeAgentStaff(std::string_view role);

}  // namespace ostrel
