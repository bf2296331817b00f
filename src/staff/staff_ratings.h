// A staff member's role ratings from his 16 skills through fixed weights, and the small
// read-outs the staff screens show: the development-speed label and the change of a skill or
// a role rating since the previous sheet.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "records/staff.h"
#include "store/store.h"
#include "tables/staff.h"

namespace ostrel {

// The 27 rating keys in staffRatingKeyList order, then ALLavg.
using StaffRatings = std::array<Int, staffRatingKeyCount + 1>;
inline constexpr std::size_t allAvgSlot = staffRatingKeyCount;

// One key's rating from the skills: 44 ... 99. The scout style moves a scout's evaluation and
// diamond parts.
Int staffKeyRating(int keyIndex, const StaffSkillWeights& skills, int roleIndex,
                   std::string_view scoutStyle);
// Every key of the role rated (0 outside the role's keys) and ALLavg its own key's rating.
StaffRatings rateStaffSkills(std::string_view role, const StaffSkillWeights& skills,
                             std::string_view scoutStyle);

// The same rule over a map holding every staff skill; the result holds all 27 rating keys
// and "ALLavg".
std::map<std::string, Int> computeStaffRoleRatings(std::string_view role,
                                                   const std::map<std::string, Int>& skills,
                                                   std::string_view scoutStyle);

// The skills of a sheet in staffSkillKeys order.
StaffSkillWeights staffSkillsOf(const StaffSkill& sheet);

// The scout style a sheet is rated with when its member has no record.
inline constexpr std::string_view unrecordedScoutStyle = scoutStyleList[1];

// Writes the ratings into the sheet: its role's keys (those above 0) and ALLavg.
void takeStaffRatings(StaffSkill& sheet, const StaffRatings& ratings);

// Rates a stored sheet in place (its role's keys and ALLavg) and copies ALLavg into its staff
// member's curRatingOVR; inside the caller's write.
void recomputeStaffRatings(WriteTx& tx, StaffSkill& sheet);

// "DECLINE", "PEAK", "SLOW DEV", "NORMAL DEV", "QUICK DEV" or "SUPER DEV" from this season's
// growth entry.
std::string staffDevSpeedLabel(const StaffNew& staff);

// The change of a skill (a name of StaffSkill::skillValue) or a role rating (a key of
// StaffSkill::roleRating) from his previous sheet to his latest.
Int latestStaffSkillValue(std::string_view skill, const StaffNew& staff);
Int latestStaffRoleRating(std::string_view key, const StaffNew& staff);

}  // namespace ostrel
