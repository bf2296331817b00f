#include "players/attributes.h"

#include <string>

#include "core/fatal.h"

namespace ostrel {
namespace {

struct AttributeInfo {
    std::string_view key;
    Int Skill::*member;
};

#define OSTREL_SKILL_ATTRIBUTE(name) \
    { #name, &Skill::name }
// clang-format off
constexpr AttributeInfo attributeInfo[] = {
    OSTREL_SKILL_ATTRIBUTE(potential), OSTREL_SKILL_ATTRIBUTE(discipline), OSTREL_SKILL_ATTRIBUTE(greed),
    OSTREL_SKILL_ATTRIBUTE(loyalty), OSTREL_SKILL_ATTRIBUTE(ambition), OSTREL_SKILL_ATTRIBUTE(personality),
    OSTREL_SKILL_ATTRIBUTE(workEthic), OSTREL_SKILL_ATTRIBUTE(injuryProne),
    OSTREL_SKILL_ATTRIBUTE(intelligence), OSTREL_SKILL_ATTRIBUTE(vision), OSTREL_SKILL_ATTRIBUTE(decisions),
    OSTREL_SKILL_ATTRIBUTE(burst), OSTREL_SKILL_ATTRIBUTE(speed), OSTREL_SKILL_ATTRIBUTE(power),
    OSTREL_SKILL_ATTRIBUTE(agility), OSTREL_SKILL_ATTRIBUTE(stamina), OSTREL_SKILL_ATTRIBUTE(jumping),
    OSTREL_SKILL_ATTRIBUTE(ballSecurity), OSTREL_SKILL_ATTRIBUTE(ballStrip), OSTREL_SKILL_ATTRIBUTE(skillMove),
    OSTREL_SKILL_ATTRIBUTE(sPassAcc), OSTREL_SKILL_ATTRIBUTE(mPassAcc), OSTREL_SKILL_ATTRIBUTE(dPassAcc),
    OSTREL_SKILL_ATTRIBUTE(throwOnRun), OSTREL_SKILL_ATTRIBUTE(catching), OSTREL_SKILL_ATTRIBUTE(routeRun),
    OSTREL_SKILL_ATTRIBUTE(releaseLine), OSTREL_SKILL_ATTRIBUTE(trucking), OSTREL_SKILL_ATTRIBUTE(elusiveness),
    OSTREL_SKILL_ATTRIBUTE(passBlock), OSTREL_SKILL_ATTRIBUTE(rushBlock), OSTREL_SKILL_ATTRIBUTE(tackle),
    OSTREL_SKILL_ATTRIBUTE(blockShedding), OSTREL_SKILL_ATTRIBUTE(manCover), OSTREL_SKILL_ATTRIBUTE(zoneCover),
    OSTREL_SKILL_ATTRIBUTE(kickAccuracy),
    OSTREL_SKILL_ATTRIBUTE(QBgunslinger), OSTREL_SKILL_ATTRIBUTE(QBmanager), OSTREL_SKILL_ATTRIBUTE(QBmobile),
    OSTREL_SKILL_ATTRIBUTE(RBblock), OSTREL_SKILL_ATTRIBUTE(RBpower), OSTREL_SKILL_ATTRIBUTE(RBreceiving),
    OSTREL_SKILL_ATTRIBUTE(WRdeep), OSTREL_SKILL_ATTRIBUTE(WRposs), OSTREL_SKILL_ATTRIBUTE(TEblock),
    OSTREL_SKILL_ATTRIBUTE(TEreceiving), OSTREL_SKILL_ATTRIBUTE(OLpass), OSTREL_SKILL_ATTRIBUTE(OLrush),
    OSTREL_SKILL_ATTRIBUTE(Dpass), OSTREL_SKILL_ATTRIBUTE(Drush), OSTREL_SKILL_ATTRIBUTE(Dcover),
    OSTREL_SKILL_ATTRIBUTE(Dzone), OSTREL_SKILL_ATTRIBUTE(Dman), OSTREL_SKILL_ATTRIBUTE(Kfg),
    OSTREL_SKILL_ATTRIBUTE(Kleg),
    OSTREL_SKILL_ATTRIBUTE(ALLmax), OSTREL_SKILL_ATTRIBUTE(ALLavg), OSTREL_SKILL_ATTRIBUTE(STret),
    {"Techavg", nullptr}, {"Techmax", nullptr}, {"Mentavg", nullptr}, {"Mentmax", nullptr},
};
// clang-format on
#undef OSTREL_SKILL_ATTRIBUTE
static_assert(std::size(attributeInfo) == attributeCount);
static_assert(static_cast<std::size_t>(Attribute::Mentmax) + 1 == attributeCount);

constexpr std::size_t newPlayerKeys = static_cast<std::size_t>(Attribute::kickAccuracy) + 1;
static_assert(newPlayerKeys == 36);

[[noreturn]] void wrongKey(std::string_view key) {
    OSTREL_FATAL("Wrong property name - " + std::string(key));
}

Attribute attributeOrStop(std::string_view key) {
    if (auto a = attributeNamed(key)) return *a;
    wrongKey(key);
}

}  // namespace

std::string_view attributeKey(Attribute attribute) {
    return attributeInfo[static_cast<std::size_t>(attribute)].key;
}

std::optional<Attribute> attributeNamed(std::string_view key) {
    for (std::size_t i = 0; i < attributeCount; ++i)
        if (attributeInfo[i].key == key) return static_cast<Attribute>(i);
    return std::nullopt;
}

Int Skill::*skillMemberOf(Attribute attribute) {
    return attributeInfo[static_cast<std::size_t>(attribute)].member;
}

AttributeSet AttributeSet::newPlayer() {
    AttributeSet set;
    for (std::size_t i = 0; i < newPlayerKeys; ++i) set.present_.set(i);
    return set;
}

bool AttributeSet::contains(std::string_view key) const {
    auto a = attributeNamed(key);
    return a && contains(*a);
}

Int AttributeSet::at(Attribute a) const {
    if (!contains(a)) wrongKey(attributeKey(a));
    return values_[index(a)];
}

Int AttributeSet::at(std::string_view key) const {
    return at(attributeOrStop(key));
}

void AttributeSet::set(std::string_view key, Int value) {
    set(attributeOrStop(key), value);
}

void AttributeSet::merge(const AttributeSet& other) {
    for (std::size_t i = 0; i < attributeCount; ++i)
        if (other.present_[i]) {
            values_[i] = other.values_[i];
            present_.set(i);
        }
}

AttributeSet attributesOf(const Skill& row) {
    AttributeSet set;
    for (std::size_t i = 0; i < attributeCount; ++i)
        if (attributeInfo[i].member)
            set.set(static_cast<Attribute>(i), row.*attributeInfo[i].member);
    return set;
}

void writeAttributes(Skill& row, const AttributeSet& attributes) {
    for (std::size_t i = 0; i < attributeCount; ++i) {
        const Attribute a = static_cast<Attribute>(i);
        if (attributeInfo[i].member && attributes.contains(a))
            row.*attributeInfo[i].member = attributes.at(a);
    }
}

}  // namespace ostrel
