// Attribute sets: a player's potential, personality traits and skills by key, to which the
// rating aggregates add the archetype, overall, return, technical and mental ratings. The
// generators, the scouting views and the prospect profiles pass them around; a set can be
// read from or written into a Skill row.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

#include "records/players.h"

namespace ostrel {

// Every key a set can hold: first the 36 of a new generated set, then the 26 ratings (the
// sheet's 22 and the technical and mental aggregates).
#define OSTREL_ATTRIBUTE_ENUM(name, ...) name,
// clang-format off
enum class Attribute : std::uint8_t {
    potential,
    OSTREL_TRAITS_AND_SKILLS(OSTREL_ATTRIBUTE_ENUM)
    OSTREL_SHEET_RATINGS(OSTREL_ATTRIBUTE_ENUM)
    Techavg, Techmax, Mentavg, Mentmax,
};
// clang-format on
#undef OSTREL_ATTRIBUTE_ENUM
inline constexpr std::size_t attributeCount = 62;
// The first archetype; the 19 archetypes follow in the order of their labels.
inline constexpr std::size_t firstArchetype = static_cast<std::size_t>(Attribute::QBgunslinger);
inline constexpr std::size_t archetypeCount = 19;

std::string_view attributeKey(Attribute attribute);
std::optional<Attribute> attributeNamed(std::string_view key);
// The Skill field of an attribute; nullptr for the technical and mental aggregates, which a
// row does not hold.
Int Skill::*skillMemberOf(Attribute attribute);

class AttributeSet {
  public:
    // A set with the 36 keys of a new player, all 0.
    static AttributeSet newPlayer();

    bool contains(Attribute a) const { return present_[index(a)]; }
    bool contains(std::string_view key) const;
    // The value of a key the set holds; a key it lacks stops the program.
    Int at(Attribute a) const;
    Int at(std::string_view key) const;
    // Adds the key when missing.
    void set(Attribute a, Int value) {
        values_[index(a)] = value;
        present_.set(index(a));
    }
    void set(std::string_view key, Int value);
    std::size_t size() const { return present_.count(); }
    // Copies every key of `other` into this set.
    void merge(const AttributeSet& other);

    // Only for keys the set holds.
    Int& operator[](Attribute a) {
        OSTREL_CHECK(contains(a), "Wrong property name - " + std::string(attributeKey(a)));
        return values_[index(a)];
    }
    Int operator[](Attribute a) const { return at(a); }

  private:
    static std::size_t index(Attribute a) { return static_cast<std::size_t>(a); }
    std::array<Int, attributeCount> values_{};
    std::bitset<attributeCount> present_;
};

// The potential, traits, skills and ratings that a Skill row holds (58 keys).
AttributeSet attributesOf(const Skill& row);
// Writes every key of the set that a Skill row holds into the row.
void writeAttributes(Skill& row, const AttributeSet& attributes);

}  // namespace ostrel
