// The single-point skill steps that player development spends its budget on: a skill drawn
// from one of two lists with the price of one step at the player's position, a tally of the
// steps of one sheet, and the tally applied to the sheet within the position's ranges.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "records/players.h"
#include "tables/positions.h"

namespace ostrel {

// A step draws from `first` one time in `oneIn`, otherwise from `second`.
struct SkillDrawLists {
    std::span<const std::string_view> first;
    std::span<const std::string_view> second;
    Int oneIn = 1;
};

struct SkillStep {
    std::size_t skill = 0;  // index in skillKeys
    Int price = 0;          // the skill's weight at the position
};

// Draws list and skill until the skill has a weight at the position; a skill without one is
// drawn again and is no step. Every position weights a skill of each list.
SkillStep drawSkillStep(std::string_view position, const SkillDrawLists& lists);

// Signed step counts by skillKeys index; 0 means the skill had no step.
using SkillTally = std::array<Int, skillKeys.size()>;

// Adds each tallied skill's count to the sheet, held within the skill's range at the sheet's
// position; skills without a step stay as they are. Changes only the record given.
void addSkillTally(Skill& sheet, const SkillTally& tally);

}  // namespace ostrel
