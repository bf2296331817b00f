/*
 * Name-keyed reference tables are turned into vectors and arrays indexed by attribute. The first
 * request for a position compiles the tables of the whole position list at once, and later
 * requests just find an index and return a reference. The return-rating weights are built
 * separately in the same lazy way. Skill names pass through one checked conversion, so a misspelt
 * key in a table stops at compilation and doesn't land in a wrong slot.
 */
#include "players/position_tables.h"

#include <algorithm>
#include <string>

#include "core/fatal.h"
#include "core/save_check.h"
#include "players/ratings.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// The result follows the order of the archetype's weight table, not that of `skills`; weights
// whose skill isn't listed are dropped.
std::vector<AttributeWeight> weightsAmong(std::string_view key,
                                          std::span<const std::string_view> skills) {
    std::vector<AttributeWeight> out;
    for (const SkillWeight& w : archetypeSkillWeights(key))
        if (std::find(skills.begin(), skills.end(), w.skill) != skills.end())
            out.push_back({skillAttribute(w.skill), w.weight});
    return out;
}

PositionTables compile(std::string_view position) {
    PositionTables tables;
    tables.position = position;
    for (std::string_view archetype : positionArchetypes[position]) {
        // The lookup is dereferenced unchecked, so each archetype name in the position table must
        // also be an attribute name.
        ArchetypeWeights weights{*attributeNamed(archetype), {}, {}, {}};
        weights.all = weightsAmong(archetype, skillKeys);
        weights.technical = weightsAmong(archetype, techSkillKeys);
        weights.mental = weightsAmong(archetype, mentalSkillKeys);
        tables.archetypes.push_back(std::move(weights));
    }
    tables.returnRated = position == "RB" || position == "WR";
    // Here the position's own name serves as the key, where the loop above used archetype names.
    for (const SkillWeight& w : archetypeSkillWeights(position))
        tables.ownWeight[static_cast<std::size_t>(skillAttribute(w.skill))] = w.weight;
    // A skill without a range at this position leaves its slot empty, so readers must test the
    // optional first.
    for (std::string_view skill : skillKeys)
        if (const SkillRange* range = skillRangeByPosition(skill, position))
            tables.range[static_cast<std::size_t>(skillAttribute(skill))] = *range;
    return tables;
}

}  // namespace

Attribute skillAttribute(std::string_view skill) {
    auto a = attributeNamed(skill);
    // Skills occupy the indexes below firstArchetype, so a valid attribute name that is an
    // archetype or later is refused too.
    OSTREL_CHECK(a && static_cast<std::size_t>(*a) < firstArchetype,
                 "not a skill key: " + std::string(skill));
    return *a;
}

const PositionTables& positionTables(std::string_view position) {
    // Built once and never changed, so returned references stay valid while the program runs.
    // Entries follow positionList, and positionIndex must number positions in that same order.
    static const std::vector<PositionTables> all = [] {
        std::vector<PositionTables> built;
        for (std::string_view p : positionList) built.push_back(compile(p));
        return built;
    }();
    auto index = positionIndex(position);
    if (!index)
        OSTREL_SAVE_DAMAGE("positionArchetypes has no entry \"" + std::string(position) + "\"");
    return all[*index];
}

const std::vector<AttributeWeight>& returnWeights() {
    static const std::vector<AttributeWeight> weights = [] {
        std::vector<AttributeWeight> built;
        for (const ReturnWeight& w : returnRatingWeights)
            built.push_back({skillAttribute(w.skill), w.weight});
        return built;
    }();
    return weights;
}

}  // namespace ostrel
