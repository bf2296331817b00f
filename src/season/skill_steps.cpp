/*
 * Turns the weight table and random draws into priced skill steps, and applies a finished tally of
 * steps to a sheet. A skill's position in skillKeys is the index shared throughout: it selects the
 * price, identifies the drawn step and finds the sheet's field. Both lookup tables are built on
 * first use and only read afterwards.
 */
#include "season/skill_steps.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/fatal.h"
#include "core/random.h"
#include "core/save_check.h"
#include "players/attributes.h"
#include "tables/skills.h"

namespace ostrel {
namespace {

std::size_t skillKeyIndex(std::string_view skill) {
    const auto* it = std::find(skillKeys.begin(), skillKeys.end(), skill);
    OSTREL_CHECK(it != skillKeys.end(), "not a developable skill: " + std::string(skill));
    return static_cast<std::size_t>(it - skillKeys.begin());
}

// The price of one step of each skill at each position, read once from the weight table.
using StepPrices = std::array<std::array<Int, skillKeys.size()>, positionList.size()>;

const StepPrices& stepPrices() {
    static const StepPrices prices = [] {
        // Zeroed first, so a skill the position does not weight keeps price 0, which drawSkillStep
        // takes as a reason to draw again.
        StepPrices built{};
        for (std::size_t p = 0; p < positionList.size(); ++p)
            for (const SkillWeight& w : archetypeSkillWeights(positionList[p]))
                built[p][skillKeyIndex(w.skill)] = w.weight;
        return built;
    }();
    return prices;
}

// The sheet's field of each skill, by skillKeys index.
using SkillMembers = std::array<Int Skill::*, skillKeys.size()>;

const SkillMembers& skillMembers() {
    static const SkillMembers members = [] {
        SkillMembers built{};
        for (std::size_t i = 0; i < skillKeys.size(); ++i) {
            const std::optional<Attribute> attribute = attributeNamed(skillKeys[i]);
            OSTREL_CHECK(attribute.has_value(),
                         "a skill without a field: " + std::string(skillKeys[i]));
            built[i] = skillMemberOf(*attribute);
        }
        return built;
    }();
    return members;
}

}  // namespace

SkillStep drawSkillStep(std::string_view position, const SkillDrawLists& lists) {
    const auto p = positionIndex(position);
    OSTREL_SAVE_CHECK(p.has_value(), "no skill prices for position " + std::string(position));
    const auto& prices = stepPrices()[*p];
    // A rejected skill redraws the list too, so unpriced skills can shift the share of steps
    // coming from each list. The loop ends only on a priced skill.
    for (;;) {
        const auto& list = randomBelow(lists.oneIn) == 0 ? lists.first : lists.second;
        const std::size_t skill = skillKeyIndex(randomElement(list));
        if (prices[skill] > 0) return {skill, prices[skill]};
    }
}

void addSkillTally(Skill& sheet, const SkillTally& tally) {
    for (std::size_t i = 0; i < tally.size(); ++i) {
        // Skipping also leaves an untouched value unclamped, even if it already lies outside its
        // range.
        if (tally[i] == 0) continue;
        Int& value = sheet.*skillMembers()[i];
        const SkillRange* range = skillRangeByPosition(skillKeys[i], sheet.playerPosition);
        // Every priced skill has a range at its position; without one the value is only kept
        // within the scale.
        const SkillRange bounds = range ? *range : SkillRange{1, 99};
        // The net count is added before clamping: 97 with a tally of 5 and a high of 99 becomes
        // 99, and the excess is dropped.
        value = std::clamp(value + tally[i], bounds.low, bounds.high);
    }
}

}  // namespace ostrel
