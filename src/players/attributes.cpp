/*
 * Ties each attribute's enum value to its text key and its Skill field, and moves values between
 * attribute sets and Skill rows. The key and field tables expand the same macro lists as the enum,
 * so one index serves them as well as a set's values and presence bits. Calls by text first
 * resolve the key to an Attribute; reading or setting an unknown key stops the program, while
 * attributeNamed and contains merely report it.
 */
#include "players/attributes.h"

#include <string>

#include "core/fatal.h"

namespace ostrel {
namespace {

#define OSTREL_ATTRIBUTE_KEY(name, ...) #name,
// clang-format off
constexpr std::string_view attributeKeys[] = {
    "potential",
    OSTREL_TRAITS_AND_SKILLS(OSTREL_ATTRIBUTE_KEY)
    OSTREL_SHEET_RATINGS(OSTREL_ATTRIBUTE_KEY)
    "Techavg", "Techmax", "Mentavg", "Mentmax",
};
// clang-format on
#undef OSTREL_ATTRIBUTE_KEY
// A key added to the enum but not to this table, or the reverse, fails here or in the next check.
static_assert(std::size(attributeKeys) == attributeCount);
static_assert(static_cast<std::size_t>(Attribute::Mentmax) + 1 == attributeCount);

// The sheet's field of each attribute; the aggregates have none.
#define OSTREL_ATTRIBUTE_MEMBER(name, ...) &Skill::name,
// clang-format off
constexpr Int Skill::*skillMembers[] = {
    &Skill::potential,
    OSTREL_TRAITS_AND_SKILLS(OSTREL_ATTRIBUTE_MEMBER)
    OSTREL_SHEET_RATINGS(OSTREL_ATTRIBUTE_MEMBER)
    nullptr, nullptr, nullptr, nullptr,
};
// clang-format on
#undef OSTREL_ATTRIBUTE_MEMBER
static_assert(std::size(skillMembers) == attributeCount);

// The new-player keys must stay at the front of the enum, ending with kickAccuracy.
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
    return attributeKeys[static_cast<std::size_t>(attribute)];
}

// The match is exact, including case.
std::optional<Attribute> attributeNamed(std::string_view key) {
    for (std::size_t i = 0; i < attributeCount; ++i)
        if (attributeKeys[i] == key) return static_cast<Attribute>(i);
    return std::nullopt;
}

Int Skill::*skillMemberOf(Attribute attribute) {
    return skillMembers[static_cast<std::size_t>(attribute)];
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

// Values already held are overwritten where both sets have the key; keys missing from the other
// set stay untouched.
void AttributeSet::merge(const AttributeSet& other) {
    for (std::size_t i = 0; i < attributeCount; ++i)
        if (other.present_[i]) {
            values_[i] = other.values_[i];
            present_.set(i);
        }
}

AttributeSet attributesOf(const Skill& row) {
    AttributeSet set;
    // The four aggregates have a null member pointer and are skipped, leaving 62 - 4 = 58 keys.
    for (std::size_t i = 0; i < attributeCount; ++i)
        if (Int Skill::*member = skillMembers[i]) set.set(static_cast<Attribute>(i), row.*member);
    return set;
}

void writeAttributes(Skill& row, const AttributeSet& attributes) {
    for (std::size_t i = 0; i < attributeCount; ++i) {
        Int Skill::*member = skillMembers[i];
        const Attribute a = static_cast<Attribute>(i);
        // Fields whose key is absent keep their value, so a partial set updates only part of the
        // row.
        if (member && attributes.contains(a)) row.*member = attributes.at(a);
    }
}

}  // namespace ostrel
