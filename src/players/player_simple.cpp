#include "players/player_simple.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "tables/league_layout.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

constexpr std::size_t maxNameLength = 40;
constexpr std::size_t maxIdenLength = 64;
constexpr std::size_t maxFacePartLength = 32;
constexpr std::size_t faceParts = 9;

// The few places a player can be when a roster is shared or generated.
constexpr std::array<std::string_view, 4> placeholderTeams{"Free Agent", "Unallocated", "Rookie",
                                                           "Retired"};

bool isKnownTeam(std::string_view team) {
    return std::find(teamNameList.begin(), teamNameList.end(), team) != teamNameList.end() ||
           std::find(placeholderTeams.begin(), placeholderTeams.end(), team) !=
               placeholderTeams.end();
}

bool isLettersAndDigits(std::string_view text, std::string_view alsoAllowed = {}) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               alsoAllowed.find(c) != std::string_view::npos;
    });
}

bool isPrintableName(std::string_view text) {
    return !text.empty() && text.size() <= maxNameLength &&
           std::none_of(text.begin(), text.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

// The form's keys in its order, whole numbers with the values the game can use.
using P = PlayerSimple;
#define OSTREL_FORM_KEY(name, scouted, shared) \
    OSTREL_WHEN(shared, OSTREL_JSON_KEY_IN(P, name, 0, 99), )
// clang-format off
constexpr JsonKey<P> playerSimpleKeys[] = {
    OSTREL_JSON_KEY(P, iden),
    OSTREL_JSON_KEY(P, appearance),
    OSTREL_JSON_KEY(P, forename),
    OSTREL_JSON_KEY(P, surname),
    OSTREL_JSON_KEY_IN(P, age, 16, 60),
    OSTREL_JSON_KEY(P, position),
    OSTREL_JSON_KEY(P, teamID),
    OSTREL_JSON_KEY_IN(P, teamNum, 0, 99),
    OSTREL_JSON_KEY_IN(P, potential, 0, 99),
    OSTREL_JSON_KEY(P, growthType),
    OSTREL_TRAITS_AND_SKILLS(OSTREL_FORM_KEY)
    OSTREL_JSON_KEY_IN(P, rating, 40, 99),
    OSTREL_JSON_KEY_IN(P, length, 0, 7),
    OSTREL_JSON_KEY_IN(P, salary, 0, maxContractMoney),
    OSTREL_JSON_KEY_IN(P, guarantee, 0, maxContractMoney),
    OSTREL_JSON_KEY_IN(P, eSalary, 0, maxContractMoney),
    OSTREL_JSON_KEY_IN(P, eGuarantee, 0, maxContractMoney),
    OSTREL_JSON_KEY_IN(P, eLength, 0, 7),
    OSTREL_JSON_KEY_IN(P, draftSeason, 1900, 2999),
    OSTREL_JSON_KEY_IN(P, draftNum, -1, 224),
};
// clang-format on
#undef OSTREL_FORM_KEY
static_assert(std::size(playerSimpleKeys) == 52);

[[noreturn]] void reject(const JsonObjectReader& object, std::string_view key, std::string detail) {
    object.fail(DecodeError::Kind::DataCorrupted, key, std::move(detail));
}

void checkName(const JsonObjectReader& object, std::string_view key, const std::string& text) {
    if (!isPrintableName(text)) reject(object, key, "a name of 1 to 40 printable characters");
}

void checkFace(const JsonObjectReader& object, const std::vector<std::string>& parts) {
    if (parts.size() != faceParts) reject(object, "appearance", "nine face parts");
    for (const std::string& part : parts)
        if (part.empty() || part.size() > maxFacePartLength || !isLettersAndDigits(part))
            reject(object, "appearance", "face parts of letters and digits only");
    if (parts[0].size() < 5 || !parts[0].starts_with("Head"))
        reject(object, "appearance", "a head part first");
}

}  // namespace

PlayerSimple decodePlayerSimple(const JsonObjectReader& object) {
    PlayerSimple player = decodeJsonForm<PlayerSimple>(object, playerSimpleKeys);
    if (player.iden.empty() || player.iden.size() > maxIdenLength ||
        !isLettersAndDigits(player.iden, "-"))
        reject(object, "iden", "an identifier of letters, digits and dashes");
    checkFace(object, player.appearance);
    checkName(object, "forename", player.forename);
    checkName(object, "surname", player.surname);
    if (!positionIndex(player.position)) reject(object, "position", "one of the 15 position codes");
    if (!isKnownTeam(player.teamID)) reject(object, "teamID", "a club code or \"Free Agent\"");
    if (player.growthType.size() < playerGrowthYears)
        reject(object, "growthType",
               "at least " + std::to_string(playerGrowthYears) + " yearly entries");
    return player;
}

std::vector<PlayerSimple> decodePlayerSimpleArray(const Json& document) {
    return decodeArray<PlayerSimple>(document, decodePlayerSimple);
}

nlohmann::ordered_json encodePlayerSimple(const PlayerSimple& player) {
    return encodeJsonForm<nlohmann::ordered_json>(player, playerSimpleKeys);
}

nlohmann::ordered_json encodePlayerSimpleArray(const std::vector<PlayerSimple>& players) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const PlayerSimple& player : players) out.push_back(encodePlayerSimple(player));
    return out;
}

}  // namespace ostrel
