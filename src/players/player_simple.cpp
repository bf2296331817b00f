/*
 * Converts players between a flat JSON form and PlayerSimple, refusing values that break their
 * rules. One key table drives both reading and writing, so the two directions agree on names and
 * order. Reading has three stages: numbers too large for Int are caught in the raw JSON, the form
 * is decoded, and the decoded values are checked; the last stage can also run alone on a form
 * already in memory. A refused value ends in a DecodeException, while a number without a rule
 * stops the program. The number rules are collected on first use and shared by later calls.
 */
#include "players/player_simple.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/fatal.h"
#include "core/name_rule.h"
#include "records/players.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

constexpr std::size_t maxIdenLength = 64;

// The face's parts in order, as the generators and the face builders name them.
constexpr std::array<std::string_view, 9> faceParts{
    "Head", "Eyes", "Hair", "Beard", "Eyebrows", "Nose", "Mouth", "Glasses", "Clothes"};
// After the part's name: a digit, then at most two lower-case letters or digits.
constexpr std::size_t longestFaceCode = 3;

// "3b" and "1r2" pass; an empty code, "b3", "3B" and "1r2x" do not. The casts are needed because
// isdigit is undefined for negative char values, which bytes outside ASCII can be.
bool isFaceCode(std::string_view code) {
    return !code.empty() && code.size() <= longestFaceCode &&
           std::isdigit(static_cast<unsigned char>(code.front())) &&
           std::all_of(code.begin(), code.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'z');
           });
}

// The form's keys in its order. Numbers are read against their rules after reading.
using P = PlayerSimple;
// The comma is part of what the macro yields, so an entry that is not shared leaves no gap in the
// table.
#define OSTREL_FORM_KEY(name, scouted, shared) OSTREL_WHEN(shared, OSTREL_JSON_KEY(P, name), )
// clang-format off
constexpr JsonKey<P> playerSimpleKeys[] = {
    OSTREL_JSON_KEY(P, iden),
    OSTREL_JSON_KEY(P, appearance),
    OSTREL_JSON_KEY(P, forename),
    OSTREL_JSON_KEY(P, surname),
    OSTREL_JSON_KEY(P, age),
    OSTREL_JSON_KEY(P, position),
    OSTREL_JSON_KEY(P, teamID),
    OSTREL_JSON_KEY(P, teamNum),
    OSTREL_JSON_KEY(P, potential),
    OSTREL_JSON_KEY(P, growthType),
    OSTREL_TRAITS_AND_SKILLS(OSTREL_FORM_KEY)
    OSTREL_JSON_KEY(P, rating),
    OSTREL_JSON_KEY(P, length),
    OSTREL_JSON_KEY(P, salary),
    OSTREL_JSON_KEY(P, guarantee),
    OSTREL_JSON_KEY(P, eSalary),
    OSTREL_JSON_KEY(P, eGuarantee),
    OSTREL_JSON_KEY(P, eLength),
    OSTREL_JSON_KEY(P, draftSeason),
    OSTREL_JSON_KEY(P, draftNum),
};
// clang-format on
#undef OSTREL_FORM_KEY
// 19 keys are written out and 33 come from the macro list. Sharing another skill stops the build
// here until the count is changed too.
static_assert(std::size(playerSimpleKeys) == 52);

// The rating the form states, which the league set-up rates afresh from the skills.
constexpr FieldRule formRatingRule{
    .record = "PlayerSimple", .field = "rating", .low = 40, .high = 99};

// Each whole number of the form with the rule it is read against: the stored field's it fills.
const std::vector<FormNumber<P>>& numberRules() {
    // Built once, on the first call. It covers Int members only, so the growthType list is checked
    // apart from it.
    static const std::vector<FormNumber<P>> rules = [] {
        std::vector<FormNumber<P>> out{
            {"age", &P::age, fieldRuleOf(&PlayerNew::age)},
            {"teamNum", &P::teamNum, fieldRuleOf(&PlayerNew::teamNum)},
            {"potential", &P::potential, fieldRuleOf(&Skill::potential)},
            {"rating", &P::rating, &formRatingRule},
            // Each year of his contract is paid the form's salary and guarantee.
            {"length", &P::length, fieldRuleOf(&PlayerNew::length)},
            {"salary", &P::salary, fieldRuleOf(&PlayerNew::salary)},
            {"guarantee", &P::guarantee, fieldRuleOf(&PlayerNew::guarantee)},
            {"eSalary", &P::eSalary, fieldRuleOf(&PlayerNew::eSalary)},
            {"eGuarantee", &P::eGuarantee, fieldRuleOf(&PlayerNew::eGuarantee)},
            {"eLength", &P::eLength, fieldRuleOf(&PlayerNew::eLength)},
            {"draftSeason", &P::draftSeason, &formSeasonRule},
            {"draftNum", &P::draftNum, fieldRuleOf(&PlayerNew::draftNum)},
        };
        // Adds 33 entries to the 12 above. The rule is looked up by key in Skill's table, so each
        // key must be the name of a stored field there. The entry keeps the key as a view, so its
        // text must last as long as this static list.
        for (const PlayerSimpleAttribute& a : playerSimpleAttributes) {
            const std::string_view key = attributeKey(a.attribute);
            out.push_back({key, a.member, fieldRule(tableOf<Skill>().name(), key)});
        }
        // Null rules are caught here, once, which is why the checks that walk this list can
        // dereference a rule without testing it.
        return formNumbers(std::move(out));
    }();
    return rules;
}

// A refusal of the name rule as the end of a decoding message: "a name can be ...".
std::string asDetail(std::string sentence) {
    if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
    // Tested again because a sentence of a single full stop is empty by now, and front() on an
    // empty string is undefined.
    if (!sentence.empty())
        sentence.front() =
            static_cast<char>(std::tolower(static_cast<unsigned char>(sentence.front())));
    return sentence;
}

}  // namespace

void rejectFormValue(const std::string& path, std::string_view key, std::string detail) {
    // For path "player 3" and key "age" the error is placed at "player 3.age".
    throw DecodeException(
        {DecodeError::Kind::DataCorrupted, path + "." + std::string(key), std::move(detail)});
}

// The rule must not be null. A rating of 35 gives a detail that starts with "35, " and goes on
// with the text of the breach.
void requireRule(const FieldRule* rule, Int value, const std::string& path, std::string_view key) {
    if (auto breach = ruleBreach(*rule, value))
        rejectFormValue(path, key, std::to_string(value) + ", " + *breach);
}

void requireRule(const FieldRule* rule, const std::vector<Int>& values, const std::string& path,
                 std::string_view key) {
    if (auto breach = ruleBreach(*rule, std::span<const Int>(values)))
        rejectFormValue(path, key, "a list " + *breach);
}

// Looks only for numbers that no Int can hold; one that fits but breaks its rule passes here and
// is caught by requireRule after decoding. A rating of 99999999999999999999 is reported as that
// number, "which is outside 40 ... 99".
void requireHeld(const JsonObjectReader& in, std::string_view key, const FieldRule* rule) {
    const std::optional<std::string> unheld = in.unheldNumber(key);
    if (!unheld) return;
    const std::string outside =
        "outside " + std::to_string(rule->low) + " ... " + std::to_string(rule->high);
    rejectFormValue(in.path(), key,
                    in.member(key).is_array() ? "a list whose entry " + *unheld + " is " + outside
                                              : *unheld + ", which is " + outside);
}

void requireRuleFound(std::string_view key) {
    OSTREL_FATAL("no field rule for the form's " + std::string(key));
}

void requireIden(std::string_view iden, const std::string& path) {
    const bool plain = std::all_of(iden.begin(), iden.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
    // The empty case needs its own test, since all_of is true for an empty range.
    if (iden.empty() || iden.size() > maxIdenLength || !plain)
        rejectFormValue(path, "iden",
                        "an identifier of letters, digits and dashes, at most 64 of them");
}

void requireName(std::string_view name, const std::string& path, std::string_view key) {
    if (auto refusal = nameRefusal(name)) rejectFormValue(path, key, asDetail(*refusal));
}

void requireFace(const std::vector<std::string>& parts, const std::string& path) {
    // The count is settled first so that the loop can index faceParts by the position in the given
    // list.
    if (parts.size() != faceParts.size())
        rejectFormValue(path, "appearance",
                        "holds " + std::to_string(parts.size()) + " face parts, not " +
                            std::to_string(faceParts.size()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        // "Hair1r2" in third place loses "Hair" and leaves the code "1r2". The prefix test comes
        // first because substr throws when its start lies past the end of a shorter part.
        if (!part.starts_with(faceParts[i]) || !isFaceCode(part.substr(faceParts[i].size())))
            rejectFormValue(path, "appearance",
                            "part " + std::to_string(i + 1) + ", " + quotedValue(part) +
                                ", is no " + std::string(faceParts[i]) + " part the game draws");
    }
}

// Each check throws, so the first bad value in this order is the one reported. The text of teamID
// is not checked here.
void checkPlayerSimple(const PlayerSimple& player, const std::string& path) {
    requireIden(player.iden, path);
    requireFace(player.appearance, path);
    requireName(player.forename, path, "forename");
    requireName(player.surname, path, "surname");
    if (!positionIndex(player.position))
        rejectFormValue(path, "position", quotedValue(player.position) + " is not a position");
    requireRule(fieldRuleOf(&Skill::growthType), player.growthType, path, "growthType");
    requireNumbers(player, numberRules(), path);
}

PlayerSimple decodePlayerSimple(const JsonObjectReader& object) {
    static const FieldRule* const growthRule = fieldRuleOf(&Skill::growthType);
    // Both calls must come before decoding: afterwards the number is an Int and the file's own
    // spelling of it can no longer be quoted.
    requireHeld(object, "growthType", growthRule);
    requireHeldNumbers(object, numberRules());
    PlayerSimple player = decodeJsonForm<PlayerSimple>(object, playerSimpleKeys);
    checkPlayerSimple(player, object.path());
    return player;
}

// An exception from any element leaves before the vector is returned, so the caller never gets
// part of a roster.
std::vector<PlayerSimple> decodePlayerSimpleArray(const Json& document) {
    return decodeArray<PlayerSimple>(document, "player", decodePlayerSimple);
}

// ordered_json keeps keys in the order they are inserted, where the plain json type would sort
// them by name. Values are written without being checked.
nlohmann::ordered_json encodePlayerSimple(const PlayerSimple& player) {
    return encodeJsonForm<nlohmann::ordered_json>(player, playerSimpleKeys);
}

nlohmann::ordered_json encodePlayerSimpleArray(const std::vector<PlayerSimple>& players) {
    // Made an array explicitly so that an empty roster is written as [] and not as null.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const PlayerSimple& player : players) out.push_back(encodePlayerSimple(player));
    return out;
}

}  // namespace ostrel
