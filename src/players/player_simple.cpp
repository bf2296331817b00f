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

[[noreturn]] void reject(const JsonObjectReader& object, std::string_view key, std::string detail) {
    object.fail(DecodeError::Kind::DataCorrupted, key, std::move(detail));
}

std::string name(const JsonObjectReader& object, std::string_view key) {
    std::string text = object.text(key);
    if (!isPrintableName(text)) reject(object, key, "a name of 1 to 40 printable characters");
    return text;
}

std::vector<std::string> face(const JsonObjectReader& object) {
    std::vector<std::string> parts = object.texts("appearance");
    if (parts.size() != faceParts) reject(object, "appearance", "nine face parts");
    for (const std::string& part : parts)
        if (part.empty() || part.size() > maxFacePartLength || !isLettersAndDigits(part))
            reject(object, "appearance", "face parts of letters and digits only");
    if (parts[0].size() < 5 || !parts[0].starts_with("Head"))
        reject(object, "appearance", "a head part first");
    return parts;
}

}  // namespace

PlayerSimple decodePlayerSimple(const JsonObjectReader& object) {
    PlayerSimple player;
    player.iden = object.text("iden");
    if (player.iden.empty() || player.iden.size() > maxIdenLength ||
        !isLettersAndDigits(player.iden, "-"))
        reject(object, "iden", "an identifier of letters, digits and dashes");
    player.appearance = face(object);
    player.forename = name(object, "forename");
    player.surname = name(object, "surname");
    player.position = object.text("position");
    if (!positionIndex(player.position)) reject(object, "position", "one of the 15 position codes");
    player.teamID = object.text("teamID");
    if (!isKnownTeam(player.teamID)) reject(object, "teamID", "a club code or \"Free Agent\"");
    player.growthType = object.integers("growthType");
    if (player.growthType.size() < playerGrowthYears)
        reject(object, "growthType",
               "at least " + std::to_string(playerGrowthYears) + " yearly entries");
    for (const PlayerSimpleIntKey& key : playerSimpleIntKeys) {
        const Int value = object.integer(key.key);
        if (value < key.low || value > key.high)
            reject(object, key.key,
                   "a whole number from " + std::to_string(key.low) + " to " +
                       std::to_string(key.high));
        player.*key.member = value;
    }
    return player;
}

std::vector<PlayerSimple> decodePlayerSimpleArray(const Json& document) {
    return decodeArray<PlayerSimple>(document, decodePlayerSimple);
}

nlohmann::ordered_json encodePlayerSimple(const PlayerSimple& player) {
    nlohmann::ordered_json out;
    out["iden"] = player.iden;
    out["appearance"] = player.appearance;
    out["forename"] = player.forename;
    out["surname"] = player.surname;
    out["age"] = player.age;
    out["position"] = player.position;
    out["teamID"] = player.teamID;
    out["teamNum"] = player.teamNum;
    out["potential"] = player.potential;
    out["growthType"] = player.growthType;
    // The rest are whole numbers, in the form's order after "potential".
    for (const PlayerSimpleIntKey& key : playerSimpleIntKeys)
        if (!out.contains(key.key)) out[std::string(key.key)] = player.*key.member;
    return out;
}

nlohmann::ordered_json encodePlayerSimpleArray(const std::vector<PlayerSimple>& players) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const PlayerSimple& player : players) out.push_back(encodePlayerSimple(player));
    return out;
}

}  // namespace ostrel
