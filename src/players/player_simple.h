// The plain JSON form of one player (52 keys, every one required) in which league data,
// random leagues and shared rosters carry players. Reading checks every value before the
// caller stores anything: a bad element rejects the whole document with a message naming the
// element and the key.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "players/attributes.h"
#include "store/record.h"

namespace ostrel {

struct PlayerSimple {
    std::string iden;
    // Face parts, the first the head ("Head" + tone + build).
    std::vector<std::string> appearance;
    std::string forename;
    std::string surname;
    Int age = 0;
    // His base position, one of the 15 codes.
    std::string position;
    // A club code, "Free Agent", or "Unallocated" from the generator.
    std::string teamID;
    Int teamNum = 0;
    // Rating points between his rating and his ceiling at the start of his career.
    Int potential = 0;
    // Yearly change from the draft season on, in hundredths of a skill point.
    std::vector<Int> growthType;
    // The traits and skills the form carries, named like their Skill fields.
#define OSTREL_FORM_FIELD(name, scouted, shared) OSTREL_WHEN(shared, Int name = 0;)
    OSTREL_TRAITS_AND_SKILLS(OSTREL_FORM_FIELD)
#undef OSTREL_FORM_FIELD
    // His current overall rating.
    Int rating = 0;
    // Contract: years left (0 none), and the salary and guarantee of every year.
    Int length = 0;
    Int salary = 0;
    Int guarantee = 0;
    Int eSalary = 0;
    Int eGuarantee = 0;
    Int eLength = 0;
    Int draftSeason = 0;
    // Overall pick 0 to 223; 224 undrafted (-1 for an undrafted member of a past class).
    Int draftNum = 0;

    bool operator==(const PlayerSimple&) const = default;
};

inline constexpr Int maxContractMoney = 1'000'000'000;

// The 33 traits and skills of the form, from "discipline" to "kickAccuracy", with the attribute
// each one is.
struct PlayerSimpleAttribute {
    Attribute attribute;
    Int PlayerSimple::*member;
};
#define OSTREL_FORM_ATTRIBUTE(name, scouted, shared) \
    OSTREL_WHEN(shared, PlayerSimpleAttribute{Attribute::name, &PlayerSimple::name}, )
inline constexpr PlayerSimpleAttribute playerSimpleAttributes[] = {
    OSTREL_TRAITS_AND_SKILLS(OSTREL_FORM_ATTRIBUTE)};
#undef OSTREL_FORM_ATTRIBUTE
static_assert(std::size(playerSimpleAttributes) == 33);

// The growth list the development rules read: one entry per year since the draft, up to 30.
inline constexpr std::size_t playerGrowthYears = 31;

// Reads one form; a missing key, a value of another type or a value the game cannot use
// throws a DecodeException naming the key. Keys the form does not know are ignored.
PlayerSimple decodePlayerSimple(const JsonObjectReader& object);
// Reads a whole roster array; the first bad element rejects it.
std::vector<PlayerSimple> decodePlayerSimpleArray(const Json& document);

// All 52 keys, in the form's order.
nlohmann::ordered_json encodePlayerSimple(const PlayerSimple& player);
nlohmann::ordered_json encodePlayerSimpleArray(const std::vector<PlayerSimple>& players);

}  // namespace ostrel
