// The skill weights of every archetype and position, and the range of each skill at each
// position.
#pragma once

#include <span>
#include <string_view>

#include "store/record.h"

namespace ostrel {

struct SkillWeight {
    std::string_view skill;
    Int weight;
};

// The 34 keys of archetypeSkillWeights: the 19 archetypes (in label order) and the 15 positions.
std::span<const std::string_view> archetypeSkillWeightKeys();
// The weighted skills of an archetype or a position's general row, in skillKeys order; a skill
// missing here has weight 0. The weights add up to 100, those of "RBpower" and "RB" to 99.
// An unknown key stops the program.
std::span<const SkillWeight> archetypeSkillWeights(std::string_view key);
// The weight of one skill in a row; 0 when the row does not weight it.
Int archetypeSkillWeight(std::string_view key, std::string_view skill);

// The range of a skill for players of a position.
struct SkillRange {
    Int low = 0;
    Int high = 0;
};
// nullptr when the skill has no range at the position (not an error); an unknown skill stops
// the program.
const SkillRange* skillRangeByPosition(std::string_view skill, std::string_view position);

}  // namespace ostrel
