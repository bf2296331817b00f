// The plain JSON form of one player (52 keys, every one required) in which league data,
// random leagues and shared rosters carry players. Reading checks every value before the
// caller stores anything, each number against the rule of the stored field it fills: a bad
// element rejects the whole document with a message naming the element, counted from 1, the
// key and the value as the file has it.
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "players/attributes.h"
#include "records/field_rules.h"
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
    // A club code, "Free Agent", "Rookie" or "Unallocated" from the generator; in a shared
    // file any text, which the import turns into "Free Agent" unless it names a club.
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

// The seasons a form may name, a rule of the forms and no stored field's: a year, not a number
// far from any.
inline constexpr FieldRule formSeasonRule{.record = "", .field = "", .low = 1900, .high = 2999};

// Reads one form; a missing key, a value of another type or a value the game cannot use
// throws a DecodeException naming the key. Keys the form does not know are ignored.
PlayerSimple decodePlayerSimple(const JsonObjectReader& object);
// Reads a whole roster array, its elements named "player 1", "player 2", ...; the first bad
// element rejects it.
std::vector<PlayerSimple> decodePlayerSimpleArray(const Json& document);
// The values of a form read already, checked as decodePlayerSimple checks them; `path` names
// the element ("player 3").
void checkPlayerSimple(const PlayerSimple& player, const std::string& path);

// All 52 keys, in the form's order.
nlohmann::ordered_json encodePlayerSimple(const PlayerSimple& player);
nlohmann::ordered_json encodePlayerSimpleArray(const std::vector<PlayerSimple>& players);

// What the player and the staff forms both require of a person, each throwing a
// DecodeException (DataCorrupted) at `path`.`key` that says why:
// the value at `key` refused, `detail` saying why;
[[noreturn]] void rejectFormValue(const std::string& path, std::string_view key,
                                  std::string detail);
// a number or list within the rule of the stored field it fills, quoted as the file has it;
void requireRule(const FieldRule* rule, Int value, const std::string& path, std::string_view key);
void requireRule(const FieldRule* rule, const std::vector<Int>& values, const std::string& path,
                 std::string_view key);
// every whole number of a form within the rule of the stored field it fills (each rule found
// when the list is made: a missing one stops the program);
template <class Form>
struct FormNumber {
    std::string_view key;
    Int Form::*member;
    const FieldRule* rule;
};
[[noreturn]] void requireRuleFound(std::string_view key);
template <class Form>
std::vector<FormNumber<Form>> formNumbers(std::vector<FormNumber<Form>> numbers) {
    for (const FormNumber<Form>& n : numbers)
        if (!n.rule) requireRuleFound(n.key);
    return numbers;
}
template <class Form>
void requireNumbers(const Form& form, const std::vector<FormNumber<Form>>& numbers,
                    const std::string& path) {
    for (const FormNumber<Form>& n : numbers) requireRule(n.rule, form.*n.member, path, n.key);
}
// a whole number at `key` of the element, or an entry of its list, that no Int holds refused by
// the rule of the field it fills and quoted as the file writes it, before the form is read;
void requireHeld(const JsonObjectReader& in, std::string_view key, const FieldRule* rule);
template <class Form>
void requireHeldNumbers(const JsonObjectReader& in, const std::vector<FormNumber<Form>>& numbers) {
    for (const FormNumber<Form>& n : numbers) requireHeld(in, n.key, n.rule);
}
// an identifier of letters, digits and dashes, at most 64 characters;
void requireIden(std::string_view iden, const std::string& path);
// a forename and surname under the name rule;
void requireName(std::string_view name, const std::string& path, std::string_view key);
// the nine face parts the game draws, in their order: head, eyes, hair, beard, eyebrows, nose,
// mouth, glasses and clothes, each its part's name and a short code ("Head3b", "Hair1r2").
void requireFace(const std::vector<std::string>& parts, const std::string& path);

}  // namespace ostrel
