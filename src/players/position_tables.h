// The player reference tables of one position, compiled once into attribute indexes so the
// rating and generation rules read them without looking keys up by name.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "players/attributes.h"
#include "tables/skills.h"

namespace ostrel {

struct AttributeWeight {
    Attribute attribute;
    Int weight;
};

struct ArchetypeWeights {
    Attribute archetype;
    std::vector<AttributeWeight> all;
    std::vector<AttributeWeight> technical;  // the weights of techSkillKeys
    std::vector<AttributeWeight> mental;     // the weights of mentalSkillKeys
};

struct PositionTables {
    std::string_view position;
    std::vector<ArchetypeWeights> archetypes;  // in the position's order
    bool returnRated = false;                  // "RB" and "WR"
    // The position's own row of archetypeSkillWeights; 0 where it weights nothing.
    std::array<Int, attributeCount> ownWeight{};
    // skillRangeByPosition, for the 27 skills that have one here.
    std::array<std::optional<SkillRange>, attributeCount> range{};
};

// An unknown position stops the program.
const PositionTables& positionTables(std::string_view position);
const std::vector<AttributeWeight>& returnWeights();
// The attribute of one of the 27 skill keys.
Attribute skillAttribute(std::string_view skill);

}  // namespace ostrel
